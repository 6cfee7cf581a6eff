/*
 * Runs scripted tutorials that darken the canvas around a moving rectangle and place text bubbles
 * beside it. A subclass writes its script in Steps from the coroutines here; Tutorial awaits it
 * and turns a TutorialAborted into an early end. Tweens move _highlight, and Update lays the four
 * dims and the rim around it each frame. _spotEnd holds where the spotlight is heading, and
 * PlaceBubble reads it, so the spotlight must be sent off before Say. _watched is the target whose
 * disappearance ends a wait in Tap or Press, and _shownBubble is the bubble whose hint SetHint
 * changes.
 */
#include "ui/tutorials/SpotlightTutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Image.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/tutorials/TutorialAborted.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color DIM{0.01f, 0.01f, 0.04f, 0.72f};
// Used in two ways: the spotlight reaches 16 past its target on each side, while the rim is 16
// larger than the spotlight in total, so 8 on each side.
constexpr float SPOT_PADDING = 16;
constexpr float BUBBLE_GAP = 24;
constexpr float CANVAS_MARGIN = 8;
constexpr float HINT_FONT_SIZE = 30;
constexpr float SMALLEST_RIM = 24;
constexpr int RIM_RADIUS = 22;
constexpr int RIM_WIDTH = 5;
constexpr const char* TAP_HINT_TERM = "Tutorials/tap_to_continue";
constexpr const char* PRESS_HINT_TERM = "Tutorials/tap_the_button";

const Engine::Rect FULL_SCREEN = Engine::Node::CANVAS_RECT;

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width),
                top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

// Rectangles that merely touch along an edge do not overlap.
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Gives no rectangle when the two share no area: spans 0 to 10 and 10 to 20 meet at 10, so right
// <= left holds.
std::optional<Engine::Rect> Intersection(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Engine::Rect{left, bottom, right - left, top - bottom};
}

// The drawn part of a node: its own rect when it draws (a picture or a text), joined with that of its
// shown children, cut to the node's clip (a scrolled list shows only its viewport); faded-out parts do
// not count. Empty when nothing below draws.
std::optional<Engine::Rect> DrawnBounds(const Engine::Node& node) {
    std::optional<Engine::Rect> bounds;
    if (dynamic_cast<const Engine::Image*>(&node) != nullptr ||
        dynamic_cast<const Engine::Text*>(&node) != nullptr) {
        bounds = node.WorldRect();
    }
    const Engine::Rect clip = node.ChildClip();
    for (const auto& child : node.Children()) {
        const Engine::CanvasGroup* group = child->GetCanvasGroup();
        if (!child->ActiveSelf() || (group != nullptr && group->Alpha() <= 0)) {
            continue;
        }
        std::optional<Engine::Rect> inner = DrawnBounds(*child);
        // A clip without area means that the node does not clip, so the child's bounds are taken
        // whole.
        if (inner && clip.width > 0 && clip.height > 0) {
            inner = Intersection(*inner, clip);
        }
        if (inner && inner->width > 0 && inner->height > 0) {
            bounds = bounds ? Union(*bounds, *inner) : *inner;
        }
    }
    return bounds;
}

// The spotlight's gold frame for a spotlight of the size (the frame reaches a little past it).
Engine::SpritePtr RimSprite(Engine::Vec2 spotSize) {
    return UIArt::RoundedRect(static_cast<int>(std::lround(spotSize.x + SPOT_PADDING)),
                              static_cast<int>(std::lround(spotSize.y + SPOT_PADDING)), RIM_RADIUS,
                              {1, 1, 1, 0}, {1, 1, 1, 0}, UIArt::GOLD, RIM_WIDTH);
}

// Grows a bubble in with a small overshoot.
Tween::AnimationCurve BubbleShowCurve() {
    // The scale passes its goal, reaching 1.08 at 0.7 of the time, and settles at 1.
    return Tween::AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}

// Null while there is no tutorial controller, so callers need a fallback.
UIManager* SceneUI() {
    const TutorialController* controller = TutorialController::Instance();
    return controller != nullptr ? controller->GetUIManager() : nullptr;
}

// Without a UI manager the term itself is shown.
std::string Translate(const std::string& term) {
    const UIManager* ui = SceneUI();
    return ui != nullptr ? ui->GetLocalization().Translate(term) : term;
}

