#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tweener.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class Storage;
struct ResourceItemState;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;
class UIResourceSelectionPanel;

// The storage: its picture, level and rate (stored experience per second over the capacity), the
// upgrade price and button, and under it the resource selection panel. Each resource chosen there is
// placed (only as many units as fill the storage) and flies into the picture as cubes. While a
// placement runs the panel cannot be closed.
class UIStoragePanel : public UIPanelBase {
public:
    // Seconds the panel fades in and out.
    static constexpr float FADE_TIME = 0.3f;
    // Most cubes one placement sends.
    static constexpr int MAX_CUBES = 25;

    // Builds the hidden panel over the storage rules (which must outlive it).
    explicit UIStoragePanel(Storage& storage);

    // Wires the buttons and follows storage upgrades.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Activates the panel and fades it in over 0.3 s.
    void Open() override;
    // The exit: ignored while placing, else closes the resource selection and fades out over 0.3 s.
    void Close() override;
    // Completes a running squash, opens the resource selection under the storage and refreshes.
    void OnShown() override;
    // Stops following the money.
    void OnHidden() override;
    // Shows level, rate, price and the upgrade button's state.
    void UpdateVisual();
    // Starts placing the chosen units (the placing sequence).
    void OnResourceItemTake(const ResourceItemState& stack, int count, Engine::Vec2 position);
    // Squashes the storage picture once (a cube arrived).
    void PlayStorageAnimation();

    // True while a placement runs.
    bool IsPlacingItems() const { return _placingItems > 0; }
    // The upgrade button.
    UIDisabledButtonAlpha& UpgradeButton() const { return *_upgradeButton; }
    // The exit button.
    Engine::Button& ExitButton() const { return *_exitButton; }
    // The "Level N" text.
    Engine::Text& LevelText() const { return *_levelText; }
    // The "rate/capacity exp/s" text.
    Engine::Text& RateText() const { return *_rateText; }
    // The "money/price" text.
    Engine::Text& PriceText() const { return *_priceText; }
    // The group of the price and the upgrade button (hidden at the maximum level).
    Engine::Node& UpgradeTabs() const { return *_upgradeTabs; }
    // The storage picture the cubes fly to.
    Engine::Image& StorageObject() const { return *_storageObj; }

private:
    Engine::Task PlaceItems(std::string resourceId, int count, Engine::Vec2 from);
    void FlyCube(const std::string& resourceId, Engine::Vec2 from);

    Storage& _storage;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    UIResourceSelectionPanel* _selection = nullptr;
    Engine::Button* _exitButton = nullptr;
    UIDisabledButtonAlpha* _upgradeButton = nullptr;
    Engine::Node* _upgradeTabs = nullptr;
    Engine::Image* _storageObj = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _rateText = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Text* _maxLevelText = nullptr;
    Engine::Color _defaultTextColor;
    Engine::Color _warningTextColor;
    // Placements running now (a choice made during one starts another).
    int _placingItems = 0;
    Tween::TweenHandle _squash;
    Engine::SubscriptionBag _wires;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
