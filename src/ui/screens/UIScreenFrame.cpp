/*
 * Builds a screen from a background, a banner across the top and an empty content node, and leaves
 * the title blank until Init translates its stored term.
 */
#include "ui/screens/UIScreenFrame.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/widgets/UIDiamondTextureBackground.h"

namespace Brannok::UI {

namespace {

constexpr float BANNER_HEIGHT = 96;

} // namespace

UIScreenFrame::UIScreenFrame(std::string name, std::string titleTerm)
    : UIScreenBase(std::move(name)), _titleTerm(std::move(titleTerm)) {
    Add<UIDiamondTextureBackground>("Background");
    auto& banner = Add<Engine::Image>("Banner");
    banner.AnchorMin = {0, 1};
    banner.AnchorMax = {1, 1};
    banner.Pivot = {0.5f, 1};
    banner.Size = {-40, BANNER_HEIGHT};
    banner.AnchoredPosition = {0, -12};
    banner.SetSprite(
        UIArt::RoundedRect(680, 96, 24, {0.27f, 0.31f, 0.42f, 1}, {0.18f, 0.2f, 0.28f, 1}, UIArt::GOLD, 3));
    _title = &UIBuilder::AddText(banner, "Title", "", {0, 0}, {600, 80}, 46, UIArt::GOLD, true);
    _title->StretchToParent();
    _content = &Add<Engine::Node>("Content");
    _content->StretchToParent();
    // The height is cut by 136 and the centre lowered by 54, so the area starts 68 + 54 = 122
    // below the top, 14 under the banner's lower edge at 108, and stops 14 above the bottom.
    _content->Size = {-40, -(BANNER_HEIGHT + 40)};
    _content->AnchoredPosition = {0, -(BANNER_HEIGHT + 12) / 2};
}

void UIScreenFrame::Init(GameManager&, UIManager& uiManager) {
    _title->SetText(uiManager.GetLocalization().Translate(_titleTerm));
}

} // namespace Brannok::UI
