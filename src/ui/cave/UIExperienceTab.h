#pragma once

#include "platform/engine/Event.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

class CaveActions;

// The experience counter of the top bar: a bar filled by the share of the next player level's
// requirement collected, and "experience/requirement".
class UIExperienceTab : public UIElement {
public:
    // Builds the tab; the requirement comes from the actions, which must outlive the tab.
    explicit UIExperienceTab(CaveActions& actions);

    // Listens to experience changes from now on and shows the amount.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Refreshes the amount.
    void OnShown() override;
    // Shows an experience amount against the requirement.
    void Set(int experience);

    // The fill bar.
    Engine::Image& FillImg() const { return *_fillImg; }
    // The amount text.
    Engine::Text& CountText() const { return *_countText; }

private:
    CaveActions& _actions;
    GameManager* _gameManager = nullptr;
    Engine::Image* _fillImg = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Subscription _experienceChanged;
};

} // namespace Brannok::UI
