/*
 * Finds each element's enclosing tab of this tutorial, both to decide whether it can start and to
 * slide the tab in.
 */
#include "ui/tutorials/RevealTutorial.h"

#include <algorithm>

#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

RevealTutorial::RevealTutorial(const std::string& tutorialId, std::vector<TutorialTarget> elements)
    : TutorialBase("Tutorial_" + tutorialId, tutorialId), _elements(std::move(elements)) {}

bool RevealTutorial::CanStart() const {
    // With no elements all_of is true, so an empty list does not block the start.
    return std::all_of(_elements.begin(), _elements.end(), [this](const TutorialTarget& element) {
        Engine::Node* node = element.Find();
        return node != nullptr && UITutorialTab::Enclosing(*node, TutorialId()) != nullptr;
    });
}

void RevealTutorial::Reveal(std::size_t i) {
    // A missing node or tab is skipped silently, while an index past the list throws from at().
    if (Engine::Node* node = _elements.at(i).Find()) {
        if (UITutorialTab* tab = UITutorialTab::Enclosing(*node, TutorialId())) {
            tab->ShowAnimation();
        }
    }
}

} // namespace Brannok::UI
