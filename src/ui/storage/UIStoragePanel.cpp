/*
 * Runs the storage window: it shows level, rate and upgrade price, and turns a resource choice
 * into stored units plus a cube animation. The constructor builds the nodes with blank texts, and
 * Init fills the fixed ones and wires the buttons, so Init must run before the panel can show
 * anything useful. Showing the panel opens the resource selection, whose choice comes back through
 * OnResourceItemTake to the PlaceItems coroutine. Each cube that lands squashes the crate. The
 * count of running placements is shared state: while it is above zero, Close does nothing.
 */
#include "ui/storage/UIStoragePanel.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/Storage.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/effects/UIFeedback.h"
#include "ui/storage/UIResourceSelectionPanel.h"
#include "ui/widgets/ResourceCubes.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{680, 470};
constexpr Engine::Vec2 WINDOW_POSITION{0, 300};
constexpr float SQUASH_SCALE = 1.15f;
constexpr float SQUASH_TIME = 0.05f;

// The storage picture: a banded wooden crate.
Engine::SpritePtr StorageSprite() {
    // Built on the first call and shared by later ones, since a function-local static is
    // initialised once.
    static const Engine::SpritePtr sprite =
        PixelCanvas::Deferred(200, 200, "storage_crate", [](PixelCanvas& canvas) {
            canvas.FillRoundedRect(14, 40, 186, 190, 16, {0.62f, 0.42f, 0.22f, 1}, {0.42f, 0.27f, 0.13f, 1});
            // The lid is drawn after the body and covers its top. It spans x 6 to 194 against the
            // body's 14 to 186, so it overhangs by 8 on each side.
            canvas.FillRoundedRect(6, 22, 194, 64, 12, {0.72f, 0.50f, 0.27f, 1}, {0.50f, 0.33f, 0.16f, 1});
            for (float x : {40.0f, 148.0f}) {
                canvas.FillRoundedRect(x, 22, x + 14, 190, 4, {0.55f, 0.58f, 0.64f, 1},
                                       {0.36f, 0.38f, 0.44f, 1});
            }
            canvas.FillRoundedRect(84, 52, 116, 92, 6, UIArt::GOLD, {0.78f, 0.55f, 0.12f, 1});
        });
    return sprite;
}

} // namespace

// Texts start empty because the localization only arrives with Init. Init finds "Title" and
// "HintText" by these node names, so a rename here must be repeated there.
UIStoragePanel::UIStoragePanel(Storage& storage) : UIPanelBase("StoragePanel"), _storage(storage) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE, WINDOW_POSITION);
    UIBuilder::AddText(window, "Title", "", {-80, 192}, {460, 56}, 38, UIArt::GOLD, true);
    _exitButton = &UIBuilder::AddButton(window, "ExitButton", "", {250, 192}, {140, 60}, UIArt::BUTTON_GREY);
    _storageObj = &window.Add<Engine::Image>("StorageObject");
    _storageObj->Size = {190, 190};
    _storageObj->AnchoredPosition = {-200, 10};
    _storageObj->SetSprite(StorageSprite());
    auto& star = _storageObj->Add<Engine::Image>("Icon");
    star.Size = {70, 70};
    star.AnchoredPosition = {0, -20};
    star.SetSprite(UIArt::ExperienceIcon());
    _levelText =
        &UIBuilder::AddText(window, "LevelText", "", {110, 105}, {400, 50}, 34, UIArt::TEXT_LIGHT, true);
    _rateText = &UIBuilder::AddText(window, "RateText", "", {110, 50}, {400, 46}, 30, UIArt::GOLD, true);
    // Coin, price and button share one parent so that UpdateVisual can hide them with a single
    // SetActive. The maximum-level text sits at the same position, and only one of the two is
    // active after a refresh.
    _upgradeTabs = &window.Add<Engine::Node>("UpgradeTabs");
    _upgradeTabs->Size = {400, 200};
    _upgradeTabs->AnchoredPosition = {110, -80};
    auto& coin = _upgradeTabs->Add<Engine::Image>("MoneyIcon");
    coin.Size = {44, 44};
    coin.AnchoredPosition = {-110, 40};
    coin.SetSprite(UIArt::MoneyIcon());
    _priceText =
        &UIBuilder::AddText(*_upgradeTabs, "PriceText", "", {30, 40}, {240, 44}, 30, UIArt::TEXT_LIGHT, true);
    _priceText->SetAlignment(Engine::TextAlign::Left);
    _defaultTextColor = UIArt::TEXT_LIGHT;
    _warningTextColor = {0.95f, 0.35f, 0.32f, 1};
    auto& upgrade = _upgradeTabs->Add<UIDisabledButtonAlpha>("UpgradeButton");
    upgrade.Size = {280, 80};
    upgrade.AnchoredPosition = {0, -40};
    upgrade.SetSprite(UIArt::ButtonBackground(280, 80, UIArt::BUTTON_GREEN));
    UIBuilder::AddText(upgrade, "Text", "", {0, 0}, {270, 70}, 32, UIArt::TEXT_LIGHT, true);
    upgrade.Init();
    _upgradeButton = &upgrade;
    _maxLevelText =
        &UIBuilder::AddText(window, "MaxLevelText", "", {110, -80}, {400, 50}, 32, UIArt::GOLD, true);
    UIBuilder::AddText(window, "HintText", "", {0, -195}, {640, 60}, 24, UIArt::TEXT_MUTED);
}

void UIStoragePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // May be null; the later uses check for that, and the panel then works without a selection.
    _selection = uiManager.Panel<UIResourceSelectionPanel>();
    const Localization::Localization& texts = uiManager.GetLocalization();
    static_cast<Engine::Text*>(Window().Find("Title"))->SetText(texts.Translate("Inventory/storage"));
    static_cast<Engine::Text*>(Window().Find("HintText"))->SetText(texts.Translate("Inventory/storage_hint"));
    static_cast<Engine::Text*>(_exitButton->Find("Text"))->SetText(texts.Translate("Info/close"));
    static_cast<Engine::Text*>(_upgradeButton->Find("Text"))->SetText(texts.Translate("Inventory/upgrade"));
    _maxLevelText->SetText(texts.Translate("Inventory/max_level"));
    // The check comes before the sound so that a press during a placement is silent. Close tests
    // it again because it has other callers, such as the selection's callback.
    _wires.Add(_exitButton->onClick.Subscribe([this] {
        if (!IsPlacingItems()) {
            _uiManager->ButtonClickSound();
            Close();
        }
    }));
    // The result of the purchase is not looked at here: UpdateVisual reads the storage again and
    // so is right whether or not the level rose.
    _wires.Add(_upgradeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _storage.BuyUpgrade();
        UpdateVisual();
    }));
    // Covers level changes that do not come from this panel's own button. The bag holds this for
    // the panel's life, unlike the money subscription, which lasts only while the panel is shown.
    _wires.Add(gameManager.onStorageLevelChanged.Subscribe([this] { UpdateVisual(); }));
}

void UIStoragePanel::Open() {
    UIPanelBase::Open();
    FadeTo(1, FADE_TIME);
    // Opening put this panel on top; the resource selection it opened belongs above it.
    if (_selection != nullptr && _selection->IsOpened()) {
        _selection->SetAsLastSibling();
    }
}

void UIStoragePanel::Close() {
    // Returns before anything is touched, so the selection stays open together with this panel.
    if (IsPlacingItems()) {
        return;
    }
    if (_selection != nullptr && _selection->IsOpened()) {
        _selection->ClosePanel();
    }
    UIPanelBase::Close();
    FadeTo(0, FADE_TIME);
}

void UIStoragePanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    // Finishing a leftover squash puts the crate back at its normal width before it is seen again.
    if (_squash) {
        _squash->Complete();
    }
    // Money decides the price colour and may decide the button state, so each change refreshes the
    // panel. OnHidden drops this subscription.
    _moneyChanged = _gameManager->onMoneyChanged.Subscribe([this](int) { UpdateVisual(); });
    if (_selection != nullptr) {
        // The first callback receives the chosen stack, the count and the point the cubes start
        // from. The second routes the selection's closing request through Close, so it too is
        // refused during a placement.
        _selection->Open([this](const ResourceItemState& stack, int count,
                                Engine::Vec2 position) { OnResourceItemTake(stack, count, position); },
                         false, [this] { Close(); });
    }
    UpdateVisual();
}

void UIStoragePanel::OnHidden() {
    UIPanelBase::OnHidden();
    // Assigning an empty subscription ends the old one.
    _moneyChanged = {};
    // A stopped placement never reaches its own decrement. Without this reset IsPlacingItems would
    // stay true and the reopened panel could not be closed.
    _placingItems = 0; // hiding stops the sequences
}

