/*
 * Draws one button of the navigation bar and manages two separate states, locked and selected. The
 * lock depends on a tutorial: Init subscribes to completions, and UpdateButton then sets the
 * overlay and whether the button can be clicked. Selection is driven from outside through Select,
 * SelectInstante and Deselect, which swap the background and pass the icon change to ShowIcon. A
 * click only reports to the callback given to Init; it does not select the button by itself.
 */
#include "ui/navigation/UINavigationButton.h"

#include "core/GameManager.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 BUTTON_SIZE{140, 140};

// The names are indexed by the enum value, so their order must match NavigationButtonType. They
// serve both as node name and as the localisation key under "Navigation/".
const char* TypeName(NavigationButtonType type) {
    static constexpr const char* names[] = {"Shop", "Inventory", "Cave", "Upgrades", "Rebirth"};
    return names[static_cast<int>(type)];
}

} // namespace

UINavigationButton::UINavigationButton(NavigationButtonType type)
    : Engine::Button(TypeName(type)), _type(type) {
    Size = BUTTON_SIZE;
    SetColor({1, 1, 1, 0}); // the background child draws the face; the button only catches clicks
    SetDisabledTint({1, 1, 1, 1});
    _normalSprite = UIArt::RoundedRect(140, 140, 26, {0.2f, 0.22f, 0.29f, 1}, {0.14f, 0.15f, 0.2f, 1},
                                       {0.3f, 0.33f, 0.42f, 1}, 3);
    _activeSprite =
        UIArt::RoundedRect(140, 140, 26, {0.33f, 0.5f, 0.86f, 1}, {0.2f, 0.33f, 0.64f, 1}, UIArt::GOLD, 4);
    _background = &Add<Engine::Image>("Background");
    _background->StretchToParent();
    _background->SetSprite(_normalSprite);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {84, 84};
    _icon->AnchoredPosition = _normalPosition;
    _icon->SetSprite(UIArt::NavigationIcon(type));
    _label = &Add<Engine::Text>("Text");
    _label->AnchoredPosition = {0, -48};
    _label->Size = {136, 30};
    _label->SetFontSize(24);
    _label->SetBold(true);
    _label->SetWrap(false);
    _locked = &Add<Engine::Image>("Locked");
    _locked->StretchToParent();
    _locked->SetSprite(
        UIArt::RoundedRect(140, 140, 26, {0.05f, 0.05f, 0.08f, 0.78f}, {0.05f, 0.05f, 0.08f, 0.78f}));
    auto& padlock = _locked->Add<Engine::Image>("Padlock");
    padlock.Size = {64, 64};
    padlock.AnchoredPosition = {0, 8};
    padlock.SetSprite(UIArt::LockIcon());
    _locked->SetActive(false);
}

// The label has no text until this is called; Init does not fill it.
void UINavigationButton::SetLabel(const Localization::Localization& localization) {
    _label->SetText(localization.Translate(std::string("Navigation/") + TypeName(_type)));
}

const char* UINavigationButton::UnlockTutorialId(NavigationButtonType type) {
    switch (type) {
    case NavigationButtonType::Shop:
        return "shop_tutorial";
    case NavigationButtonType::Inventory:
        return "inventory_tutorial";
    case NavigationButtonType::Upgrades:
        return "upgrades_tutorial";
    case NavigationButtonType::Rebirth:
        return "rebirth_tutorial";
    default:
        return "";
    }
}

void UINavigationButton::Init(GameManager& gameManager,
                              std::function<void(UINavigationButton&, bool)> onClick) {
    _gameManager = &gameManager;
    // The parameter hides the button's own onClick event, hence this->. An empty callback gets no
    // subscription, since calling an empty std::function would throw on the first click.
    _click = onClick.operator bool()
                 ? this->onClick.Subscribe([this, onClick = std::move(onClick)] { onClick(*this, false); })
                 : Engine::Subscription{};
    // The completed id is ignored: any completion makes the button work out its lock state afresh.
    _tutorialCompleted = TutorialController::Ensure().onTutorialCompleted.Subscribe(
        [this](const std::string&) { UpdateButton(); });
    UpdateButton();
}

// An empty id means that no tutorial guards the screen, so the button counts as unlocked without
// asking the controller.
bool UINavigationButton::IsLocked() const {
    const std::string tutorial = UnlockTutorialId(_type);
    return !tutorial.empty() && !TutorialController::Ensure().TutorialCompleted(tutorial);
}

void UINavigationButton::UpdateButton() {
    const bool locked = IsLocked();
    _locked->SetActive(locked);
    if (!locked) {
        // An unlock animation may have faded the overlay; a later lock shows it whole again.
        _locked->AddCanvasGroup().SetAlpha(1);
    }
    SetInteractable(!locked);
}

void UINavigationButton::Select() {
    _background->SetSprite(_activeSprite);
    ShowIcon(true, true);
}

// Shows the same end state as Select, but the icon jumps there instead of moving.
void UINavigationButton::SelectInstante() {
    _background->SetSprite(_activeSprite);
    ShowIcon(true, false);
}

void UINavigationButton::Deselect() {
    _background->SetSprite(_normalSprite);
    ShowIcon(false, true);
}

void UINavigationButton::ShowIcon(bool active, bool animated) {
    const float scale = active ? _activeScale : _normalScale;
    const Engine::Vec2 position = active ? _activePosition : _normalPosition;
    // Both running tweens are stopped first, even for an instant change. Otherwise a Deselect soon
    // after a Select would leave two tweens pulling the icon to different places, and a jump would
    // be overwritten by the tween still running.
    for (Tween::TweenHandle* running : {&_iconScale, &_iconMove}) {
        if (*running) {
            (*running)->Kill();
        }
    }
    if (!animated) {
        _icon->Scale = {scale, scale};
        _icon->AnchoredPosition = position;
        return;
    }
    _iconScale = Tween::Scale(*_icon, scale, _transitionTime)->SetEase(_curve);
    _iconMove = Tween::AnchorMove(*_icon, position, _transitionTime)->SetEase(_curve);
}

} // namespace Brannok::UI
