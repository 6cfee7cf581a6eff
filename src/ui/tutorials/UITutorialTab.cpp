/*
 * Places interface elements by whether their tutorial's id is in the player's list of completed
 * tutorials. The constructor picks a starting position without game state, then PlaceAll walks a
 * tree and has Init set each tab from that list. While a tutorial plays, Collect gathers its tabs
 * and ShowAnimation tweens them in; neither touches the list.
 */
#include "ui/tutorials/UITutorialTab.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/tween/Tween.h"

namespace Brannok::UI {

UITutorialTab::UITutorialTab(std::string name, std::string tutorialId, Engine::Vec2 defaultPos,
                             Engine::Vec2 hiddenPos, float animationTime)
    : Engine::Node(std::move(name)), _tutorialId(std::move(tutorialId)), _defaultPos(defaultPos),
      _hiddenPos(hiddenPos), _animationTime(animationTime) {
    // A tab with an empty id waits for no tutorial: it starts revealed, and Init leaves it there.
    AnchoredPosition = _tutorialId.empty() ? _defaultPos : _hiddenPos;
}

void UITutorialTab::Init(const GameManager& gameManager) {
    if (_tutorialId.empty()) {
        return;
    }
    const auto& completed = gameManager.GameState().PlayerState.CompletedTutorialsIds;
    const bool done = std::find(completed.begin(), completed.end(), _tutorialId) != completed.end();
    AnchoredPosition = done ? _defaultPos : _hiddenPos;
}

void UITutorialTab::PlaceAll(Engine::Node& node, const GameManager& gameManager) {
    for (const auto& child : node.Children()) {
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get())) {
            tab->Init(gameManager);
        }
        PlaceAll(*child, gameManager);
    }
}

void UITutorialTab::Collect(Engine::Node& node, const std::string& tutorialId,
                            std::vector<UITutorialTab*>& out) {
    for (const auto& child : node.Children()) {
        // A destroyed tab can still be among the children, so it is left out of the result, though
        // the search continues below it.
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get());
            tab != nullptr && tab->TutorialId() == tutorialId && !tab->IsDestroyed()) {
            out.push_back(tab);
        }
        Collect(*child, tutorialId, out);
    }
}

void UITutorialTab::ShowAnimation() {
    Tween::AnchorMove(*this, _defaultPos, _animationTime)->SetEase(Tween::Ease::InOutSine);
}

UITutorialTab* UITutorialTab::Enclosing(Engine::Node& node, const std::string& tutorialId) {
    for (Engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        // A tab of another tutorial does not end the climb, so nested tabs of different tutorials
        // are told apart.
        if (auto* tab = dynamic_cast<UITutorialTab*>(at); tab != nullptr && tab->TutorialId() == tutorialId) {
            return tab;
        }
    }
    return nullptr;
}

} // namespace Brannok::UI
