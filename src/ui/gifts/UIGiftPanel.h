#pragma once

#include "platform/engine/Event.h"
#include "progression/AdGift.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class AdsManager;
class ProgressionGame;
} // namespace Brannok

namespace Brannok::UI {

// The cave screen's ad gift: minerals or experience, scaled by the player level, taken by watching a
// rewarded ad to the end. Without an ad ready the take button is disabled and a note says so; declining
// or closing takes nothing.
class UIGiftPanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "GiftPanel";

    // Builds the hidden panel over the rules' view and the ads, which must outlive it.
    UIGiftPanel(ProgressionGame& game, AdsManager& ads);

    // Wires the buttons.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with a fresh offer.
    void Open() override;
    // Asks for a rewarded ad; the reward pays the offer and closes the panel.
    void TakeGift();
    // The ad was watched: closes and pays the offer (once).
    void OnGiftTaken();
    // Keeps the take button in step with the ads.
    void Update(float dt) override;

    // The offer shown.
    const AdGift::Offer& Offer() const { return _offer; }
    // The title with the amount.
    Engine::Text& Title() const { return *_title; }
    // The take button.
    Engine::Button& TakeButton() const { return *_takeButton; }
    // The decline button.
    Engine::Button& DeclineButton() const { return *_declineButton; }

private:
    ProgressionGame& _game;
    AdsManager& _ads;
    UIManager* _uiManager = nullptr;
    AdGift::Offer _offer;
    bool _paid = true;
    Engine::Text* _title = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _hint = nullptr;
    Engine::Text* _noAd = nullptr;
    Engine::Button* _takeButton = nullptr;
    Engine::Button* _declineButton = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
