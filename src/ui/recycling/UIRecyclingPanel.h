#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class AdsManager;
class Recycling;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;
class UIRecycleTypeSwitch;
class UIRecyclingSlot;

// The recycling page of the inventory: the recycler's slot, the unit in progress (bar and time left),
// the output switch, the income waiting to be collected, the collect button and the rewarded skip.
// While shown it recycles on the trusted clock every frame; when shown again it catches up on the time
// it was away, so no time is lost while the page is closed or the game is not running.
class UIRecyclingPanel : public UIElement {
public:
    // Builds the page over the recycler rules and the ads manager (both must outlive it).
    UIRecyclingPanel(Recycling& recycling, AdsManager& ads);
    ~UIRecyclingPanel() override;

    // Initialises the switch and the slot and wires the collect and skip buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens a new window of skips when due, catches up, refreshes and starts the page's tutorial.
    void OnShown() override;
    // Recycles the units whose time has come and moves the bar.
    void Update(float dt) override;
    // Shows the waiting income, the collect button and the skip button.
    void UpdateVisual();
    // "hh:mm:ss" without leading zero parts: 3725 s gives 01:02:05, 65 s 01:05, 5 s 05.
    static std::string SecondsToTimeString(float allSeconds);

    // The slot.
    UIRecyclingSlot& Slot() const { return *_slot; }
    // The output switch.
    UIRecycleTypeSwitch& TypeSwitch() const { return *_typeSwitch; }
    // The collect button.
    UIDisabledButtonAlpha& CollectButton() const { return *_collectButton; }
    // The rewarded skip button.
    Engine::Button& WatchAdButton() const { return *_watchAdButton; }
    // The bar of the unit in progress.
    Engine::Image& ProgressFill() const { return *_progressFill; }
    // The time-left text.
    Engine::Text& TimeLeftText() const { return *_timeLeftText; }
    // The waiting minerals' text.
    Engine::Text& MineralsText() const { return *_mineralsText; }
    // The waiting experience's text.
    Engine::Text& ExperienceText() const { return *_experienceText; }

private:
    void ShowBatch();
    void ShowProgress();
    void UpdateWatchAdsButtonText();
    void OnRewarded();

    Recycling& _recycling;
    AdsManager& _ads;
    UIManager* _uiManager = nullptr;
    UIRecyclingSlot* _slot = nullptr;
    UIRecycleTypeSwitch* _typeSwitch = nullptr;
    UIDisabledButtonAlpha* _collectButton = nullptr;
    Engine::Button* _watchAdButton = nullptr;
    Engine::Text* _watchAdText = nullptr;
    Engine::Image* _progressFill = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _perUnitText = nullptr;
    Engine::Text* _timeLeftText = nullptr;
    Engine::Node* _mineralsIncome = nullptr;
    Engine::Node* _experienceIncome = nullptr;
    Engine::Text* _mineralsText = nullptr;
    Engine::Text* _experienceText = nullptr;
    Engine::Text* _experienceLabel = nullptr;
    Engine::Text* _mineralsLabel = nullptr;
    Engine::Text* _nothingText = nullptr;
    double _lastProgress = -1;
    float _sinceTick = 0;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
