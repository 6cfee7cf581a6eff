/*
 * Measures the shown parts first and places them second, because positions count down from the top
 * edge, which depends on the finished height.
 */
#include "ui/widgets/UIVerticalStack.h"

#include "platform/engine/Image.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

float UIVerticalStack::Stack(Engine::Image& window, std::initializer_list<Part> parts, float margin,
                             float gap) {
    // Starting one gap short cancels the gap after the last part: margin 20, gap 10 and heights
    // 100 and 50 give 30 + 110 + 60 = 200.
    float height = 2 * margin - gap;
    for (const Part& part : parts) {
        height += part.node->ActiveSelf() ? part.height + gap : 0;
    }
    window.Size = {window.Size.x, height};
    window.SetSprite(UIArt::PanelBackground(static_cast<int>(window.Size.x), static_cast<int>(height)));
    float y = height / 2 - margin;
    for (const Part& part : parts) {
        if (part.node->ActiveSelf()) {
            part.node->AnchoredPosition = {part.node->AnchoredPosition.x, y - part.height / 2};
            y -= part.height + gap;
        }
    }
    return height;
}

} // namespace Brannok::UI
