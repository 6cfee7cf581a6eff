/*
 * Lets the player choose a cave on a horizontal strip and then take a number of items from one of
 * that cave's resource stacks. Arrows, cave buttons and swipes all end in SelectCave, which clamps
 * the index, moves the strip and refills a pool of reusable tabs. A pressed tab leads through the
 * count panel to the callback given to Open. Init has to run first, since it stores the managers
 * and builds the strip; OnShown then sets the number of reached caves that the clamping and the
 * scroll positions depend on.
 */
#include "ui/storage/UIResourceSelectionPanel.h"

#include <algorithm>
#include <cmath>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveTexts.h"
#include "ui/storage/UISelectResourceItemTab.h"
#include "ui/widgets/ShownNodes.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{680, 640};
// The window's place inside the storage panel: the lower half of the screen.
constexpr Engine::Vec2 EMBEDDED_POSITION{0, -300};
constexpr Engine::Vec2 STRIP_SIZE{480, 130};
// Distance between the centres of neighbouring cave buttons; with buttons 116 wide it leaves a gap
// of 14.
constexpr float CAVE_PITCH = 130;
constexpr float CAVE_BUTTON_SIZE = 116;
constexpr float UNSELECTED_CAVE_ALPHA = 0.4f;
constexpr int COLUMNS = 4;
constexpr float TAB_GAP = 10;
// Share of a scroll done per second: at 5 a scroll takes 0.2 seconds, however far it goes.
constexpr float SCROLL_SPEED = 5.0f;

} // namespace

UIResourceSelectionPanel::UIResourceSelectionPanel() : UIPanelBase("ResourceSelectionPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    UIBuilder::AddText(window, "Title", "", {0, 280}, {640, 50}, 34, UIArt::GOLD, true);
    _leftArrow = &UIBuilder::AddButton(window, "LeftArrow", "<", {-290, 175}, {70, 110}, UIArt::BUTTON_GREY);
    _rightArrow = &UIBuilder::AddButton(window, "RightArrow", ">", {290, 175}, {70, 110}, UIArt::BUTTON_GREY);
    _strip = &window.Add<Engine::ScrollView>("CaveStrip");
    _strip->Size = STRIP_SIZE;
    _strip->AnchoredPosition = {0, 175};
    _strip->SetVertical(false);
    _strip->SetHorizontal(true);
    _strip->Content().AnchorMax = {0, 1};
    _caveName = &UIBuilder::AddText(window, "CaveName", "", {0, 92}, {600, 40}, 28, UIArt::TEXT_LIGHT, true);
    _list = &window.Add<Engine::ScrollView>("Resources");
    // Room for four columns with three gaps and two rows with one gap; further rows are reached by
    // scrolling.
    _list->Size = {4 * UISelectResourceItemTab::TAB_SIZE.x + 3 * TAB_GAP,
                   2 * UISelectResourceItemTab::TAB_SIZE.y + TAB_GAP};
    _list->AnchoredPosition = {0, -112};
    _emptyText = &UIBuilder::AddText(window, "EmptyText", "", {0, -112}, {600, 120}, 28, UIArt::TEXT_MUTED);
    // The hint and the close button share this place at the bottom of the window; Open shows one
    // and hides the other.
    _hintText = &UIBuilder::AddText(window, "HintText", "", {0, -283}, {640, 40}, 24, UIArt::TEXT_MUTED);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "", {0, -283}, {220, 60}, UIArt::BUTTON_GREY);
}

UIResourceSelectionPanel::~UIResourceSelectionPanel() = default;

