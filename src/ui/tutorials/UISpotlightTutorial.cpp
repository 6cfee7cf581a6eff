/*
 * Plays a tutorial that darkens the screen around one element and explains it in a bubble.
 * Tutorial drives the sequence: it measures the target, reveals the tabs of its id, narrows the
 * highlight, unlocks a navigation button if it has one, shows the bubble, waits for the player and
 * widens the highlight again. The highlight's position and size are the shared state: Spot
 * animates them, Update lays the four dim pictures around them, and PlaceBubble reads them.
 * CanStart measures with the same TargetRect, so it judges the place the spotlight will go to.
 */
#include "ui/tutorials/UISpotlightTutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color DIM{0.01f, 0.01f, 0.04f, 0.72f};
constexpr Engine::Vec2 BUBBLE_SIZE{640, 230};
constexpr float SPOT_PADDING = 16;
constexpr float BUBBLE_TIME = 0.3f;
constexpr int RIM_RADIUS = 22;
constexpr int RIM_WIDTH = 5;
constexpr const char* TAP_HINT_TERM = "Tutorials/tap_to_continue";
constexpr const char* PRESS_HINT_TERM = "Tutorials/tap_the_button";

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

// The smallest rect around both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width),
                top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

// The comparisons are strict, so rects that only share an edge do not overlap.
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The drawn part of a node: its own rect when it draws (a picture or a text), joined with that of its
// shown children; faded-out parts do not count. Empty when nothing below draws.
std::optional<Engine::Rect> DrawnBounds(const Engine::Node& node) {
    std::optional<Engine::Rect> bounds;
    if (dynamic_cast<const Engine::Image*>(&node) != nullptr ||
        dynamic_cast<const Engine::Text*>(&node) != nullptr) {
        bounds = node.WorldRect();
    }
    // Only children are tested for being active and faded, so the node the search starts from is
    // measured even while it is hidden.
    for (const auto& child : node.Children()) {
        const Engine::CanvasGroup* group = child->GetCanvasGroup();
        if (!child->ActiveSelf() || (group != nullptr && group->Alpha() <= 0)) {
            continue;
        }
        // An empty rect is left out, because joining it would stretch the bounds to a point where
        // nothing is drawn.
        if (const auto inner = DrawnBounds(*child); inner && inner->width > 0 && inner->height > 0) {
            bounds = bounds ? Union(*bounds, *inner) : *inner;
        }
    }
    return bounds;
}

Engine::Rect VisibleBounds(const Engine::Node& node) {
    // A node that only groups others and draws nothing falls back to its own layout rect.
    return DrawnBounds(node).value_or(node.WorldRect());
}

// The spotlight's gold frame for a spotlight of the size (the frame reaches a little past it).
Engine::SpritePtr RimSprite(Engine::Vec2 spotSize) {
    // A spotlight 112 wide gets a frame 128 wide, 8 more on each side. The fill is transparent, so
    // only the border shows.
    return UIArt::RoundedRect(static_cast<int>(std::lround(spotSize.x + SPOT_PADDING)),
                              static_cast<int>(std::lround(spotSize.y + SPOT_PADDING)), RIM_RADIUS,
                              {1, 1, 1, 0}, {1, 1, 1, 0}, UIArt::GOLD, RIM_WIDTH);
}

// Null before the controller exists and also before it is bound, so callers need a fallback for
// both.
UIManager* SceneUI() {
    const TutorialController* controller = TutorialController::Instance();
    return controller != nullptr ? controller->GetUIManager() : nullptr;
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
    // At canvas size the highlight leaves no room around it, so nothing is dimmed until Spot
    // narrows it.
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    _rim = &_highlight->Add<Engine::Image>("Rim");
    _rim->StretchToParent();
    // On a stretched node this size is added to the parent's, which matches the extra width that
    // RimSprite draws.
    _rim->Size = {SPOT_PADDING, SPOT_PADDING};
    _rim->SetSprite(RimSprite({112, 112}));
    _textTab = &UIBuilder::AddWindow(*this, "TextTab", {0, 0}, BUBBLE_SIZE);
    _bubbleText = &UIBuilder::AddText(*_textTab, "Text", std::move(bubbleText), {0, 24},
                                      {BUBBLE_SIZE.x - 50, BUBBLE_SIZE.y - 84}, 34);
    _hintText =
        &UIBuilder::AddText(*_textTab, "Hint", "", {0, -80}, {BUBBLE_SIZE.x - 50, 40}, 28, UIArt::GOLD, true);
    _textTab->SetActive(false);
}

