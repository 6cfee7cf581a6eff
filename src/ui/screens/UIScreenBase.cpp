/*
 * Names the element and stretches it over its parent when constructed.
 */
#include "ui/screens/UIScreenBase.h"

namespace Brannok::UI {

UIScreenBase::UIScreenBase(std::string name) : UIElement(std::move(name)) {
    StretchToParent();
}

} // namespace Brannok::UI
