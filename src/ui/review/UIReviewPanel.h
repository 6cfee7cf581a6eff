#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// Asks for a star rating once the player passes cave level 4. One to four stars light up one by one, then
// the panel closes and the game counts as rated. Five stars turn the panel into a question when the game
// has a store page: "yes" opens it, closes the panel and, a second later and only when the page did open,
// marks the game rated and pays the one-time REVIEW_REWARD; "no" (or Esc), or a page that would not open,
// closes it and leaves the game unrated, so it is asked again later, with fresh stars. Without a store page
// five stars close the panel like fewer do: nothing to review, nothing paid.
class UIReviewPanel : public UIPanelBase {
public:
    // Money paid once for a five-star rating followed by "yes".
    static constexpr int REVIEW_REWARD = 1000;
    // Number of stars.
    static constexpr int STAR_COUNT = 5;

    // Builds the hidden panel; openStorePage opens the store page and tells whether it opened (empty when
    // the game has none).
    explicit UIReviewPanel(std::function<bool()> openStorePage);

    // Wires "no", "yes" and the stars.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with fresh, unlit stars and the question hidden (UIManager's review panel hook).
    void Show();
    // Logs "review_stars" with the count, then lights the stars up to index (0..4).
    void OnSelectStar(int index);

    // A star button, counted from 0.
    Engine::Button& Star(int index) const { return *_stars[static_cast<std::size_t>(index)]; }
    // The part with the stars.
    Engine::Node& StarsPart() const { return *_starsPart; }
    // The part asking for a store review.
    Engine::Node& ReviewPart() const { return *_reviewPart; }
    // The "yes" button of the review part.
    Engine::Button& YesButton() const { return *_yesButton; }
    // The "no" button of the review part.
    Engine::Button& NoButton() const { return *_noButton; }
    // True when star i shows lit.
    bool IsStarLit(int index) const;

private:
    void RefreshTexts();
    void ResetStars();
    void LightStar(int index);
    void OnYes();
    void OnNo();
    Engine::Task StarAnimation(int index);
    Engine::Task RewardLater();

    std::function<bool()> _openStorePage;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Node* _starsPart = nullptr;
    Engine::Node* _reviewPart = nullptr;
    Engine::Text* _question = nullptr;
    Engine::Text* _reviewQuestion = nullptr;
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
    std::array<Engine::Button*, STAR_COUNT> _stars{};
    std::array<bool, STAR_COUNT> _lit{};
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