bool UISpotlightTutorial::CanStart() const {
    if (!_target) {
        return true;
    }
    const Engine::Node* target = _target();
    if (target == nullptr || target->IsDestroyed()) {
        return false;
    }
    const UIManager* ui = SceneUI();
    // The controller opens the eye just before it starts a tutorial, so an element that is hidden
    // only until then counts as shown.
    const bool shown = ui != nullptr ? ui->ShownOnceEyeOpens(*target) : target->ActiveInHierarchy();
    // An element that lies wholly outside the canvas is refused, since the spotlight would have
    // nothing to frame.
    return shown && Overlaps(TargetRect(*target), FULL_SCREEN);
}

Engine::Rect UISpotlightTutorial::TargetRect(const Engine::Node& target) const {
    Engine::Rect rect = VisibleBounds(target);
    // Revealed elements are read where their slide ends, not where it starts.
    for (const Engine::Node* node = &target; node != nullptr; node = node->Parent()) {
        const auto* tab = dynamic_cast<const UITutorialTab*>(node);
        if (tab == nullptr || tab->TutorialId() != TutorialId()) {
            continue;
        }
        // The offset is in the parent's units and the rect in world units, hence the scale. A tab
        // resting at y 0 that now stands at 200 under a scale of 0.5 moves the rect by -100. The
        // walk goes up to the root, so nested tabs of this id add up.
        const Engine::Vec2 scale =
            tab->Parent() != nullptr ? tab->Parent()->WorldScale() : Engine::Vec2{1, 1};
        rect.x += (tab->DefaultPos().x - tab->AnchoredPosition.x) * scale.x;
        rect.y += (tab->DefaultPos().y - tab->AnchoredPosition.y) * scale.y;
    }
    return rect;
}

Engine::Task UISpotlightTutorial::Tutorial() {
    // The lock goes up before the first wait, so the player cannot press anything while the scene
    // is being prepared.
    _lockControl->SetActive(true);
    _highlight->AnchoredPosition = {0, 0};
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    if (const UIManager* ui = SceneUI()) {
        _hintText->SetText(
            ui->GetLocalization().Translate(_unlockButton != nullptr ? PRESS_HINT_TERM : TAP_HINT_TERM));
    }
    co_await Engine::Wait(0.4f);
    // The target is looked up after the wait, and it is measured before RevealTabs sets the tabs
    // moving. Without a target the highlight stays at canvas size.
    Engine::Node* target = _target ? _target() : nullptr;
    const Engine::Rect spot = target != nullptr ? TargetRect(*target) : FULL_SCREEN;
    RevealTabs();
    if (target != nullptr) {
        Spot(spot, 1.0f);
        co_await Engine::Wait(1.0f);
    }
    if (_unlockButton != nullptr) {
        co_await UnlockButton();
    }
    // The highlight has reached its final place by now, which PlaceBubble relies on.
    PlaceBubble();
    _textTab->SetActive(true);
    _textTab->Scale = {0, 0};
    Tween::Scale(*_textTab, 1, BUBBLE_TIME)->SetEase(Tween::Ease::OutBack);
    if (_unlockButton != nullptr) {
        co_await PressButton();
    } else {
        co_await WaitScreenTap();
    }
    Tween::Scale(*_textTab, 0, BUBBLE_TIME)->SetEase(Tween::Ease::Flash);
    co_await Engine::Wait(BUBBLE_TIME);
    _textTab->SetActive(false);
    // The wait matches the widening, so the dimming is gone before CompleteTutorial deactivates
    // the node, and the input lock with it.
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
    // The upper and lower parts span the whole width and the side parts only the spotlight's
    // height, so the translucent pictures do not overlap. A spotlight at (0, 100) sized 200 by 100
    // has side parts from y 50 to 150.
    const Engine::Rect parts[4] = {
        {screen.x, top, screen.width, screenTop - top},        // above
        {screen.x, screen.y, screen.width, bottom - screen.y}, // below
        {screen.x, bottom, left - screen.x, top - bottom},     // left
        {right, bottom, screenRight - right, top - bottom},    // right
    };
    for (int i = 0; i < 4; ++i) {
        const Engine::Rect& r = parts[i];
        // A spotlight that touches or passes a canvas edge leaves a part with no area or a
        // negative one, which is hidden and clamped to zero.
        _dims[i]->SetActive(r.width > 0 && r.height > 0);
        _dims[i]->AnchoredPosition = r.Center();
        _dims[i]->Size = {std::max(r.width, 0.0f), std::max(r.height, 0.0f)};
    }
    // The frame disappears once the highlight is within one unit of the canvas in both directions,
    // a margin for rounding in the animation.
    _rim->SetActive(half.x * 2 < screen.width - 1 || half.y * 2 < screen.height - 1);
}

