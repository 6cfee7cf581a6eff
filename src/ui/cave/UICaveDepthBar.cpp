/*
 * Draws a strip of eleven tick lines around the current depth and keeps it moving by recycling
 * lines instead of creating new ones. Cave state comes in through a function set by Init or Bind;
 * SetDepth rebuilds the strip for a given depth, while a destroyed block goes through MoveLine,
 * which shifts by a single line and redraws two slots. The vector of lines keeps its creation
 * order while the sibling order rotates, and the left and centre indices tie the two together.
 * Game events are heard between OnShown and OnHidden, so Show reads the state afresh.
 */
#include "ui/cave/UICaveDepthBar.h"

#include <algorithm>
#include <string>

#include "content/GameData.h"
#include "content/SoundData.h"
#include "core/CaveState.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "mining/CaveController.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/cave/UIDepthBarLine.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"

namespace Brannok::UI {

namespace {

constexpr int N = UICaveDepthBar::LINE_COUNT;
constexpr float STRIP_WIDTH = 440;

} // namespace

UICaveDepthBar::UICaveDepthBar(Engine::Vec2 size) : UIElement("CaveDepthBar") {
    Size = size;
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 14,
                                            {0.14f, 0.15f, 0.2f, 0.95f}, {0.08f, 0.09f, 0.12f, 0.95f},
                                            UIArt::PANEL_BORDER, 2));
    _depthText = &Add<Engine::Text>("DepthText");
    _depthText->Size = {120, size.y};
    _depthText->AnchoredPosition = {-size.x / 2 + 70, 0};
    _depthText->SetFontSize(24);
    _depthText->SetBold(true);
    _multiplierText = &Add<Engine::Text>("MultiplierText");
    _multiplierText->Size = {120, size.y};
    _multiplierText->AnchoredPosition = {size.x / 2 - 70, 0};
    _multiplierText->SetFontSize(24);
    _multiplierText->SetBold(true);
    _multiplierText->SetColor(UIArt::GOLD);
    auto& centre = Add<Engine::Image>("Centre");
    centre.Size = {3, size.y - 8};
    centre.SetColor({1, 1, 1, 0.35f});
    _linesParent = &Add<Engine::Node>("Lines");
    _linesParent->Size = {STRIP_WIDTH, size.y};
    for (int i = 0; i < N; ++i) {
        _allLines.push_back(&_linesParent->Add<UIDepthBarLine>("Line" + std::to_string(i), size.y));
    }
    // Rest position of the strip: a scroll starts one line to the right of it and ends here.
    _defaultLinesPos = _linesParent->AnchoredPosition;
    // Must be set before LayoutStrip, which spaces the lines by it: 440 / 11 = 40 units.
    _moveLineLength = STRIP_WIDTH / N;
    LayoutStrip();
    _flyPrize = &Add<Engine::Image>("FlyPrize");
    _flyPrize->SetSprite(UIArt::MoneyIcon());
    _flyPrize->Size = {44, 44};
    _flyPrizeStartPoint = {0, size.y * 0.5f};
    _flyPrize->SetActive(false);
}

// The controller is fetched once here, so the UI manager has to hold it by now. Its cave state is
// asked for at each use instead, and may be null.
void UICaveDepthBar::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _depthFormat = uiManager.GetLocalization().Translate("CaveScreen/depth");
    CaveController* controller = uiManager.GetCaveController();
    Bind([controller]() { return controller != nullptr ? controller->CaveState() : nullptr; },
         gameManager.GameData().PriceEveryDepth);
}

void UICaveDepthBar::Bind(std::function<CaveState*()> caveState, int priceEveryDepth) {
    _caveState = std::move(caveState);
    // At least 1, because UpdateLine takes a remainder by it when it looks for prize depths.
    _priceEveryDepth = std::max(1, priceEveryDepth);
}

void UICaveDepthBar::LayoutStrip() {
    // Lines stand in sibling order, evenly spaced, the middle one at the centre.
    const auto& children = _linesParent->Children();
    for (std::size_t k = 0; k < children.size(); ++k) {
        // With eleven lines N / 2 is 5, so child 0 stands at -200, child 5 at 0 and child 10 at
        // 200.
        children[k]->AnchoredPosition = {(static_cast<float>(k) - N / 2) * _moveLineLength, 0};
    }
}