// Call it once: each call would append another set of cave buttons and subscribe the handlers
// again.
void UIResourceSelectionPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    static_cast<Engine::Text*>(Window().Find("Title"))
        ->SetText(texts.Translate("Inventory/choose_resources"));
    _emptyText->SetText(texts.Translate("Inventory/no_resources"));
    _hintText->SetText(texts.Translate("Inventory/storage_pick_hint"));
    static_cast<Engine::Text*>(_closeButton->Find("Text"))->SetText(texts.Translate("Info/close"));

    const auto& caves = gameManager.Caves();
    // Half a strip of free space, less half a pitch, stays on either side of the buttons, so the
    // first and the last cave can also be scrolled to the middle. Five caves give 350 + 650 = 1000
    // points.
    _strip->Content().Size = {STRIP_SIZE.x - CAVE_PITCH + CAVE_PITCH * static_cast<float>(caves.size()),
                              STRIP_SIZE.y};
    const float padding = (STRIP_SIZE.x - CAVE_PITCH) / 2;
    for (std::size_t i = 0; i < caves.size(); ++i) {
        auto& button = _strip->Content().Add<Engine::Button>("Cave" + std::to_string(i));
        button.AnchorMin = button.AnchorMax = {0, 0.5f};
        button.Size = {CAVE_BUTTON_SIZE, CAVE_BUTTON_SIZE};
        // The padding is (480 - 130) / 2 = 175, so the first button's centre lies at 175 + 65 =
        // 240, the middle of the 480-point strip.
        button.AnchoredPosition = {padding + CAVE_PITCH * (static_cast<float>(i) + 0.5f), 0};
        button.SetSprite(
            UIArt::RoundedRect(116, 116, 16, UIArt::PANEL, UIArt::INSET, UIArt::PANEL_BORDER, 3));
        auto& icon = button.Add<Engine::Image>("Icon");
        icon.Size = {92, 92};
        icon.SetSprite(CaveTexts::Icon(caves[i]));
        button.AddCanvasGroup();
        // Captured by value, so each button keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        _wires.Add(button.onClick.Subscribe([this, index] { SelectCave(index, true); }));
        _caveButtons.push_back(&button);
    }
    // The arrows may ask for an index beyond either end; SelectCave clamps it.
    _wires.Add(_leftArrow->onClick.Subscribe([this] { SelectCave(_selectedCave - 1, true); }));
    _wires.Add(_rightArrow->onClick.Subscribe([this] { SelectCave(_selectedCave + 1, true); }));
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

void UIResourceSelectionPanel::Open(OnItemTake onItemTake, bool isFullscreen,
                                    std::function<void()> onCloseRequested) {
    // Both callbacks are replaced on every opening. Leaving out onCloseRequested clears the
    // previous owner's, so that Close closes this panel itself again.
    _onItemTake = std::move(onItemTake);
    _isFullscreen = isFullscreen;
    _onCloseRequested = std::move(onCloseRequested);
    Window().AnchoredPosition = isFullscreen ? Engine::Vec2{0, 0} : EMBEDDED_POSITION;
    // Inside the storage panel the storage's own backdrop dims the screen and its buttons stay usable.
    Backdrop().SetActive(isFullscreen);
    _closeButton->SetActive(isFullscreen);
    _hintText->SetActive(!isFullscreen);
    Open();
    SelectCave(0, false);
    _strip->SetHorizontalNormalizedPosition(0);
}

void UIResourceSelectionPanel::Open() {
    UIPanelBase::Open();
    FadeTo(1, SHOW_FADE_TIME);
}

// With an owner's callback set, this only asks the owner to close. The owner must then call
// ClosePanel, because calling Close from the callback would come straight back here without end.
void UIResourceSelectionPanel::Close() {
    if (_onCloseRequested) {
        _onCloseRequested();
        return;
    }
    ClosePanel();
}

void UIResourceSelectionPanel::ClosePanel() {
    // The qualified call goes to the base class directly and so bypasses the redirection in Close.
    UIPanelBase::Close();
    FadeTo(0, HIDE_FADE_TIME);
}

void UIResourceSelectionPanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    const auto& states = _gameManager->GameState().PlayerState.CaveStates;
    _activeCaveCount = 0;
    for (std::size_t i = 0; i < _caveButtons.size(); ++i) {
        // States and buttons are matched by index. With five buttons and two states, only caves 0
        // and 1 count as reached.
        const bool reached = i < states.size();
        _caveButtons[i]->SetActive(reached && states[i].Level > 0);
        _activeCaveCount += reached ? 1 : 0;
    }
}