void UISpotlightTutorial::Spot(Engine::Rect rect, float seconds) {
    // The exact canvas rect is the signal to widen, and it must not go through SpotRect, which
    // would pull it in from the edges.
    const bool wide = rect == FULL_SCREEN;
    const Engine::Rect spot = wide ? FULL_SCREEN : SpotRect(rect);
    if (!wide) {
        // A frame drawn at the size it ends at, so its border keeps its width.
        _rim->SetSprite(RimSprite({spot.width, spot.height}));
    }
    Tween::AnchorMove(*_highlight, spot.Center(), seconds)->SetEase(Tween::Ease::InOutSine);
    Tween::Size(*_highlight, {spot.width, spot.height}, seconds)->SetEase(Tween::Ease::InOutSine);
}

Engine::Rect UISpotlightTutorial::SpotRect(const Engine::Rect& target) {
    // The frame stays whole on the canvas, also around elements at its edges.
    const float inset = SPOT_PADDING * 0.5f;
    // A target 4 units from the left edge would start at -12 after padding, so it is held at 8,
    // where half the padding leaves room for the frame.
    const float left = std::max(target.x - SPOT_PADDING, FULL_SCREEN.x + inset);
    const float bottom = std::max(target.y - SPOT_PADDING, FULL_SCREEN.y + inset);
    const float right =
        std::min(target.x + target.width + SPOT_PADDING, FULL_SCREEN.x + FULL_SCREEN.width - inset);
    const float top =
        std::min(target.y + target.height + SPOT_PADDING, FULL_SCREEN.y + FULL_SCREEN.height - inset);
    // A target beyond the canvas would turn the sides around after clamping, so the size stops at
    // zero.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void UISpotlightTutorial::RevealTabs() {
    std::vector<UITutorialTab*> tabs;
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        // The search covers the whole tree, because the tabs live on other screens, and it reveals
        // each tab of this id, not just the target's.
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
    // With the spotlight at y 300 and half its height 60, the offset is 60 + 115 + 30 = 205 and
    // the bubble goes to y 95.
    const float y = c.y > 0 ? c.y - offset : c.y + offset;
    // The limits are -525 and 525, which keep the whole bubble between -640 and 640 even beside a
    // tall spotlight.
    _textTab->AnchoredPosition = {0, std::clamp(y, -640 + BUBBLE_SIZE.y * 0.5f, 640 - BUBBLE_SIZE.y * 0.5f)};
}

Engine::Task UISpotlightTutorial::UnlockButton() {
    Engine::Node& overlay = _unlockButton->LockedOverlay();
    Tween::Fade(overlay, 0, 0.5f);
    co_await Engine::Wait(0.5f);
    overlay.SetActive(false);
    // The button reacts only after its lock has faded out, so what the player sees and what can be
    // pressed agree.
    _unlockButton->SetInteractable(true);
}

Engine::Task UISpotlightTutorial::PressButton() {
    // Only the spotlight lets input through, onto the button it frames.
    _lockControl->SetActive(false);
    SetDimsBlockInput(true);
    bool pressed = false;
    // The flag and the subscription live in this coroutine until it ends, so the captured
    // reference stays valid while it waits.
    const Engine::Subscription listening = _unlockButton->onClick.Subscribe([&pressed] { pressed = true; });
    auto wasPressed = [&pressed] { return pressed; };
    co_await Engine::WaitUntil(wasPressed);
    // The full lock returns before the closing animation, so the press cannot be followed by
    // others during it.
    SetDimsBlockInput(false);
    _lockControl->SetActive(true);
}

void UISpotlightTutorial::SetDimsBlockInput(bool block) {
    for (Engine::Image* dim : _dims) {
        dim->SetRaycastTarget(block);
    }
}

} // namespace Brannok::UI
