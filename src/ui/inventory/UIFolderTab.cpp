/*
 * Builds a collapsible folder: a header button above a column of rows whose vertical scale is 1
 * when open and 0 when closed. Switch animates that scale and the arrow, while Layout turns the
 * current scale into the folder's height, so the folder grows and shrinks with the animation.
 * ApplyState sets the same end values at once, without motion.
 */
#include "ui/inventory/UIFolderTab.h"

#include "platform/engine/Button.h"
#include "platform/engine/LayoutGroup.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIFolderItemBase.h"

namespace Brannok::UI {

namespace {

Engine::SpritePtr ArrowSprite() {
    // Static, so all folders share one arrow picture.
    static const Engine::SpritePtr arrow =
        PixelCanvas::Deferred(48, 32, "folder_arrow", [](PixelCanvas& canvas) {
            canvas.FillPolygon({{4, 6}, {44, 6}, {24, 28}}, UIArt::TEXT_LIGHT);
        });
    return arrow;
}

} // namespace

UIFolderTab::UIFolderTab(std::string name, const std::string& title, float width)
    : Engine::Node(std::move(name)) {
    Size = {width, HEADER_HEIGHT};
    _header = &UIBuilder::AddButton(*this, "Header", "", {0, 0}, {width, HEADER_HEIGHT}, UIArt::BUTTON_GREY);
    _header->AnchorMin = _header->AnchorMax = {0.5f, 1};
    _header->Pivot = {0.5f, 1};
    _title = static_cast<Engine::Text*>(_header->Find("Text"));
    _title->SetText(title);
    _arrow = &_header->Add<Engine::Image>("Arrow");
    _arrow->AnchoredPosition = {width / 2 - 50, 0};
    _arrow->Size = {36, 24};
    _arrow->SetSprite(ArrowSprite());
    _content = &Add<Engine::LayoutGroup>("Content", Engine::LayoutGroup::Axis::Vertical);
    _content->AnchorMin = _content->AnchorMax = {0.5f, 1};
    // Pinned at its top edge, the content folds up towards the header instead of towards its own
    // middle.
    _content->Pivot = {0.5f, 1};
    _content->AnchoredPosition = {0, -HEADER_HEIGHT};
    _content->Size = {width, 0};
    _content->SetFitContent(true);
    _content->SetSpacing(8);
    _content->SetPadding({0, 0, 8, 8});
    ApplyState();
}

UIFolderTab::~UIFolderTab() = default;

void UIFolderTab::Init(UIManager& uiManager) {
    _uiManager = &uiManager;
    _click = _header->onClick.Subscribe([this] { Switch(); });
    _isOpened = false;
    ApplyState();
}

void UIFolderTab::Switch() {
    if (_uiManager != nullptr) {
        _uiManager->ButtonClickSound();
    }
    // The flag changes before the animation starts, so it holds the state being moved to.
    _isOpened = !_isOpened;
    const float scale = _isOpened ? 1.0f : 0.0f;
    // A scale of -1 mirrors the arrow while the folder is closed. The handles are kept so that
    // OnHidden can stop the motion.
    _arrowAnimation =
        Tween::ScaleY(*_arrow, _isOpened ? 1.0f : -1.0f, SWITCH_TIME)->SetEase(Tween::Ease::InOutSine);
    _contentAnimation = Tween::ScaleY(*_content, scale, SWITCH_TIME)->SetEase(Tween::Ease::InOutSine);
}

UIFolderItemBase& UIFolderTab::AddItem(std::unique_ptr<UIFolderItemBase> item) {
    // The reference is taken before the move empties the pointer. The content node then owns the
    // row, and _items only points to it.
    UIFolderItemBase& row = *item;
    row.SetFolder(this);
    _content->AddChild(std::move(item));
    _items.push_back(&row);
    return row;
}

void UIFolderTab::Layout() {
    // The content is laid out first because its fitted height is needed next: 200 high at half
    // scale adds 100 to the header.
    _content->Layout();
    Size.y = HEADER_HEIGHT + _content->Size.y * _content->Scale.y;
}

// Hiding in mid-animation ends it and jumps to the final state, so the folder is not left half
// open when shown again.
void UIFolderTab::OnHidden() {
    for (Tween::TweenHandle* animation : {&_arrowAnimation, &_contentAnimation}) {
        if (*animation) {
            (*animation)->Kill();
            animation->reset();
        }
    }
    ApplyState();
}

void UIFolderTab::ApplyState() {
    _arrow->Scale.y = _isOpened ? 1.0f : -1.0f;
    _content->Scale.y = _isOpened ? 1.0f : 0.0f;
}

} // namespace Brannok::UI