void UIResourceSelectionPanel::Update(float dt) {
    UIPanelBase::Update(dt);
    // Runs before the scroll step, so a swipe that ends in this frame starts moving the strip in
    // the same frame.
    FollowSwipe();
    if (!_scrolling) {
        return;
    }
    // Progress runs from 0 to 1 and is capped there, so a long frame can't carry the strip past
    // its target; reaching 1 ends the scroll.
    _scrollTime = std::min(1.0f, _scrollTime + SCROLL_SPEED * dt);
    _strip->SetHorizontalNormalizedPosition(_scrollFrom + (_scrollTo - _scrollFrom) * _scrollTime);
    _scrolling = _scrollTime < 1.0f;
}

// Turns a released drag of the strip into a cave choice. The start of the touch is remembered
// across frames, and with fewer than two reached caves there is nothing to choose.
void UIResourceSelectionPanel::FollowSwipe() {
    Engine::Runtime* runtime = GetRuntime();
    if (runtime == nullptr || _activeCaveCount < 2) {
        return;
    }
    const Engine::Input& input = runtime->GetInput();
    const Engine::TouchPhase phase = input.FirstTouchPhase();
    const Engine::Vec2 position = input.PointerPosition();
    if (phase == Engine::TouchPhase::Began) {
        _touchStart = position;
        // Where the touch begins decides whether it belongs to the strip; it may end outside and
        // still count.
        _touchInStrip = _strip->WorldRect().Contains(position);
    } else if (phase == Engine::TouchPhase::Ended && _touchInStrip) {
        _touchInStrip = false;
        const Engine::Vec2 moved = position - _touchStart;
        // A touch that moved 10 points or less is no swipe, which leaves taps to the cave buttons'
        // own click handlers.
        if (std::hypot(moved.x, moved.y) <= SWIPE_DISTANCE) {
            return;
        }
        // The nearest cave to where the strip was left; the later one wins a tie.
        const float at = _strip->HorizontalNormalizedPosition();
        int nearest = 0;
        for (int i = 1; i < _activeCaveCount; ++i) {
            // With five reached caves the positions are 0, 0.25, 0.5, 0.75 and 1. A strip left at
            // 0.375 is 0.125 away from caves 1 and 2, and the <= picks cave 2.
            if (std::abs(CavePosition(i) - at) <= std::abs(CavePosition(nearest) - at)) {
                nearest = i;
            }
        }
        SelectCave(nearest, true);
    }
}

// Spreads the reached caves evenly over the scroll range 0 to 1: three caves lie at 0, 0.5 and 1.
// A single cave, or none, gives 0 and avoids a division by zero.
float UIResourceSelectionPanel::CavePosition(int index) const {
    return _activeCaveCount > 1 ? static_cast<float>(index) / static_cast<float>(_activeCaveCount - 1) : 0.0f;
}

