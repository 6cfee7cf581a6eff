/*
 * Shows the state of the geode rules and passes taps on to them; damage, health and drops are all
 * kept by those rules, not by the page. The constructor builds the nodes with empty texts, and
 * Init fills in the fixed ones and connects the slot and the button. A tap goes through DoDamage,
 * which shakes the icon, asks the rules for the result, emits pieces, presents a drop if the geode
 * broke and finally refreshes. Refresh is the single place where the icon, tap count and slot are
 * brought in line with the rules.
 */
#include "ui/geodes/UIGeodeBreakPanel.h"

#include <algorithm>

#include "content/GeodeItemData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/GeodeBreaking.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/effects/UIFeedback.h"
#include "ui/geodes/UIGeodeBreakSlot.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/widgets/ResourceCubes.h"

namespace Brannok::UI {

namespace {

// Most cubes one broken geode sends.
constexpr int MAX_CUBES = 25;
// The flying-items layer of geode drops.
constexpr int DROP_LAYER = 3;
// Chips a tap knocks off, and pieces a broken geode bursts into.
constexpr int DAMAGE_CHIPS = 6;
constexpr int BREAK_PIECES = 24;

// An emitter of geode pieces of a size.
Engine::ParticleEmitter& AddPieces(Engine::Node& parent, const std::string& name, float size, float speed) {
    auto& emitter = parent.Add<Engine::ParticleEmitter>(name);
    Engine::ParticleEmitter::Settings pieces = emitter.GetSettings();
    pieces.size = size;
    // Pieces shrink to two fifths of their size as they fade: the chips go from 28 to 11.2 and the
    // burst from 44 to 17.6. Speeds range from half the given value up to all of it, so 210 to 420
    // for the chips.
    pieces.endSize = size * 0.4f;
    pieces.minSpeed = speed * 0.5f;
    pieces.maxSpeed = speed;
    pieces.lifetime = 0.7f;
    pieces.color = {1, 1, 1, 1};
    pieces.endColor = {1, 1, 1, 0};
    emitter.SetSettings(pieces);
    return emitter;
}

} // namespace

UIGeodeBreakPanel::UIGeodeBreakPanel(GeodeBreaking& geodes) : UIElement("GeodeBreakPanel"), _geodes(geodes) {
    StretchToParent();
    auto& content = Add<Engine::Node>("Content");
    content.AnchorMin = content.AnchorMax = {0.5f, 1};
    content.Pivot = {0.5f, 1};
    content.Size = {680, 820};
    UIBuilder::AddText(content, "HintText", "", {0, 360}, {660, 70}, 24, UIArt::TEXT_MUTED);
    _activeButton = &content.Add<Engine::Button>("ActiveGeode");
    _activeButton->Size = {320, 320};
    _activeButton->AnchoredPosition = {0, 150};
    _activeButton->SetSprite(UIArt::Circle(320, UIArt::INSET, UIArt::PANEL_BORDER, 4));
    _activeIcon = &_activeButton->Add<Engine::Image>("Icon");
    _activeIcon->Size = {250, 250};
    // Both emitters are children of the button, so the pieces come from the geode itself. They
    // have no sprite yet; Refresh gives them one when there is an active geode.
    _damageParticles = &AddPieces(*_activeButton, "DamageParticles", 28, 420);
    _breakParticles = &AddPieces(*_activeButton, "BreakParticles", 44, 700);
    _noGeodeText = &UIBuilder::AddText(*_activeButton, "NoGeodeText", "", {0, 0}, {260, 100}, 28,
                                       UIArt::TEXT_MUTED, true);
    _tapsText =
        &UIBuilder::AddText(content, "TapsText", "", {0, -40}, {600, 44}, 32, UIArt::TEXT_LIGHT, true);
    _dropText = &UIBuilder::AddText(content, "DropText", "", {0, -90}, {640, 44}, 30, UIArt::GOLD, true);
    _slot = &content.Add<UIGeodeBreakSlot>();
    _slot->AnchoredPosition = {0, -235};
    UIBuilder::AddText(content, "SlotLabel", "", {0, -345}, {400, 36}, 24, UIArt::TEXT_MUTED);
}

void UIGeodeBreakPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    const Localization::Localization& texts = uiManager.GetLocalization();
    // These two texts have no member pointer and are found by the names the constructor gave them.
    // The result is used unchecked, so renaming a node there means changing the path here too.
    static_cast<Engine::Text*>(Find("Content/HintText"))->SetText(texts.Translate("Inventory/geode_hint"));
    static_cast<Engine::Text*>(Find("Content/SlotLabel"))->SetText(texts.Translate("Inventory/geode_slot"));
    _noGeodeText->SetText(texts.Translate("Inventory/no_geode"));
    // The slot gets Refresh as its callback, so that a change made there can update the active
    // geode shown above it.
    _slot->Init(uiManager, _geodes, [this] { Refresh(); });
    _wires.Add(_activeButton->onClick.Subscribe([this] { DoDamage(); }));
    Refresh();
}