// Rereads everything from the storage and the game state and keeps no copy, so it can be called at
// any time and repeatedly. Before Init it does nothing.
void UIStoragePanel::UpdateVisual() {
    if (_gameManager == nullptr) {
        return;
    }
    const Localization::Localization& texts = _uiManager->GetLocalization();
    const StorageState& state = _storage.State();
    const int price = _storage.GetStorageUpgradePrice(state.Level);
    const int money = _gameManager->GameState().PlayerState.Money;
    _levelText->SetText(Localization::Localization::Format(texts.Translate("Inventory/level"), state.Level));
    const std::string rate =
        Helpers::NumberToString::Convert(state.ExperiencePerSecond) + "/" +
        Helpers::NumberToString::Convert(_storage.GetStorageMaxExperiencePerSecond(state.Level));
    _rateText->SetText(Localization::Localization::Format(texts.Translate("Inventory/eps"), rate));
    _priceText->SetText(Helpers::NumberToString::Convert(money) + "/" +
                        Helpers::NumberToString::Convert(price));
    // Having exactly the price counts as enough: with a price of 500, 499 is shown in the warning
    // colour and 500 in the normal one.
    _priceText->SetColor(money < price ? _warningTextColor : _defaultTextColor);
    const bool maxLevel = _storage.IsMaxLevel();
    _upgradeTabs->SetActive(!maxLevel);
    _maxLevelText->SetActive(maxLevel);
    // The storage rules decide whether the button works; the colour above is only a hint about
    // money.
    _upgradeButton->SetInteractable(_storage.CanUpgradeStorage());
}

void UIStoragePanel::OnResourceItemTake(const ResourceItemState& stack, int count, Engine::Vec2 position) {
    StartTask(PlaceItems(stack.Id, count, position));
}

// The id is taken by value because the coroutine is suspended and resumed after the caller has
// returned, when a reference to the stack's id might no longer be valid.
Engine::Task UIStoragePanel::PlaceItems(std::string resourceId, int count, Engine::Vec2 from) {
    ++_placingItems;
    // All units are stored in one go before the first cube leaves. The cubes are only display, so
    // stopping the sequence later loses no resources.
    const int placed = _storage.PlaceResources(resourceId, count);
    UpdateVisual();
    // One cube per fixed step, up to the limit: 3 placed units send 3 cubes, 40 send 25, and 0
    // send none.
    for (int i = 0; i < std::min(placed, MAX_CUBES); ++i) {
        co_await Engine::FixedStep();
        FlyCube(resourceId, from);
    }
    // Keeps the panel from closing for one more second after the last cube is sent, even when
    // nothing was placed.
    co_await Engine::Wait(1.0f);
    // A counter rather than a flag, because placements can overlap: when the first of two ends,
    // the count drops from 2 to 1 and the panel stays locked.
    --_placingItems;
}

void UIStoragePanel::FlyCube(const std::string& resourceId, Engine::Vec2 from) {
    // The cubes fly over the resource selection, the topmost of the two panels.
    Engine::Node& layer = _selection != nullptr ? static_cast<Engine::Node&>(*_selection) : *this;
    // The squash is passed as a callback, so it plays for each cube on arrival and not at launch.
    _uiManager->Feedback().FlyCube(ResourceCubes::ColorOf(*_gameManager, resourceId), from,
                                   _storageObj->WorldPivot(), layer, [this] { PlayStorageAnimation(); });
}

void UIStoragePanel::PlayStorageAnimation() {
    // Cubes can land before the last squash is over. Completing it first returns the width to 1,
    // so two sequences never pull on the same scale.
    if (_squash) {
        _squash->Complete();
    }
    auto sequence = Tween::NewSequence();
    // The width goes to 1.15 and back to 1 in 0.05 s each, 0.1 s in all.
    sequence->Append(Tween::ScaleX(*_storageObj, SQUASH_SCALE, SQUASH_TIME)->SetEase(Tween::Ease::InSine));
    sequence->Append(Tween::ScaleX(*_storageObj, 1.0f, SQUASH_TIME)->SetEase(Tween::Ease::OutSine));
    // Ties the sequence to the crate's node, which its tweens refer to.
    sequence->SetLink(*_storageObj);
    _squash = sequence;
}

} // namespace Brannok::UI
