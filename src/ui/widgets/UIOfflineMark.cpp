/*
 * Shows a strip just under the top bar while the game plays offline. The constructor lays out the
 * box and its label, sets the first text and visibility, then leaves the rest to two events: a
 * language change rewrites the label, and the arrival of the trusted time hides the strip.
 */
#include "ui/widgets/UIOfflineMark.h"

#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 STRIP_SIZE{680, 44};
constexpr Engine::Color STRIP_COLOR{0.10f, 0.11f, 0.15f, 0.85f};
constexpr Engine::Color MARK_COLOR{0.98f, 0.78f, 0.25f, 1};
constexpr float GAP_BELOW_TOP_BAR = 6;

} // namespace

UIOfflineMark& UIOfflineMark::Add(UIManager& uiManager, GameManager& gameManager) {
    return uiManager.Add<UIOfflineMark>(uiManager, gameManager);
}

UIOfflineMark::UIOfflineMark(UIManager& uiManager, GameManager& gameManager)
    : Engine::Node(NAME), _uiManager(uiManager) {
    // Hung from the top edge, just under the top bar.
    AnchorMin = {0.5f, 1};
    AnchorMax = {0.5f, 1};
    Pivot = {0.5f, 1};
    Size = STRIP_SIZE;
    // The offset is measured down from the top edge to the strip's own top edge, hence the minus
    // sign.
    AnchoredPosition = {0, -(UIManager::TOP_BAR_HEIGHT + GAP_BELOW_TOP_BAR)};
    _strip = &UIBuilder::AddBox(*this, "Strip", {0, 0}, STRIP_SIZE, STRIP_COLOR);
    _strip->SetRaycastTarget(false);
    // The label is 656 by 36, which leaves 12 at each side and 4 above and below.
    _label = &UIBuilder::AddText(*this, "Text", "", {0, 0}, {STRIP_SIZE.x - 24, STRIP_SIZE.y - 8}, 22,
                                 MARK_COLOR, true);
    Translate();
    SetActive(gameManager.IsPlayingOffline());
    _subscriptions.Add(uiManager.GetLocalization().onLanguageChanged.Subscribe([this] { Translate(); }));
    _subscriptions.Add(
        gameManager.onTrustedTimeArrived.Subscribe([this](std::int64_t, std::int64_t) { SetActive(false); }));
}

void UIOfflineMark::Translate() {
    _label->SetText(_uiManager.GetLocalization().Translate(TEXT_KEY));
}

} // namespace Brannok::UI