// A tap on the screen, or the keyboard's or a gamepad's confirm key.
bool TouchEnded() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr && runtime->GetFocus().TappedThisFrame();
}

} // namespace

// The number that ends a term is the k that Say takes: "rune_panel_tutorial" with 4 gives
// "Tutorials/rune_panel_tutorial/0" to "/3".
std::vector<std::string> SpotlightTutorial::BubbleTerms(const std::string& tutorialId, int count) {
    std::vector<std::string> terms;
    for (int k = 0; k < count; ++k) {
        terms.push_back("Tutorials/" + tutorialId + "/" + std::to_string(k));
    }
    return terms;
}

SpotlightTutorial::SpotlightTutorial(const std::string& tutorialId, std::vector<std::string> bubbleTerms,
                                     std::vector<TutorialTarget> startTargets)
    : TutorialBase("Tutorial_" + tutorialId, tutorialId), _startTargets(std::move(startTargets)),
      _textTabsShowAnimationCurve(BubbleShowCurve()) {
    // Fully transparent: it holds input back without darkening anything.
    _lockControl = &UIBuilder::AddBackdrop(*this, "LockControl", {0, 0, 0, 0});
    for (auto*& dim : _dims) {
        dim = &Add<Engine::Image>("Dim");
        dim->SetColor(DIM);
    }
    _highlight = &Add<Engine::Node>("Highlight");
    // A highlight as large as the canvas leaves the dims no area, so nothing is darkened at first.
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    _rim = &_highlight->Add<Engine::Image>("Rim");
    _rim->StretchToParent();
    _rim->Size = {SPOT_PADDING, SPOT_PADDING};
    // A first picture for the rim; MoveSpotlight replaces it with one drawn for the real
    // spotlight.
    _rim->SetSprite(RimSprite({112, 112}));
    for (std::size_t k = 0; k < bubbleTerms.size(); ++k) {
        // The first bubble keeps the plain name, so a one-bubble tutorial reads ".../TextTab".
        const std::string name = k == 0 ? "TextTab" : "TextTab" + std::to_string(k);
        TextTab bubble;
        bubble.term = std::move(bubbleTerms[k]);
        bubble.tab = &UIBuilder::AddWindow(*this, name, {0, 0}, BUBBLE_SIZE);
        // Room for four lines of explanation above the hint.
        bubble.text = &UIBuilder::AddText(*bubble.tab, "Text", "", {0, 30},
                                          {BUBBLE_SIZE.x - 50, BUBBLE_SIZE.y - 104}, BUBBLE_FONT_SIZE);
        bubble.text->SetVerticalAlignment(Engine::TextVAlign::Middle);
        bubble.hint = &UIBuilder::AddText(*bubble.tab, "Hint", "", {0, -BUBBLE_SIZE.y / 2 + 34},
                                          {BUBBLE_SIZE.x - 50, 40}, HINT_FONT_SIZE, UIArt::GOLD, true);
        bubble.tab->SetActive(false);
        _textTabs.push_back(bubble);
    }
}

// With no start targets this is true, as there is nothing to wait for.
bool SpotlightTutorial::CanStart() const {
    return std::all_of(_startTargets.begin(), _startTargets.end(), [this](const TutorialTarget& target) {
        const Engine::Node* node = target.Find();
        return node != nullptr && IsOnScreen(*node);
    });
}

// An element scrolled or placed outside the canvas does not count, even when active. Because
// TargetRect reads this tutorial's own tabs where their slide ends, an element still waiting
// outside for its reveal does count; otherwise CanStart would refuse the tutorials that bring
// their target in.
bool SpotlightTutorial::IsOnScreen(const Engine::Node& node) const {
    const UIManager* ui = SceneUI();
    const bool shown = ui != nullptr ? ui->ShownOnceEyeOpens(node) : node.ActiveInHierarchy();
    return shown && Overlaps(TargetRect(node), FULL_SCREEN);
}

