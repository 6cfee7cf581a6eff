/*
 * Draws an offer on each opening, shows its kind and amount, and pays it once the ads report a
 * reward. TakeGift only asks for the ad; OnGiftTaken does the paying, guarded by a flag that Open
 * clears. Init must run before Open, which reads the translations through the UI manager.
 */
#include "ui/gifts/UIGiftPanel.h"

#include <utility>

#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "services/AdsManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIPanelClose.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 720};

} // namespace

UIGiftPanel::UIGiftPanel(ProgressionGame& game, AdsManager& ads) : UIPanelBase(NAME), _game(game), _ads(ads) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {250, 305}, {70, 70}, UIArt::BUTTON_RED);
    _title = &UIBuilder::AddText(window, "Title", "", {0, 230}, {520, 110}, 42, UIArt::GOLD, true);
    _icon = &window.Add<Engine::Image>("Icon");
    _icon->Size = {150, 150};
    _icon->AnchoredPosition = {0, 70};
    _hint = &UIBuilder::AddText(window, "Hint", "", {0, -60}, {540, 80}, 28, UIArt::TEXT_LIGHT);
    _noAd = &UIBuilder::AddText(window, "NoAd", "", {0, -120}, {540, 40}, 24, UIArt::TEXT_MUTED);
    _takeButton =
        &UIBuilder::AddButton(window, "TakeButton", "", {-140, -250}, {250, 96}, UIArt::BUTTON_GREEN);
    _declineButton =
        &UIBuilder::AddButton(window, "DeclineButton", "", {140, -250}, {250, 96}, UIArt::BUTTON_GREY);
}

void UIGiftPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _hint->SetText(localization.Translate("Gift/watch"));
    _noAd->SetText(localization.Translate("Gift/no_ad"));
    // The caption is the button's child named "Text"; the result of Find is cast and used
    // unchecked, so that name has to match.
    static_cast<Engine::Text*>(_takeButton->Find("Text"))->SetText(localization.Translate("Gift/take"));
    static_cast<Engine::Text*>(_declineButton->Find("Text"))->SetText(localization.Translate("Gift/decline"));
    // Dropping the old subscriptions first keeps a repeated Init from handling each click twice.
    _clicks.Clear();
    _clicks.Add(_takeButton->onClick.Subscribe([this] { TakeGift(); }));
    for (Engine::Button* button : {_declineButton, _closeButton}) {
        _clicks.Add(UIPanelClose::OnClick(*button, *this, uiManager));
    }
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

void UIGiftPanel::Open() {
    UIPanelBase::Open();
    // The offer is stored once and the same object is paid later, so the title shows exactly what
    // the player gets.
    _offer = AdGift::Draw(_game);
    _paid = false;
    // Any type other than Minerals is presented as experience.
    const bool minerals = _offer.type == GiftType::Minerals;
    const Localization::Localization& localization = _uiManager->GetLocalization();
    _title->SetText(Localization::Localization::Format(
        localization.Translate(minerals ? "Gift/Minerals" : "Gift/Experience"),
        Helpers::NumberToString::Convert(_offer.reward)));
    _icon->SetSprite(minerals ? UIArt::MoneyIcon() : UIArt::ExperienceIcon());
}

void UIGiftPanel::TakeGift() {
    _uiManager->ButtonClickSound();
    _ads.ShowRewarded([this] { OnGiftTaken(); });
}

void UIGiftPanel::OnGiftTaken() {
    // The flag is set before anything else happens, so a repeated callback, even one arriving
    // during Close or Pay, stops here. It also starts as true, so nothing can be paid before the
    // first Open.
    if (std::exchange(_paid, true)) {
        return;
    }
    Close();
    AdGift::Pay(_game, _offer);
}

void UIGiftPanel::Update(float dt) {
    UIPanelBase::Update(dt);
    // Asked on each update because an ad can become ready, or stop being ready, while the panel is
    // open.
    const bool ready = _ads.RewardedAdReady();
    _takeButton->SetInteractable(ready);
    _noAd->SetActive(!ready);
}

} // namespace Brannok::UI
