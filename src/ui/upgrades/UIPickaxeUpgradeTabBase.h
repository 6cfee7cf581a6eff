#pragma once

#include <functional>
#include <string>

#include "mining/PickaxeTrack.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// One upgrade card of the upgrades screen: a pickaxe track's level, the price of its next level and
// the button that buys it. The button is pressable only while the player can pay and the track is not
// full; buying takes the money, raises the level through the pickaxe and lets the screen celebrate.
// Subclasses choose the track and its level notification; the purchase itself is PickaxeUpgrades'.
class UIPickaxeUpgradeTabBase : public Engine::Node {
public:
    // The term shown instead of a price once the track is full.
    static constexpr const char* MAX_LEVEL_KEY = "Upgrades/max";
    // Size of a card on the screen.
    static constexpr Engine::Vec2 TAB_SIZE{320, 400};

    // Builds the card with its title term and icon; prices come from the designer table at Init.
    UIPickaxeUpgradeTabBase(std::string name, std::string titleKey, Engine::SpritePtr icon);
    ~UIPickaxeUpgradeTabBase() override;

    // Keeps the references, wires the button to Upgrade and follows the track's
    // level notification; onUpgrade is the screen's feedback.
    void Init(GameManager& gameManager, UIManager& uiManager, std::function<void()> onUpgrade);
    // Shows the level, computes the next level's price and the button state.
    void UpdateStats();
    // Enables the button exactly when the money pays the price and the track is not full.
    void OnMoneyChanged(int money);
    // Buys one level when allowed (button sound, feedback, then PickaxeUpgrades::Buy: analytics, payment,
    // level, in that order).
    void Upgrade();
    // Listens to the money while shown and refreshes the price.
    void OnShown() override;
    // Stops listening to the money.
    void OnHidden() override;

    // The track's current level.
    int Level() const;
    // The price last computed by UpdateStats.
    int CurrentPrice() const { return _currentPrice; }
    // True when the level has reached the table's maximum.
    bool IsMaxLevel() const;
    // The price text.
    Engine::Text& PriceText() const { return *_priceText; }
    // The level text.
    Engine::Text& LevelText() const { return *_levelText; }
    // The buy button.
    UIDisabledButtonAlpha& UpgradeButton() const { return *_upgradeBtn; }

protected:
    // The track the card buys.
    virtual PickaxeTrack Track() const = 0;
    // The track's notification of a changed level.
    virtual Engine::Event<>& LevelChanged() const = 0;
    // The game manager given to Init.
    GameManager& Game() const { return *_gameManager; }

private:
    // Builds the card's background, icon, title, level and price texts and the button.
    void Build(Engine::SpritePtr icon);
    // Shows "MAX" and disables the button.
    void ShowMaxLevel();

    std::string _titleKey;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::function<void()> _onUpgrade;
    Engine::Text* _titleText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _priceText = nullptr;
    UIDisabledButtonAlpha* _upgradeBtn = nullptr;
    int _currentPrice = 0;
    Engine::Subscription _click;
    Engine::Subscription _levelChanged;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