Engine::Rect SpotlightTutorial::TargetRect(const Engine::Node& target) const {
    // A sized element is framed by its own rect; a bare holder by what it draws.
    Engine::Rect rect = target.WorldRect();
    if (rect.width <= 0 || rect.height <= 0) {
        rect = DrawnBounds(target).value_or(rect);
    }
    const TutorialController* controller = TutorialController::Instance();
    // A tab this tutorial reveals, or one already revealed, is read where its slide ends.
    for (const Engine::Node* node = &target; node != nullptr; node = node->Parent()) {
        const auto* tab = dynamic_cast<const UITutorialTab*>(node);
        if (tab == nullptr || tab->TutorialId().empty()) {
            continue;
        }
        // Other tabs are read where they are now, since this tutorial will not bring them in.
        const bool settles = tab->TutorialId() == TutorialId() ||
                             (controller != nullptr && controller->TutorialCompleted(tab->TutorialId()));
        if (!settles) {
            continue;
        }
        // The remaining slide is in the parent's units, so it is scaled to the canvas: a tab 200
        // below its resting place under a parent scaled 0.5 moves the rectangle up by 100. The
        // loop goes on upwards, so nested tabs add their shifts.
        const Engine::Vec2 scale =
            tab->Parent() != nullptr ? tab->Parent()->WorldScale() : Engine::Vec2{1, 1};
        rect.x += (tab->DefaultPos().x - tab->AnchoredPosition.x) * scale.x;
        rect.y += (tab->DefaultPos().y - tab->AnchoredPosition.y) * scale.y;
    }
    return rect;
}

Engine::Task SpotlightTutorial::Tutorial() {
    std::string endedBecause;
    try {
        co_await Steps();
    } catch (const TutorialAborted& aborted) {
        endedBecause = aborted.what();
    }
    // An empty reason means that the script ran to its end; the messages thrown in this file
    // always hold text.
    if (!endedBecause.empty()) {
        EndEarly(endedBecause);
    } else {
        CompleteTutorial();
    }
}

// The dims follow the highlight as it is now, so a moving or resizing tween needs no code of its
// own here. A highlight of 200 by 100 centred at (50, 20) gives left -50, right 150, bottom -30
// and top 70; the strip above starts at 70 and the left one ends at -50. The side strips span just
// the highlight's height, so no corner is darkened twice.
void SpotlightTutorial::Update(float dt) {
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
        // A highlight that reaches the canvas edge or passes it leaves a strip of zero or negative
        // size, which is switched off.
        _dims[i]->SetActive(r.width > 0 && r.height > 0);
        _dims[i]->AnchoredPosition = r.Center();
        _dims[i]->Size = {std::max(r.width, 0.0f), std::max(r.height, 0.0f)};
    }
    // The margin of 1 keeps rounding from showing a rim around a full-canvas highlight; one that
    // is smaller in a single direction is still framed.
    const bool framed = half.x * 2 < screen.width - 1 || half.y * 2 < screen.height - 1;
    _rim->SetActive(framed && half.x * 2 >= SMALLEST_RIM && half.y * 2 >= SMALLEST_RIM);
}

// Input is locked before the wait, so no press gets through during these 0.4 seconds.
Engine::Task SpotlightTutorial::Begin() {
    ClearScreen();
    Lock(true);
    co_await Engine::Wait(0.4f);
}

// Running tweens are ended before the values are reset, or they would go on moving the highlight
// and scaling the bubbles afterwards.
void SpotlightTutorial::ClearScreen() {
    Tween::TweenManager& tweens = Tween::TweenManager::Current();
    tweens.KillLinkedTo(_highlight);
    for (const TextTab& bubble : _textTabs) {
        tweens.KillLinkedTo(bubble.tab);
        bubble.tab->SetActive(false);
    }
    _shownBubble = -1;
    _watched = nullptr;
    _highlight->AnchoredPosition = {0, 0};
    _highlight->Size = Engine::Node::CANVAS_SIZE;
    _spotEnd = FULL_SCREEN;
}

// Keeps a pointer to the caller's target for the waits that follow, so the target must outlive
// them, as a member of the tutorial does. A node beside the target widens the frame only while it
// is on screen itself; it is not watched.
Engine::Task SpotlightTutorial::Spot(const TutorialTarget& target, float seconds, Tween::Ease ease) {
    const Engine::Node& node = Require(target);
    _watched = &target;
    Engine::Rect rect = TargetRect(node);
    if (const Engine::Node* beside = target.FindAlongside(); beside != nullptr && IsOnScreen(*beside)) {
        rect = Union(rect, TargetRect(*beside));
    }
    MoveSpotlight(SpotRect(rect), seconds, ease);
    co_await Engine::Wait(seconds);
}

