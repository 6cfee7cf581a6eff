/*
 * Asks the player for a star rating and, after the highest one, whether to open the store page.
 * Two parts share one window, and one is active at a time: the stars first, then the store
 * question. A star press runs a timed animation that either closes the panel as rated or swaps the
 * parts, and the yes and no buttons finish the second part. Init must come before Show, because
 * the texts are read through the UI manager.
 */
#include "ui/review/UIReviewPanel.h"

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 520};
constexpr Engine::Vec2 STAR_SIZE{100, 100};
constexpr float STAR_GAP = 112;
constexpr float STAR_STEP_SECONDS = 0.1f;
const char* const STAR = "\u2605";
const Engine::Color UNLIT{0.33f, 0.35f, 0.42f, 1};

} // namespace

// An empty openStorePage is allowed: the store question is then skipped and each rating ends the
// same way.
UIReviewPanel::UIReviewPanel(std::function<bool()> openStorePage)
    : UIPanelBase("ReviewPanel"), _openStorePage(std::move(openStorePage)) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _starsPart = &window.Add<Engine::Node>("StarsPart");
    _starsPart->StretchToParent();
    _question =
        &UIBuilder::AddText(*_starsPart, "Question", "", {0, 110}, {560, 200}, 36, UIArt::TEXT_LIGHT, true);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Subtracting 2 centres a row of five: index 0 sits at x = -224, index 2 at 0 and index 4
        // at 224. Stars 100 wide at steps of 112 leave gaps of 12.
        Engine::Button& star =
            UIBuilder::AddButton(*_starsPart, "Star" + std::to_string(i + 1), STAR,
                                 {(static_cast<float>(i) - 2) * STAR_GAP, -110}, STAR_SIZE, UIArt::INSET);
        static_cast<Engine::Text*>(star.Find("Text"))->SetFontSize(64);
        _stars[static_cast<std::size_t>(i)] = &star;
    }
    _reviewPart = &window.Add<Engine::Node>("ReviewPart");
    _reviewPart->StretchToParent();
    _reviewQuestion =
        &UIBuilder::AddText(*_reviewPart, "Question", "", {0, 90}, {560, 240}, 34, UIArt::TEXT_LIGHT, true);
    _yesButton =
        &UIBuilder::AddButton(*_reviewPart, "YesButton", "", {-140, -150}, {250, 90}, UIArt::BUTTON_GREEN);
    _noButton =
        &UIBuilder::AddButton(*_reviewPart, "NoButton", "", {140, -150}, {250, 90}, UIArt::BUTTON_RED);
    _reviewPart->SetActive(false);
}

void UIReviewPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // Dropping the old subscriptions first keeps a repeated Init from handling each press twice.
    _clicks.Clear();
    _clicks.Add(_noButton->onClick.Subscribe([this] { OnNo(); }));
    _clicks.Add(_yesButton->onClick.Subscribe([this] { OnYes(); }));
    for (int i = 0; i < STAR_COUNT; ++i) {
        // The index is captured by value, since the loop variable is gone by the time a star is
        // pressed.
        _clicks.Add(Star(i).onClick.Subscribe([this, i] { OnSelectStar(i); }));
    }
}

void UIReviewPanel::RefreshTexts() {
    const Localization::Localization& texts = _uiManager->GetLocalization();
    _question->SetText(UIInfoPanel::ExpandLineBreaks(texts.Translate("Review/question")));
    _reviewQuestion->SetText(UIInfoPanel::ExpandLineBreaks(texts.Translate("Review/store_question")));
    static_cast<Engine::Text*>(_yesButton->Find("Text"))->SetText(texts.Translate("Info/yes"));
    static_cast<Engine::Text*>(_noButton->Find("Text"))->SetText(texts.Translate("Info/no"));
}

// Everything is put back before opening, because an earlier showing leaves stars lit and disabled
// and may have ended on the store question.
void UIReviewPanel::Show() {
    RefreshTexts();
    ResetStars();
    _starsPart->SetActive(true);
    _reviewPart->SetActive(false);
    Open();
}

