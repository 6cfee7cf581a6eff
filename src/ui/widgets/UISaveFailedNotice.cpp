#include "ui/widgets/UISaveFailedNotice.h"

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr const char* CLOSE_KEY = "Info/close";
constexpr Engine::Vec2 SIZE{680, 250};
constexpr Engine::Vec2 BUTTON_SIZE{200, 70};
constexpr float FONT_SIZE = 28;
constexpr Engine::Color BACKGROUND{0.45f, 0.12f, 0.12f, 1};

} // namespace

UISaveFailedNotice& UISaveFailedNotice::Add(UIManager& uiManager, GameManager& gameManager) {
    auto& notice = uiManager.Add<UISaveFailedNotice>();
    // Above the pop-up panels (same layer order, added later), below the tutorials and the launch cover.
    notice.SortingOrder = UIManager::OVERLAY_ORDER + UIManager::FLYING_ITEM_LAYERS + 1;
    notice.Bind(gameManager, uiManager.GetLocalization());
    return notice;
}

UISaveFailedNotice::UISaveFailedNotice() : Engine::Node(NAME) {
    AnchorMin = AnchorMax = {0.5f, 1};
    Pivot = {0.5f, 1};
    Size = SIZE;
    AnchoredPosition = {0, -(UIManager::TOP_BAR_HEIGHT + 10)};
    auto& background = UIBuilder::AddBox(*this, "Background", {0, 0}, SIZE, BACKGROUND);
    background.SetRaycastTarget(true); // taps on the banner do not reach what lies below
    _message = &UIBuilder::AddText(*this, "Message", "", {0, 40}, {SIZE.x - 40, SIZE.y - BUTTON_SIZE.y - 30},
                                   FONT_SIZE);
    _closeButton = &UIBuilder::AddButton(*this, "CloseButton", "", {SIZE.x / 2 - BUTTON_SIZE.x / 2 - 20, -80},
                                         BUTTON_SIZE, UIArt::BUTTON_GREY);
    _closeLabel = static_cast<Engine::Text*>(_closeButton->Find("Text"));
    _closed = _closeButton->onClick.Subscribe([this] { SetActive(false); });
    SetActive(false);
}

void UISaveFailedNotice::Bind(GameManager& gameManager, const Localization::Localization& localization) {
    _localization = &localization;
    _saveFailed = gameManager.onSaveFailed.Subscribe([this](const std::string& reason) { Tell(reason); });
    if (!gameManager.SaveFailure().empty()) {
        Tell(gameManager.SaveFailure());
    }
}

void UISaveFailedNotice::Tell(const std::string& reason) {
    if (_told) {
        return;
    }
    _told = true;
    _saveFailed.Reset();
    const std::string message =
        Localization::Localization::Format(_localization->Translate(MESSAGE_KEY), reason);
    _message->SetText(UIInfoPanel::ExpandLineBreaks(message));
    _closeLabel->SetText(_localization->Translate(CLOSE_KEY));
    SetActive(true);
}

} // namespace Brannok::UI