// Starts the move and returns at once; callers wait the same seconds themselves. _spotEnd is set
// right away, so a bubble can be placed for the final spot while the highlight is still moving.
void SpotlightTutorial::MoveSpotlight(const Engine::Rect& rect, float seconds, Tween::Ease ease) {
    _spotEnd = rect;
    if (rect.width >= SMALLEST_RIM && rect.height >= SMALLEST_RIM) {
        // A frame drawn at the size it ends at, so its border keeps its width.
        _rim->SetSprite(RimSprite({rect.width, rect.height}));
    }
    Tween::AnchorMove(*_highlight, rect.Center(), seconds)->SetEase(ease);
    Tween::Size(*_highlight, {rect.width, rect.height}, seconds)->SetEase(ease);
}

Engine::Rect SpotlightTutorial::SpotRect(const Engine::Rect& target) {
    // The frame stays whole on the canvas, also around elements at its edges.
    const float inset = SPOT_PADDING * 0.5f;
    // For a target at the canvas's left edge the padding would reach 16 outside; the limit puts
    // the spotlight 8 inside instead, and the rim, 8 wider on that side, ends exactly at the edge.
    const float left = std::max(target.x - SPOT_PADDING, FULL_SCREEN.x + inset);
    const float bottom = std::max(target.y - SPOT_PADDING, FULL_SCREEN.y + inset);
    const float right =
        std::min(target.x + target.width + SPOT_PADDING, FULL_SCREEN.x + FULL_SCREEN.width - inset);
    const float top =
        std::min(target.y + target.height + SPOT_PADDING, FULL_SCREEN.y + FULL_SCREEN.height - inset);
    // A target wholly outside the canvas gives a size of zero here, not a negative one.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

// Returns while the bubble is still growing. The hint starts as the one for a tap, and Press
// changes it afterwards. A k without a bubble makes at throw std::out_of_range.
void SpotlightTutorial::Say(int k, float seconds) {
    TextTab& bubble = _textTabs.at(static_cast<std::size_t>(k));
    bubble.text->SetText(Translate(bubble.term));
    bubble.hint->SetText(Translate(TAP_HINT_TERM));
    PlaceBubble(*bubble.tab);
    bubble.tab->SetActive(true);
    bubble.tab->Scale = {0, 0};
    Tween::Scale(*bubble.tab, 1, seconds)->SetEase(_textTabsShowAnimationCurve);
    _shownBubble = k;
}

Engine::Task SpotlightTutorial::HideBubble(int k, float seconds) {
    HideBubbleNow(k, seconds);
    co_await Engine::Wait(seconds);
}

// The bubble stays active until it has shrunk to nothing. _shownBubble is cleared only if it still
// names this bubble, so hiding bubble 0 after bubble 1 has appeared leaves the hint of bubble 1
// reachable.
void SpotlightTutorial::HideBubbleNow(int k, float seconds) {
    Engine::Node& tab = *_textTabs.at(static_cast<std::size_t>(k)).tab;
    Tween::Scale(tab, 0, seconds)->SetEase(Tween::Ease::Flash)->OnComplete([&tab] { tab.SetActive(false); });
    if (_shownBubble == k) {
        _shownBubble = -1;
    }
}

void SpotlightTutorial::PlaceBubble(Engine::Node& bubble) const {
    const Engine::Rect& spot = _spotEnd;
    // A spotlight of full height leaves no room above or below, and a shrunk one has nothing to
    // sit beside, so the bubble goes to the middle.
    if (spot.height >= FULL_SCREEN.height - 1 || spot.width <= 0 || spot.height <= 0) {
        bubble.AnchoredPosition = {0, 0};
        return;
    }
    // All heights compared here are those of the bubble's centre. For a spotlight from 200 to 300,
    // below is 200 - 24 - half, which puts the bubble's upper edge at 176.
    const float half = BUBBLE_SIZE.y / 2;
    const float lowest = FULL_SCREEN.y + CANVAS_MARGIN + half;
    const float highest = FULL_SCREEN.y + FULL_SCREEN.height - CANVAS_MARGIN - half;
    const float below = spot.y - BUBBLE_GAP - half;
    const float above = spot.y + spot.height + BUBBLE_GAP + half;
    // Below a spotlight in the upper half, above one in the lower half; the other side when the first
    // would leave the canvas; where there is more room when neither fits whole.
    const bool upper = spot.Center().y > 0;
    const float first = upper ? below : above, second = upper ? above : below;
    auto fits = [&](float y) { return y >= lowest && y <= highest; };
    float y = fits(first) ? first : fits(second) ? second : 0;
    if (!fits(first) && !fits(second)) {
        const float roomBelow = spot.y - FULL_SCREEN.y,
                    roomAbove = FULL_SCREEN.y + FULL_SCREEN.height - spot.y - spot.height;
        // The clamp keeps the bubble whole on the canvas, even where it then covers part of the
        // spotlight.
        y = std::clamp(roomBelow > roomAbove ? below : above, lowest, highest);
    }
    bubble.AnchoredPosition = {0, y};
}

void SpotlightTutorial::SetHint(const char* term) {
    if (_shownBubble >= 0) {
        _textTabs[static_cast<std::size_t>(_shownBubble)].hint->SetText(Translate(term));
    }
}

// Taps in the first half second are ignored, so one meant for the step before does not skip the
// text unread. When the watched target vanishes in the same frame as a tap, the tutorial is
// aborted.
Engine::Task SpotlightTutorial::Tap() {
    SetHint(TAP_HINT_TERM);
    co_await Engine::Wait(0.5f);
    auto tappedOrGone = [this] { return TouchEnded() || WatchedGone(); };
    co_await Engine::WaitUntil(tappedOrGone);
    if (WatchedGone()) {
        // WatchedGone is false for a null _watched, so the pointer is valid here.
        throw TutorialAborted(_watched->what + " is no longer on screen");
    }
    co_await Engine::FixedStep();
}

// Waits for the button's own click, not for a tap somewhere on the screen. The lock and the dims
// swap roles for the wait and swap back before the result is checked, so input is locked again on
// success and on abort alike.
Engine::Task SpotlightTutorial::Press(const TutorialTarget& button) {
    auto* pressable = dynamic_cast<Engine::Button*>(&Require(button));
    if (pressable == nullptr) {
        throw TutorialAborted(button.what + " is not a button");
    }
    _watched = &button;
    SetHint(PRESS_HINT_TERM);
    // Only the spotlight lets input through, onto the button it frames.
    _lockControl->SetActive(false);
    SetDimsBlockInput(true);
    bool pressed = false;
    // The flag is a local of the coroutine, so it stays alive while the wait is suspended, and the
    // listener can refer to it.
    const Engine::Subscription listening = pressable->onClick.Subscribe([&pressed] { pressed = true; });
    auto pressedOrGone = [this, &pressed] { return pressed || WatchedGone(); };
    co_await Engine::WaitUntil(pressedOrGone);
    SetDimsBlockInput(false);
    _lockControl->SetActive(true);
    // The flag decides, not WatchedGone: a press that opens another screen may take the button
    // away at the same moment, and that is a success.
    if (!pressed) {
        throw TutorialAborted(button.what + " is no longer on screen");
    }
}

// The bubble appears after the spotlight has arrived, and the step ends when the bubble has folded
// away.
Engine::Task SpotlightTutorial::Explain(int k, const TutorialTarget& target, float seconds,
                                        Tween::Ease ease) {
    co_await Spot(target, seconds, ease);
    Say(k);
    co_await Tap();
    co_await HideBubble(k);
}

// The counterpart of Explain for a button: a tap elsewhere does not move the script on.
Engine::Task SpotlightTutorial::Point(int k, const TutorialTarget& button, float seconds, Tween::Ease ease) {
    co_await Spot(button, seconds, ease);
    Say(k);
    co_await Press(button);
    co_await HideBubble(k);
}

// Unlock makes the button interactable, so it has to come before Press waits for its click.
Engine::Task SpotlightTutorial::UnlockAndPoint(int k, const TutorialTarget& navigationButton, float seconds) {
    co_await Spot(navigationButton, seconds);
    co_await Unlock(navigationButton);
    Say(k);
    co_await Press(navigationButton);
    co_await HideBubble(k);
}

// Returns as soon as the slide has started, so a script can reveal an element and spot it at the
// same time; TargetRect already aims at the end of the slide. An element that is missing or
// outside this tutorial's tabs is passed over without an abort.
void SpotlightTutorial::Reveal(const TutorialTarget& element) {
    if (Engine::Node* node = element.Find()) {
        if (UITutorialTab* tab = UITutorialTab::Enclosing(*node, TutorialId())) {
            tab->ShowAnimation();
        }
    }
}

// The button takes presses only after its overlay has faded and been switched off; the wait
// matches the fade's 0.5 seconds.
Engine::Task SpotlightTutorial::Unlock(const TutorialTarget& navigationButton) {
    auto* button = dynamic_cast<UINavigationButton*>(&Require(navigationButton));
    if (button == nullptr) {
        throw TutorialAborted(navigationButton.what + " is not a navigation button");
    }
    Engine::Node& overlay = button->LockedOverlay();
    Tween::Fade(overlay, 0, 0.5f);
    co_await Engine::Wait(0.5f);
    overlay.SetActive(false);
    button->SetInteractable(true);
}

// Closes the spotlight on its own centre until the dims cover the whole canvas. Nothing is watched
// from here on, so the old target may leave the screen without ending the script, and a bubble
// said next stands in the middle.
Engine::Task SpotlightTutorial::Shrink(float seconds, Tween::Ease ease) {
    const Engine::Vec2 c = _highlight->AnchoredPosition;
    _watched = nullptr;
    MoveSpotlight({c.x, c.y, 0, 0}, seconds, ease);
    co_await Engine::Wait(seconds);
}

// Jumps without a tween. After Shrink the highlight has no size, so the jump is not seen, and the
// next spotlight grows from the middle.
void SpotlightTutorial::Centre() {
    _highlight->AnchoredPosition = {0, 0};
    _spotEnd = {0, 0, _highlight->Size.x, _highlight->Size.y};
}

// Folds away a bubble still on show, so a script may come here straight from Tap. The bubble and
// the spotlight move together, and only the spotlight's time is waited for.
Engine::Task SpotlightTutorial::Release(float seconds) {
    if (_shownBubble >= 0) {
        HideBubbleNow(_shownBubble);
    }
    _watched = nullptr;
    MoveSpotlight(FULL_SCREEN, seconds, Tween::Ease::InOutSine);
    co_await Engine::Wait(seconds);
}

// The dims let input through in both states: the lock alone decides, and Press is the one step
// that makes them block.
void SpotlightTutorial::Lock(bool locked) {
    _lockControl->SetActive(locked);
    SetDimsBlockInput(false);
}

// Ends the script with a reason that tells a target that does not exist from one that exists but
// is not on screen.
Engine::Node& SpotlightTutorial::Require(const TutorialTarget& target) const {
    Engine::Node* node = target.Find();
    if (node == nullptr) {
        throw TutorialAborted(target.what + " cannot be found");
    }
    if (!IsOnScreen(*node)) {
        throw TutorialAborted(target.what + " is not on screen");
    }
    return *node;
}

void SpotlightTutorial::SetDimsBlockInput(bool block) {
    for (Engine::Image* dim : _dims) {
        dim->SetRaycastTarget(block);
    }
}

// Looks the node up again on each call, because it may be gone since the spotlight was set; a kept
// node pointer could dangle.
bool SpotlightTutorial::WatchedGone() const {
    if (_watched == nullptr) {
        return false;
    }
    const Engine::Node* node = _watched->Find();
    return node == nullptr || !IsOnScreen(*node);
}

std::vector<UITutorialTab*> SpotlightTutorial::OwnTabs() const {
    std::vector<UITutorialTab*> tabs;
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        UITutorialTab::Collect(runtime->Root(), TutorialId(), tabs);
    }
    return tabs;
}

// The script may have stopped before its reveals, so this tutorial's tabs are all shown here;
// otherwise their elements could stay out of view. The screen is cleared and input released first,
// and the tutorial then completes as after a full run.
void SpotlightTutorial::EndEarly(const std::string& reason) {
    Engine::Log::Warning("TutorialEnded: " + TutorialId() + " (" + reason + ")");
    ClearScreen();
    Lock(false);
    for (UITutorialTab* tab : OwnTabs()) {
        tab->ShowAnimation();
    }
    CompleteTutorial();
}

} // namespace Brannok::UI