void UIReviewPanel::ResetStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        Star(i).SetInteractable(true);
        Star(i).Scale = {1, 1};
        static_cast<Engine::Text*>(Star(i).Find("Text"))->SetColor(UNLIT);
        // The flag follows the label colour, so IsStarLit need not compare colours; LightStar sets
        // both together as well.
        _lit[static_cast<std::size_t>(i)] = false;
    }
}

bool UIReviewPanel::IsStarLit(int index) const {
    return _lit[static_cast<std::size_t>(index)];
}

void UIReviewPanel::LightStar(int index) {
    static_cast<Engine::Text*>(Star(index).Find("Text"))->SetColor(UIArt::GOLD);
    _lit[static_cast<std::size_t>(index)] = true;
}

void UIReviewPanel::OnSelectStar(int index) {
    // Indexes start at 0 but the event counts from 1, so index 4 is logged as "5".
    _gameManager->LogProductEvent("review_stars", {{"StarCount", std::to_string(index + 1)}});
    StartTask(StarAnimation(index));
}

// Each star up to the chosen one takes 0.4 s: a 0.1 s lead, a 0.2 s pulse and a 0.1 s rest before
// it turns gold. Choosing index 2 therefore takes 1.2 s, plus the final second, before the
// outcome.
Engine::Task UIReviewPanel::StarAnimation(int index) {
    for (int i = 0; i < STAR_COUNT; ++i) {
        // All stars are disabled before the first wait, so a second press cannot start an
        // overlapping animation.
        Star(i).SetInteractable(false);
    }
    for (int i = 0; i < STAR_COUNT && i <= index; ++i) {
        co_await Engine::Wait(STAR_STEP_SECONDS);
        auto pulse = Tween::NewSequence();
        pulse->Append(Tween::Scale(Star(i), 1.1f, STAR_STEP_SECONDS));
        pulse->Append(Tween::Scale(Star(i), 1.0f, STAR_STEP_SECONDS));
        pulse->SetLink(Star(i));
        co_await Engine::Wait(2 * STAR_STEP_SECONDS + STAR_STEP_SECONDS);
        LightStar(i);
    }
    co_await Engine::Wait(1.0f);
    // Anything below the last star, or having no store opener, counts as rated at once and without
    // a reward. The last star with an opener leaves IsRated unset until RewardLater.
    if (index < STAR_COUNT - 1 || !_openStorePage) {
        _gameManager->GameState().IsRated = true;
        _gameManager->SaveGame();
        Close();
        co_return;
    }
    _starsPart->SetActive(false);
    _reviewPart->SetActive(true);
}

// IsRated is left untouched and nothing is saved, so declining does not count as a rating.
void UIReviewPanel::OnNo() {
    _uiManager->ButtonClickSound();
    Close();
}

void UIReviewPanel::OnYes() {
    _uiManager->ButtonClickSound();
    // An empty opener gives false without being called, which takes the same path as a page that
    // failed to open.
    const bool opened = _openStorePage && _openStorePage();
    Close();
    if (!opened) {
        // Nothing was reviewed: no reward, and the question comes again at a later level-up.
        Engine::Log::Warning("Review: the store page did not open; the game stays unrated");
        return;
    }
    // The panel is closing, so the wait runs on the interface root, which stays.
    _uiManager->StartTask(RewardLater());
}

Engine::Task UIReviewPanel::RewardLater() {
    co_await Engine::Wait(1.0f);
    // Checked after the wait, so if two of these tasks overlap, the first sets the flag and the
    // second leaves without paying again.
    if (_gameManager->GameState().IsRated) {
        co_return;
    }
    _gameManager->GameState().IsRated = true;
    _gameManager->AddMoney(REVIEW_REWARD);
    // One save after both changes stores the flag and the money together.
    _gameManager->SaveGame();
}

} // namespace Brannok::UI