void UIGeodeBreakPanel::OnShown() {
    // The page can be shown before Init, when there are no texts to translate and no tutorial to
    // start.
    if (_uiManager == nullptr) {
        return;
    }
    // Damage is reset before the refresh so that the counter shows the cleared taps. The drop text
    // is emptied here because Refresh leaves it alone.
    _geodes.ResetDamage();
    _dropText->SetText("");
    Refresh();
    EconomyTutorials::TryStart(*_uiManager, EconomyTutorials::GEODE, *_slot);
}

void UIGeodeBreakPanel::Refresh() {
    if (_uiManager == nullptr) {
        return;
    }
    const GeodeItemData* geode = _geodes.ActiveGeode();
    // The icon with its tap count and the "no geode" text are alternatives: exactly one of the two
    // sides is active.
    _activeIcon->SetActive(geode != nullptr);
    _noGeodeText->SetActive(geode == nullptr);
    _tapsText->SetActive(geode != nullptr);
    if (geode != nullptr) {
        _activeIcon->SetSprite(UIArt::ItemIcon(*geode));
        // The pieces are bits of the geode being broken.
        _damageParticles->SetSprite(UIArt::ItemIcon(*geode));
        _breakParticles->SetSprite(UIArt::ItemIcon(*geode));
        // A geode with health 5 that has taken 2 damage fills the term with 2 and 5.
        _tapsText->SetText(Localization::Localization::Format(
            _uiManager->GetLocalization().Translate("Inventory/geode_taps"), _geodes.Damage(),
            geode->Health));
    }
    _slot->Refresh();
}

void UIGeodeBreakPanel::DoDamage() {
    // The button stays tappable with no geode loaded, so such taps end here before anything
    // shakes.
    if (_geodes.ActiveGeode() == nullptr) {
        return;
    }
    // Quick taps can overlap. The running shake is completed and the icon put back at its centre,
    // or the next shake would take a shifted position as its rest and the icon would drift.
    if (_shake) {
        _shake->Complete();
    }
    _activeIcon->AnchoredPosition = {0, 0};
    _shake = Tween::ShakePosition(*_activeIcon, 0.2f, MotionSettings::ShakeStrength(15), 15, 90);
    // The emitters still carry the picture set by the last Refresh, which is the geode just
    // tapped. Refresh therefore comes after the pieces are emitted, since breaking a geode can
    // change which one is active.
    if (_geodes.DoDamage() == GeodeBreaking::TapResult::Broken) {
        _breakParticles->Emit(BREAK_PIECES);
        ShowDrop();
        FlyDrop();
    } else {
        _damageParticles->Emit(DAMAGE_CHIPS);
    }
    Refresh();
}

void UIGeodeBreakPanel::ShowDrop() {
    const GeodeBreaking::Drop& drop = _geodes.LastDrop();
    const Localization::Localization& texts = _uiManager->GetLocalization();
    // A broken geode may give nothing. That case gets its own text here, and FlyDrop makes the
    // same check and sends nothing.
    if (drop.Item == nullptr || drop.Amount <= 0) {
        _dropText->SetText(texts.Translate("Inventory/geode_empty"));
        return;
    }
    // Minerals are named by a shared term, other items by the term of their own id.
    const std::string name = drop.Item->ItemType == ItemType::Mineral
                                 ? texts.Translate("OfflineIncome/minerals")
                                 : texts.Translate("Items/" + drop.Item->Id);
    _dropText->SetText("+" + Helpers::NumberToString::Convert(drop.Amount) + " " + name);
}

void UIGeodeBreakPanel::FlyDrop() {
    const GeodeBreaking::Drop& drop = _geodes.LastDrop();
    if (drop.Item == nullptr || drop.Amount <= 0) {
        return;
    }
    UIFeedback& feedback = _uiManager->Feedback();
    const Engine::Vec2 from = _activeButton->WorldPivot();
    if (drop.Item->ItemType == ItemType::Mineral) {
        // If the money tab is missing or of another type, no gem flies, but the drop text has
        // already been set.
        if (auto* tab = dynamic_cast<UIMoneyTab*>(_uiManager->MoneyTab())) {
            // The whole amount rides on one gem, unlike the items below, which send a cube per
            // unit. The callback keeps the tab's pointer, so the tab must still exist when the gem
            // lands.
            feedback.FlyGem(from, tab->IconRectTransform().WorldPivot(), drop.Amount, DROP_LAYER,
                            [tab] { tab->ShakeIcon(); });
        }
        return;
    }
    UINavigationPanel& bar = _uiManager->NavigationPanel();
    const Engine::Color color = ResourceCubes::ColorOf(*_gameManager, drop.Item->Id);
    // One cube per unit up to the cap: a drop of 7 sends 7 cubes and a drop of 40 sends 25, while
    // the text still shows 40. Results are ignored, so a pool that runs out just means fewer
    // cubes.
    for (int i = 0; i < std::min(drop.Amount, MAX_CUBES); ++i) {
        // Every cube that lands shakes the inventory button. The navigation bar is captured by
        // reference and has to outlive the flights.
        feedback.FlyCube(color, from, bar.InventoryIcon().WorldPivot(),
                         _uiManager->GetFlyingItemsParent(DROP_LAYER),
                         [&bar] { bar.InventoryButtonShake(); });
    }
}

} // namespace Brannok::UI
