/*
 * Runs a reveal as one tween sequence: the picture grows, rests, then swells while it fades, after
 * which OnRevealed launches the reward flight and shows the name line. One node serves every gift,
 * so PlayAnimation first resets the picture and the result box. Initialize has to come before a
 * reveal, because OnRevealed uses the UI manager without a check.
 */
#include "ui/gifts/Gift.h"

#include "content/ItemData.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/widgets/UIRewardFlights.h"

namespace Brannok::UI {

Gift::Gift() : Engine::Node("GiftReveal") {
    StretchToParent();
    _image = &Add<Engine::Image>("Image");
    _image->Size = {220, 220};
    _result = &UIBuilder::AddBox(*this, "Result", {0, -170}, {600, 84}, {0.05f, 0.06f, 0.09f, 0.92f});
    _resultText = &UIBuilder::AddText(*_result, "ResultText", "", {0, 0}, {580, 70}, 40, UIArt::GOLD, true);
    SetActive(false);
}

void Gift::Initialize(UIManager& uiManager) {
    _uiManager = &uiManager;
}

void Gift::PlayAnimation(Engine::SpritePtr giftSprite, const GiftOpening::Result& result) {
    // A reveal still running is stopped first, or its callbacks would show the old result or hide
    // the node during the new one.
    if (_sequence) {
        _sequence->Kill();
    }
    SetActive(true);
    _result->SetActive(false);
    _image->SetActive(true);
    _image->SetSprite(std::move(giftSprite));
    _image->SetColor({1, 1, 1, 1});
    _image->Scale = {0, 0};
    // The result comes after 0.15 + 0.2 + 0.1 = 0.45 s, since the fade is joined to the last
    // scale, and the node hides 1.6 s later.
    _sequence = Tween::NewSequence();
    _sequence->Append(Tween::Scale(*_image, 1.0f, 0.15f));
    _sequence->AppendInterval(0.2f);
    _sequence->Append(Tween::Scale(*_image, 1.1f, 0.1f));
    _sequence->Join(Tween::Fade(*_image, 0, 0.1f));
    // Captured by value, as the caller's result may be gone when the callback runs.
    _sequence->AppendCallback([this, result] { OnRevealed(result); });
    _sequence->AppendInterval(RESULT_TIME);
    _sequence->AppendCallback([this] { SetActive(false); });
    _sequence->SetLink(*this);
}

void Gift::OnRevealed(const GiftOpening::Result& result) {
    _image->SetActive(false);
    if (result.item == nullptr || result.count <= 0) {
        SetActive(false);
        return;
    }
    const Engine::Vec2 from = _image->WorldPivot();
    const bool minerals = result.item->ItemType == ItemType::Mineral;
    if (minerals) {
        UIRewardFlights::ToMoneyTab(*_uiManager, from, result.count);
    } else {
        UIRewardFlights::ToInventory(*_uiManager, UIArt::ItemIcon(*result.item), from, result.count);
    }
    const std::string name = Localization::Localization::Format(
        _uiManager->GetLocalization().Translate("Items/" + result.item->Id), result.customValue);
    _resultText->SetText("+" + Helpers::NumberToString::Convert(result.count) + " " + name);
    _result->SetActive(true);
}

} // namespace Brannok::UI