UIDepthBarLine& UICaveDepthBar::LineAtSlot(int slot) const {
    // Wraps past the end of the vector: with the leftmost line at index 2, slot 10 is index 12 %
    // 11 = 1.
    return *_allLines[static_cast<std::size_t>((_leftLineIndex + slot) % N)];
}

void UICaveDepthBar::Show() {
    SetActive(true);
    OnCaveChanged();
}

void UICaveDepthBar::Hide() {
    SetActive(false);
}

void UICaveDepthBar::OnShown() {
    // A bar fed through Bind has no game to listen to, so its owner has to call the handlers
    // itself.
    if (_gameManager == nullptr) {
        return;
    }
    _subscriptions.Add(_gameManager->onCaveChanged.Subscribe([this] { OnCaveChanged(); }));
    _subscriptions.Add(_gameManager->onCaveDifficultyMultiplierChanged.Subscribe(
        [this] { OnCaveDifficultyMultiplierChanged(); }));
    if (CaveController* controller = _uiManager->GetCaveController()) {
        _subscriptions.Add(
            controller->onBlockDestroyed.Subscribe([this](const BlockData&) { OnBlockDestroyed(); }));
    }
}

void UICaveDepthBar::OnHidden() {
    _subscriptions.Clear();
    if (_prize) {
        _prize->Kill();
    }
    // Hidden here too, since a flight cut short may not get to the end callback that would do it.
    _flyPrize->SetActive(false);
}

void UICaveDepthBar::OnCaveChanged() {
    const CaveState* state = _caveState ? _caveState() : nullptr;
    SetDepth(state != nullptr ? state->CurrentDepth : 0);
}

void UICaveDepthBar::SetDepth(int depth) {
    _currentDepth = depth;
    // A scroll still running would keep moving the strip after it is put back at its rest
    // position.
    if (_move) {
        _move->Kill();
    }
    _linesParent->AnchoredPosition = _defaultLinesPos;
    for (int i = 0; i < N; ++i) {
        _allLines[static_cast<std::size_t>(i)]->SetLocalDepth(i);
    }
    _leftLineIndex = 0;
    _centerIndex = N / 2;
    for (int k = 0; k < depth % 5; ++k) {
        _allLines[static_cast<std::size_t>(_leftLineIndex)]->SetAsLastSibling();
        ++_leftLineIndex;
        ++_centerIndex;
    }
    _leftLineIndex %= N;
    _centerIndex %= N;
    LayoutStrip();
    UpdateVisual();
}

void UICaveDepthBar::UpdateVisual() {
    ShowDepth(_currentDepth);
    OnCaveDifficultyMultiplierChanged();
    for (int i = 0; i < N; ++i) {
        UpdateLine(i);
    }
}

void UICaveDepthBar::OnCaveDifficultyMultiplierChanged() {
    const CaveState* state = _caveState ? _caveState() : nullptr;
    _multiplierText->SetText(
        "\u00d7" + Helpers::NumberToString::Convert(state != nullptr ? state->DifficultyMultiplier : 1.0f));
}

void UICaveDepthBar::ShowDepth(int depth) {
    _depthText->SetText(
        Localization::Localization::Format(_depthFormat, Helpers::NumberToString::Convert(depth)));
}

void UICaveDepthBar::UpdateLine(int slot) {
    // The centre index is 0 to 10 and the slot offset -5 to 5, so the sum lies between -5 and 15
    // and one correction by N brings it back into the vector.
    int a = _centerIndex + slot - N / 2;
    if (a < 0) {
        a += N;
    } else if (a >= N) {
        a -= N;
    }
    UIDepthBarLine& line = *_allLines[static_cast<std::size_t>(a)];
    // Slot 5 carries the current depth: at depth 8, slot 0 is 3 and slot 10 is 13.
    const int value = _currentDepth + slot - N / 2;
    const CaveState* state = _caveState ? _caveState() : nullptr;
    const int maxDepth = state != nullptr ? state->MaxDepth : 0;
    // The record is tested first and ends the method, so a prize depth that is also the record
    // shows as the record. A record of 0 gets no mark.
    if (value == maxDepth && value > 0) {
        line.Show(value, MAX_LINE, false, true);
        return;
    }
    // Prizes lie ahead of both the current depth and the record: at depth 8 with record 8 and a
    // spacing of 5, the line for 10 gets the icon and the one for 5 does not. The negative values
    // left of depth 0 fail the first test.
    const bool prize = value > _currentDepth && value > maxDepth && value % _priceEveryDepth == 0;
    line.Show(value, prize ? PRIZE_LINE : DEFAULT_LINE, prize, false);
}

