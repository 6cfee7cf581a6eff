#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok {
struct ResourceItemState;
}

namespace Brannok::UI {

class UISelectResourceItemTab;

// The resource picker the storage and the recycler share: a strip of the reachable caves (arrows,
// swipes and taps choose one) over the player's resource stacks of the chosen cave. Pressing a stack
// asks for a count and hands stack, count and the tab's position to the caller. Full-screen (the
// recycler) it has a close button; inside the storage panel it fills the lower half and closing it
// closes the storage.
class UIResourceSelectionPanel : public UIPanelBase {
public:
    // What receives the choice: the stack, the count and the tab's canvas position.
    using OnItemTake = std::function<void(const ResourceItemState&, int, Engine::Vec2)>;
    // Seconds the panel fades in.
    static constexpr float SHOW_FADE_TIME = 0.25f;
    // Seconds the panel fades out.
    static constexpr float HIDE_FADE_TIME = 0.5f;
    // Distance in canvas points a touch must travel to count as a swipe of the strip.
    static constexpr float SWIPE_DISTANCE = 10.0f;

    // Builds the hidden panel.
    UIResourceSelectionPanel();
    ~UIResourceSelectionPanel() override;

    // Makes one strip button per cave definition and wires the arrows and the close button.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with the callback at the first cave. Not full-screen, onCloseRequested replaces closing
    // (the owner closes both panels).
    void Open(OnItemTake onItemTake, bool isFullscreen, std::function<void()> onCloseRequested = nullptr);
    // Opens as last set up, fading in over 0.25 s.
    void Open() override;
    // The player's close (Esc, the close button): the owner's close when it has one, else ClosePanel.
    void Close() override;
    // Plays the close animation, takes input away and fades out over 0.5 s.
    void ClosePanel();
    // Counts the reachable caves and shows their buttons.
    void OnShown() override;
    // Follows swipes of the strip and runs the strip's scroll.
    void Update(float dt) override;
    // Chooses a cave (clamped to the reachable ones) and lists its resource stacks.
    void SelectCave(int index, bool animate);

    // The index of the chosen cave.
    int SelectedCave() const { return _selectedCave; }
    // The caves the player has reached.
    int ActiveCaveCount() const { return _activeCaveCount; }
    // The strip button of a cave.
    Engine::Button& CaveButton(int index) const { return *_caveButtons[static_cast<std::size_t>(index)]; }
    // The left arrow.
    Engine::Button& LeftArrow() const { return *_leftArrow; }
    // The right arrow.
    Engine::Button& RightArrow() const { return *_rightArrow; }
    // The close button (shown full-screen only).
    Engine::Button& CloseButton() const { return *_closeButton; }
    // The resource tabs shown now, in list order.
    std::vector<UISelectResourceItemTab*> ShownTabs() const;
    // True while opened full-screen.
    bool IsFullscreen() const { return _isFullscreen; }

private:
    UISelectResourceItemTab& TabAt(std::size_t index);
    void OnTabPressed(UISelectResourceItemTab& tab);
    void FollowSwipe();
    float CavePosition(int index) const;

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::ScrollView* _strip = nullptr;
    Engine::ScrollView* _list = nullptr;
    Engine::Button* _leftArrow = nullptr;
    Engine::Button* _rightArrow = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Text* _caveName = nullptr;
    Engine::Text* _emptyText = nullptr;
    Engine::Text* _hintText = nullptr;
    std::vector<Engine::Button*> _caveButtons;
    std::vector<UISelectResourceItemTab*> _tabs;
    OnItemTake _onItemTake;
    std::function<void()> _onCloseRequested;
    bool _isFullscreen = true;
    int _activeCaveCount = 0;
    int _selectedCave = 0;
    bool _scrolling = false;
    float _scrollFrom = 0;
    float _scrollTo = 0;
    float _scrollTime = 0;
    bool _touchInStrip = false;
    Engine::Vec2 _touchStart{};
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