// The one place where the chosen cave changes. The animate flag also marks a choice made by the
// player: it adds the click sound, while opening the panel selects silently and jumps.
void UIResourceSelectionPanel::SelectCave(int index, bool animate) {
    if (_gameManager == nullptr) {
        return;
    }
    if (animate) {
        _uiManager->ButtonClickSound();
    }
    // The inner max keeps the upper bound at 0 when no cave is reached, since std::clamp needs a
    // bound that isn't below the lower one. With three reached caves, index 3 becomes 2 and -1
    // becomes 0.
    _selectedCave = std::clamp(index, 0, std::max(0, _activeCaveCount - 1));
    if (animate) {
        _scrolling = true;
        // Starts from where the strip is now, so a choice made during a scroll carries on without
        // a jump.
        _scrollFrom = _strip->HorizontalNormalizedPosition();
        _scrollTo = CavePosition(_selectedCave);
        _scrollTime = 0;
    } else {
        _scrolling = false;
        _strip->SetHorizontalNormalizedPosition(CavePosition(_selectedCave));
    }
    const auto& caves = _gameManager->Caves();
    // Stays null when no cave is defined at the index; the name is then blank and no stack is
    // listed.
    const CaveData* cave = static_cast<std::size_t>(_selectedCave) < caves.size()
                               ? &caves[static_cast<std::size_t>(_selectedCave)]
                               : nullptr;
    _caveName->SetText(cave != nullptr ? CaveTexts::Name(_uiManager->GetLocalization(), *cave) : "");
    // Tabs are reused rather than destroyed: all are hidden first, then as many as needed are
    // shown again from the front.
    for (UISelectResourceItemTab* tab : _tabs) {
        tab->SetActive(false);
    }
    std::size_t shown = 0;
    for (const ResourceItemState& stack : _gameManager->GameState().PlayerState.ResourceItems) {
        // Stacks whose resource is unknown or belongs to no cave are skipped. Empty stacks are
        // still listed, but their tabs can't be pressed.
        const ResourceItemData* resource = _gameManager->Content().FindResourceItem(stack.Id);
        if (cave == nullptr || resource == nullptr || resource->CaveData == nullptr ||
            resource->CaveData->Id != cave->Id) {
            continue;
        }
        UISelectResourceItemTab& tab = TabAt(shown++);
        tab.SetActive(true);
        tab.SetResource(stack.Id);
    }
    // Integer division rounded up, done before the cast: five stacks give (5 + 3) / 4 = 2 rows,
    // and none gives 0.
    const auto rows = static_cast<float>((shown + COLUMNS - 1) / COLUMNS);
    _list->Content().Size.y = rows * (UISelectResourceItemTab::TAB_SIZE.y + TAB_GAP);
    _list->SetVerticalNormalizedPosition(1);
    _emptyText->SetActive(shown == 0);
    for (std::size_t i = 0; i < _caveButtons.size(); ++i) {
        _caveButtons[i]->AddCanvasGroup().SetAlpha(
            static_cast<int>(i) == _selectedCave ? 1.0f : UNSELECTED_CAVE_ALPHA);
    }
}

// Returns the tab of a slot, first creating any missing up to it. A slot's place never changes:
// index 5 is column 1 of row 1. The managers must be set, which SelectCave checks before it gets
// here.
UISelectResourceItemTab& UIResourceSelectionPanel::TabAt(std::size_t index) {
    while (_tabs.size() <= index) {
        auto& tab =
            _list->Content().Add<UISelectResourceItemTab>("ResourceTab" + std::to_string(_tabs.size()));
        const std::size_t at = _tabs.size();
        tab.AnchorMin = tab.AnchorMax = {0, 1};
        tab.Pivot = {0, 1};
        tab.AnchoredPosition = {
            static_cast<float>(at % COLUMNS) * (UISelectResourceItemTab::TAB_SIZE.x + TAB_GAP),
            -static_cast<float>(at / COLUMNS) * (UISelectResourceItemTab::TAB_SIZE.y + TAB_GAP)};
        tab.Init(*_gameManager, *_uiManager,
                 [this](UISelectResourceItemTab& pressed) { OnTabPressed(pressed); });
        _tabs.push_back(&tab);
    }
    return *_tabs[index];
}

void UIResourceSelectionPanel::OnTabPressed(UISelectResourceItemTab& tab) {
    _uiManager->ButtonClickSound();
    // The id and position are copied because the tab may show another resource by the time the
    // count is confirmed.
    const std::string id = tab.ResourceId();
    const Engine::Vec2 position = tab.WorldPivot();
    _uiManager->OpenSelectCountPanel(1, tab.Count(), [this, id, position](int count) {
        const auto& stacks = _gameManager->GameState().PlayerState.ResourceItems;
        // The stack is looked up again on confirmation, as the player's stacks may have changed
        // meanwhile. Without a stack, a positive count or a callback, nothing is handed over.
        const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                        [&](const ResourceItemState& s) { return s.Id == id; });
        if (stack != stacks.end() && count > 0 && _onItemTake) {
            _onItemTake(*stack, count, position);
        }
    });
}

std::vector<UISelectResourceItemTab*> UIResourceSelectionPanel::ShownTabs() const {
    return ShownNodes::Of(_tabs);
}

} // namespace Brannok::UI