bool UICaveDepthBar::DepthTutorialDone() const {
    // With no game there is no tutorial to wait for, so a bound bar scrolls from its first block.
    if (_gameManager == nullptr) {
        return true;
    }
    const auto& done = _gameManager->GameState().PlayerState.CompletedTutorialsIds;
    return std::find(done.begin(), done.end(), "depth_bar_tutorial") != done.end();
}

void UICaveDepthBar::OnBlockDestroyed() {
    if (!DepthTutorialDone()) {
        return;
    }
    // MoveLine leaves the depth text alone, so the new depth is written here, before _currentDepth
    // goes up.
    ShowDepth(_currentDepth + 1);
    MoveLine();
}

void UICaveDepthBar::MoveLine() {
    // The parent jumps one line to the right while LayoutStrip below moves the lines one place to
    // the left, so the ten that remain seem to stand still until the tween brings the parent back
    // to rest. Assigning from the default position, rather than adding to the current one, stops
    // quick hits from piling up offsets.
    _linesParent->AnchoredPosition = {_defaultLinesPos.x + _moveLineLength, _defaultLinesPos.y};
    _allLines[static_cast<std::size_t>(_leftLineIndex)]->SetAsLastSibling();
    _leftLineIndex = (_leftLineIndex + 1) % N;
    _centerIndex = (_centerIndex + 1) % N;
    ++_currentDepth;
    LayoutStrip();
    // The recycled line, now on the right, needs its new depth, and the centre one may have been
    // drawn as a prize ahead that is now reached.
    UpdateLine(N - 1);
    UpdateLine(N / 2);
    if (_move) {
        _move->Kill();
    }
    _move = Tween::AnchorMoveX(*_linesParent, _linesParent->AnchoredPosition.x - _moveLineLength, MOVE_TIME);
}

void UICaveDepthBar::CollectPrizeAnimation() {
    if (_prize) {
        _prize->Kill();
    }
    // Position and scale are reset before the target is worked out: a finished flight leaves the
    // icon at its target with scale 0, and the offset below is measured from the start point.
    _flyPrize->AnchoredPosition = _flyPrizeStartPoint;
    _flyPrize->Scale = {1, 1};
    _flyPrize->SetActive(true);
    Engine::Vec2 target = _flyPrizeStartPoint + Engine::Vec2{0, 200};
    if (_uiManager != nullptr) {
        // Anchored positions are relative to the parent, so the way to the inventory icon is taken
        // as the difference of two world pivots and added to the start.
        target = _flyPrizeStartPoint +
                 (_uiManager->NavigationPanel().InventoryIcon().WorldPivot() - _flyPrize->WorldPivot());
    }
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::AnchorJump(*_flyPrize, target, 35, 1, 1.0f)->SetEase(Tween::Ease::InOutSine));
    sequence->Join(Tween::Scale(*_flyPrize, 0.0f, 1.0f));
    // Runs once the jump and the shrink, both one second long, are over.
    sequence->AppendCallback([this] {
        if (_gameManager != nullptr && _gameManager->GameState().SoundsIsOn) {
            _uiManager->Feedback().PlaySound(
                _gameManager->SoundData().GetBoule(_uiManager->Feedback().EffectRandom()));
        }
        _flyPrize->SetActive(false);
        if (_uiManager != nullptr) {
            _uiManager->NavigationPanel().InventoryButtonShake();
        }
    });
    _prize = sequence;
}

} // namespace Brannok::UI
