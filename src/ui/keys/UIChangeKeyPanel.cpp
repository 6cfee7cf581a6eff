/*
 * Builds the key exchange window from the offers in the game content. Nothing but the base panel
 * exists until Init runs; it sizes the window, creates the texts and close button, then adds one
 * tab per offer. Each tab handles its own exchange, so the panel itself only deals with layout and
 * closing.
 */
#include "ui/keys/UIChangeKeyPanel.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/keys/UIChangeKeyTab.h"

namespace Brannok::UI {

namespace {

constexpr float ROW = UIChangeKeyTab::SIZE.y + 14;
constexpr float HEADER = 170;
constexpr float WIDTH = 660;

} // namespace

UIChangeKeyPanel::UIChangeKeyPanel() : UIPanelBase(NAME) {}

UIChangeKeyPanel::~UIChangeKeyPanel() = default;

void UIChangeKeyPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _uiManager = &uiManager;
    // The window fits the offers of the content.
    const auto& offers = gameManager.Content().Scene().KeyExchangeOffers;
    // With three offers and a ROW of 120 + 14 = 134, the height is 170 + 402 + 30 = 602 and top is
    // 301. The first tab is then centred at 301 - 170 - 67 = 64 and the next at -70.
    const float height = HEADER + ROW * static_cast<float>(offers.size()) + 30;
    Engine::Node& window = BuildWindow({WIDTH, height});
    const float top = height / 2;
    const Localization::Localization& texts = uiManager.GetLocalization();
    _title = &UIBuilder::AddText(window, "Title", texts.Translate("Keys/change_key_title"), {0, top - 58},
                                 {440, 60}, 44, UIArt::GOLD, true);
    _hint = &UIBuilder::AddText(window, "Hint", texts.Translate("Keys/change_key_hint"), {0, top - 125},
                                {WIDTH - 60, 50}, 28, UIArt::TEXT_MUTED);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WIDTH / 2 - 60, top - 55}, {70, 70},
                                         UIArt::BUTTON_RED);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        auto& tab = window.Add<UIChangeKeyTab>(static_cast<int>(i));
        tab.AnchoredPosition = {0, top - HEADER - ROW * (static_cast<float>(i) + 0.5f)};
        tab.Init(gameManager, uiManager, offers[i]);
        _tabs.push_back(&tab);
    }
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    // A click beside the window closes it without the click sound that the X button plays.
    _wires.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
}

} // namespace Brannok::UI
