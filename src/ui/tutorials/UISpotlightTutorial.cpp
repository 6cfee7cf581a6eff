#include "ui/tutorials/UISpotlightTutorial.h"

#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color DIM{0.01f, 0.01f, 0.04f, 0.72f};
constexpr Engine::Vec2 BUBBLE_SIZE{600, 210};
constexpr float SPOT_PADDING = 16;
constexpr float BUBBLE_TIME = 0.3f;

const Engine::Rect FULL_SCREEN = Engine::Node::CANVAS_RECT;

void CollectTabs(Engine::Node& node, const std::string& id, std::vector<UITutorialTab*>& out) {
    for (const auto& child : node.Children()) {
        if (auto* tab = dynamic_cast<UITutorialTab*>(child.get());
            tab != nullptr && tab->TutorialId() == id) {
            out.push_back(tab);
        }
        CollectTabs(*child, id, out);
    }
}

} // namespace

UISpotlightTutorial::UISpotlightTutorial(const std::string& tutorialId, std::string bubbleText,
                                         TargetFinder target, UINavigationButton* unlockButton)
    : TutorialBase("Tutorial_" + tutorialId, tutorialId), _target(std::move(target)),
      _unlockButton(unlockButton) {
    auto& lock = UIBuilder::AddBackdrop(*this, "LockControl", {0, 0, 0, 0});
    _lockControl = &lock;
    for (auto*& dim : _dims) {
        dim = &Add<Engine::Image>("Dim");
        dim->SetColor(DIM);
    }
    _highlight = &Add<Engine::Node>("Highlight");
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    _rim = &_highlight->Add<Engine::Image>("Rim");
    _rim->StretchToParent();
    _rim->Size = {SPOT_PADDING, SPOT_PADDING};
    _rim->SetSprite(UIArt::RoundedRect(128, 128, 22, {1, 1, 1, 0}, {1, 1, 1, 0}, UIArt::GOLD, 5));
    _textTab = &UIBuilder::AddWindow(*this, "TextTab", {0, 0}, BUBBLE_SIZE);
    _bubbleText = &UIBuilder::AddText(*_textTab, "Text", std::move(bubbleText), {0, 22},
                                      {BUBBLE_SIZE.x - 50, BUBBLE_SIZE.y - 80}, 30);
    UIBuilder::AddText(*_textTab, "Hint", "Tap to continue", {0, -72}, {BUBBLE_SIZE.x - 50, 36}, 22,
                       UIArt::GOLD);
    _textTab->SetActive(false);
}

Engine::Task UISpotlightTutorial::Tutorial() {
    _lockControl->SetActive(true);
    _highlight->AnchoredPosition = {0, 0};
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    co_await Engine::Wait(0.4f);
    RevealTabs();
    Engine::Node* target = _target ? _target() : nullptr;
    if (target != nullptr) {
        Spot(target->WorldRect(), 1.0f);
        co_await Engine::Wait(1.0f);
    }
    if (_unlockButton != nullptr) {
        co_await UnlockButton();
    }
    PlaceBubble();
    _textTab->SetActive(true);
    _textTab->Scale = {0, 0};
    Tween::Scale(*_textTab, 1, BUBBLE_TIME)->SetEase(Tween::Ease::OutBack);
    co_await WaitScreenTap();
    Tween::Scale(*_textTab, 0, BUBBLE_TIME)->SetEase(Tween::Ease::Flash);
    co_await Engine::Wait(BUBBLE_TIME);
    _textTab->SetActive(false);
    Spot(FULL_SCREEN, 1.0f);
    co_await Engine::Wait(1.0f);
    CompleteTutorial();
}

void UISpotlightTutorial::Update(float dt) {
    TutorialBase::Update(dt);
    const Engine::Vec2 c = _highlight->AnchoredPosition;
    const Engine::Vec2 half = _highlight->Size * 0.5f;
    const float left = c.x - half.x, right = c.x + half.x, bottom = c.y - half.y, top = c.y + half.y;
    const Engine::Rect screen = FULL_SCREEN;
    const float screenRight = screen.x + screen.width, screenTop = screen.y + screen.height;
    const Engine::Rect parts[4] = {
        {screen.x, top, screen.width, screenTop - top},        // above
        {screen.x, screen.y, screen.width, bottom - screen.y}, // below
        {screen.x, bottom, left - screen.x, top - bottom},     // left
        {right, bottom, screenRight - right, top - bottom},    // right
    };
    for (int i = 0; i < 4; ++i) {
        const Engine::Rect& r = parts[i];
        _dims[i]->SetActive(r.width > 0 && r.height > 0);
        _dims[i]->AnchoredPosition = r.Center();
        _dims[i]->Size = {std::max(r.width, 0.0f), std::max(r.height, 0.0f)};
    }
    _rim->SetActive(half.x * 2 < screen.width - 1 || half.y * 2 < screen.height - 1);
}

void UISpotlightTutorial::Spot(Engine::Rect rect, float seconds) {
    const Engine::Vec2 size{rect.width + SPOT_PADDING * 2, rect.height + SPOT_PADDING * 2};
    const bool wide = rect == FULL_SCREEN;
    Tween::AnchorMove(*_highlight, rect.Center(), seconds)->SetEase(Tween::Ease::InOutSine);
    Tween::Size(*_highlight, wide ? Engine::Node::CANVAS_SIZE : size, seconds)
        ->SetEase(Tween::Ease::InOutSine);
}

void UISpotlightTutorial::RevealTabs() {
    std::vector<UITutorialTab*> tabs;
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        CollectTabs(runtime->Root(), TutorialId(), tabs);
    }
    for (UITutorialTab* tab : tabs) {
        tab->ShowAnimation();
    }
}

void UISpotlightTutorial::PlaceBubble() {
    const Engine::Vec2 c = _highlight->AnchoredPosition;
    const float half = _highlight->Size.y * 0.5f;
    const bool wide = _highlight->Size.y >= Engine::Node::CANVAS_SIZE.y - 1;
    if (wide) {
        _textTab->AnchoredPosition = {0, 0};
        return;
    }
    // Below the spotlight when it sits in the upper half, above it otherwise.
    const float offset = half + BUBBLE_SIZE.y * 0.5f + 30;
    const float y = c.y > 0 ? c.y - offset : c.y + offset;
    _textTab->AnchoredPosition = {0, std::clamp(y, -640 + BUBBLE_SIZE.y * 0.5f, 640 - BUBBLE_SIZE.y * 0.5f)};
}

Engine::Task UISpotlightTutorial::UnlockButton() {
    Engine::Node& overlay = _unlockButton->LockedOverlay();
    Tween::Fade(overlay, 0, 0.5f);
    co_await Engine::Wait(0.5f);
    overlay.SetActive(false);
}

} // namespace Brannok::UI
