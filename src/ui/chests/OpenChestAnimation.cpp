/*
 * Plays the opening of one chest as a timed coroutine over nodes that are built once and reused.
 * The constructor builds the parts, Init supplies the managers and the hint text, SetDropLines
 * fills the labels, and Show starts Sequence. Init has to come before Show, because Sequence takes
 * its sounds and items from the game manager. Sequence mostly starts tweens and then waits a time
 * of its own choosing, so the waits and not the tweens set the pace, and steps may overlap. Reset
 * undoes at the start what the previous run left behind, such as faded colours and moved images.
 */
#include "ui/chests/OpenChestAnimation.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/ItemData.h"
#include "content/SoundData.h"
#include "core/GameManager.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Image.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/chests/AnimationChestData.h"
#include "ui/chests/UIChestArt.h"

namespace Brannok::UI {

namespace {

// Taken from the enum's name table, so a new rarity gets its chest in Build without a change here.
// Build casts 0 to RARITIES - 1 back to RarityType, which needs enum values that run from 0
// without gaps.
constexpr int RARITIES = static_cast<int>(EnumNames<RarityType>::names.size());
// Shared by the light, the rays, the chests and the parent of the icon streams, so that they stay
// concentric.
constexpr Engine::Vec2 CHEST_POSITION{0, 40};
constexpr float FINAL_ITEM_SIZE = 170;
// Where the drawn items sit: the first in the middle, the others beside it.
constexpr Engine::Vec2 FINAL_SLOTS[OpenChestAnimation::FINAL_ITEMS] = {{0, 0}, {-230, 0}, {230, 0}};
constexpr Engine::Vec2 FINAL_ITEMS_POSITION{0, 120};

// True once the first touch on the screen has ended this frame, or a confirm key went down.
bool TapEnded() {
    // Without a current runtime the answer is false, so a sequence waiting on it goes on waiting
    // instead of opening the chest.
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr && runtime->GetFocus().TappedThisFrame();
}

} // namespace

OpenChestAnimation::OpenChestAnimation(Device::DeviceServices* device) : UIAnimationPanel(NAME, device) {
    Build();
}

OpenChestAnimation::~OpenChestAnimation() = default;

void OpenChestAnimation::Build() {
    _backgroundGroup = &Add<Engine::Image>("BackgroundGroup");
    _backgroundGroup->StretchToParent();
    _backgroundGroup->SetColor({0.02f, 0.02f, 0.05f, 0.9f});
    _backgroundGroup->AddCanvasGroup();

    _lightTr = &Add<Engine::Image>("Light");
    _lightTr->SetSprite(UIArt::Glow(256));
    _lightTr->Size = {680, 680};
    _lightTr->AnchoredPosition = CHEST_POSITION;
    _lightTr->SetColor({1, 0.9f, 0.6f, 0.9f});
    _lightRayTr = &Add<Engine::Image>("LightRays");
    _lightRayTr->SetSprite(UIChestArt::LightRays());
    _lightRayTr->Size = {900, 900};
    _lightRayTr->AnchoredPosition = CHEST_POSITION;

    _itemParent = &Add<Engine::Node>("FlyItems");
    _itemParent->AnchoredPosition = CHEST_POSITION;
    for (int i = 0; i < RARITIES; ++i) {
        auto& chest = Add<AnimationChestData>(static_cast<RarityType>(i));
        chest.AnchoredPosition = CHEST_POSITION;
        // Pushed in enum order, because ChestOf uses the rarity's value as the index.
        _chestDatas.push_back(&chest);
    }

    auto& finalItems = Add<Engine::Node>("FinalItems");
    finalItems.AnchoredPosition = FINAL_ITEMS_POSITION;
    _finalItemsHightlightCanvasGroup = &finalItems.Add<Engine::Node>("Highlight");
    _finalItemsHightlightCanvasGroup->AddCanvasGroup();
    for (const Engine::Vec2 slot : FINAL_SLOTS) {
        auto& glow = _finalItemsHightlightCanvasGroup->Add<Engine::Image>("Glow");
        glow.SetSprite(UIArt::Glow(128));
        glow.Size = {FINAL_ITEM_SIZE * 1.8f, FINAL_ITEM_SIZE * 1.8f};
        glow.AnchoredPosition = slot;
    }
    for (std::size_t i = 0; i < FINAL_ITEMS; ++i) {
        auto& holder = finalItems.Add<Engine::Node>("FinalItem" + std::to_string(i));
        // The holder carries the slot's offset and the image sits at {0, 0} inside it. Step 11
        // relies on this: it shifts only the image and lets it return to {0, 0}.
        holder.AnchoredPosition = FINAL_SLOTS[i];
        holder.Size = {FINAL_ITEM_SIZE, FINAL_ITEM_SIZE};
        auto& image = holder.Add<Engine::Image>("Icon");
        image.Size = {FINAL_ITEM_SIZE, FINAL_ITEM_SIZE};
        _finalItems.push_back(&image);
        // The label is a child of the image, so it grows and hides with it. Its centre lies at
        // -170 / 2 - 34 = -119, below the image's lower edge at -85.
        auto& name = UIBuilder::AddText(image, "Name", "", {0, -FINAL_ITEM_SIZE / 2 - 34}, {220, 64}, 24,
                                        UIArt::TEXT_LIGHT, true);
        _finalNames.push_back(&name);
    }
    _tapHint = &UIBuilder::AddText(*this, "TapHint", "", {0, -330}, {600, 70}, 40, UIArt::GOLD, true);
}

void OpenChestAnimation::Init(GameManager& gameManager, UIManager& uiManager) {
    UIAnimationPanel::Init(gameManager, uiManager);
    _tapHint->SetText(uiManager.GetLocalization().Translate("Keys/tap_to_open"));
}

AnimationChestData& OpenChestAnimation::ChestOf(RarityType rarity) const {
    // The modulo wraps a value beyond the last chest to an existing one instead of reading past
    // the vector.
    return *_chestDatas[static_cast<std::size_t>(rarity) % _chestDatas.size()];
}

void OpenChestAnimation::Show(RarityType rarityType, const std::vector<ItemDropData>& allChestItems,
                              const std::vector<const ItemData*>& dropItems,
                              std::function<void()> onCompleted) {
    // Sequence takes both lists by value, so the coroutine owns copies and the caller's vectors
    // may go once Show returns. The ItemData objects behind the pointers are not copied and must
    // live at least until step 7 reads their ids.
    Play(Sequence(rarityType, allChestItems, dropItems), std::move(onCompleted));
}

void OpenChestAnimation::SetDropLines(const std::vector<std::string>& lines) {
    // Labels without a line are emptied, so no text of an earlier, larger draw remains; lines
    // beyond the third are ignored. Reset leaves the texts alone, which is why they can be set
    // before Show.
    for (std::size_t i = 0; i < _finalNames.size(); ++i) {
        _finalNames[i]->SetText(i < lines.size() ? lines[i] : "");
    }
}

void OpenChestAnimation::Reset() {
    // Stop alone is what step 8 uses to end a stream; Clear is added here so that no icon of the
    // previous opening is still in the air.
    for (Engine::ParticleEmitter* particle : _flyItemParticles) {
        particle->Stop();
        particle->Clear();
    }
    for (AnimationChestData* chest : _chestDatas) {
        chest->SetActive(false);
    }
    _backgroundGroup->AddCanvasGroup().SetAlpha(0);
    for (Engine::Image* image : _finalItems) {
        image->AnchoredPosition = {0, 0};
        image->Scale = {0, 0};
        // Step 13 fades the images and names through their colour, so both colours must be
        // restored or the next draw would stay invisible.
        image->SetColor({1, 1, 1, 1});
        image->SetActive(false);
    }
    for (Engine::Text* name : _finalNames) {
        name->SetColor(UIArt::TEXT_LIGHT);
    }
    _finalItemsHightlightCanvasGroup->AddCanvasGroup().SetAlpha(0);
    _lightTr->Scale = {0, 0};
    _lightRayTr->Scale = {0, 0};
    _lightRayTr->Rotation = 0;
    _tapHint->SetActive(false);
    _waitingForTap = false;
}

Engine::Task OpenChestAnimation::Sequence(RarityType rarityType, std::vector<ItemDropData> allChestItems,
                                          std::vector<const ItemData*> dropItems) {
    // 1. Reset and darken the screen.
    Reset();
    AnimationChestData& chest = ChestOf(rarityType);
    // Has to follow the general Reset, which deactivates the chests, this one included.
    chest.Reset();
    Tween::Fade(static_cast<Engine::Node&>(*_backgroundGroup), 1, _showScreenTime)
        ->SetEase(Tween::Ease::OutQuad)
        ->SetLink(*this);
    co_await Engine::Wait(_showScreenTime);
    // 2. The light grows.
    Tween::Scale(*_lightTr, 1, _showLightTime)->SetLink(*this);
    PlaySound(_gameManager->SoundData().GetShowChest());
    // Waits 0.25 s of the light's 0.5 s, so the chest starts to appear while the light is still
    // growing.
    co_await Engine::Wait(_showLightTime * 0.5f);
    // 3. The chest appears before its turning rays.
    chest.SetActive(true);
    Tween::Scale(chest.Chest(), 1, _showChestTime)->SetEase(Tween::Ease::OutBack)->SetLink(*this);
    Tween::Scale(*_lightRayTr, 1, _showChestTime)->SetLink(*this);
    StopRays();
    // One turn takes 8 s, or 45 degrees a second. With -1 loops the tween has no end of its own,
    // so its handle is kept for StopRays.
    _rayRotation = Tween::Rotate(*_lightRayTr, _lightRayTr->Rotation + 360, _rotateLightRayTime)
                       ->SetLoops(-1, Tween::LoopType::Incremental)
                       ->SetLink(*this);
    co_await Engine::Wait(_showChestTime);
    // 4. Wait for a tap.
    _tapHint->SetActive(true);
    _waitingForTap = true;
    auto tapped = [] { return TapEnded(); };
    // There is no time limit: the opening stays here until TapEnded returns true.
    co_await Engine::WaitUntil(tapped);
    _waitingForTap = false;
    _tapHint->SetActive(false);
    // 5. The chest bursts open.
    PlaySound(_gameManager->SoundData().GetOpenChest());
    Vibrate(125);
    chest.Chest().SetTrigger("Open");
    co_await Engine::Wait(1.4f);
    // 6. Everything the chest can hold streams out.
    const int perEntry = _itemsCount / std::max(1, static_cast<int>(allChestItems.size()));
    // The division drops the remainder: 5 entries get 36 / 5 = 7 icons a second each, 35 together.
    // The max above avoids dividing by zero for an empty table, for which this loop does nothing.
    for (std::size_t i = 0; i < allChestItems.size(); ++i) {
        Engine::ParticleEmitter& stream = FlyItemParticle(i);
        // Reads the settings back and changes only the rate, which keeps the flight values set by
        // FlyItemParticle.
        auto settings = stream.GetSettings();
        settings.emissionRate = static_cast<float>(perEntry);
        stream.SetSettings(settings);
        if (allChestItems[i].ItemData != nullptr) {
            stream.SetSprite(UIArt::ItemIcon(*allChestItems[i].ItemData));
        }
        stream.Play();
    }
    Tween::Scale(*_lightRayTr, 0, _showChestTime)->SetLink(*this);
    // 0.6 * 0.4 + 1.0 * 0.5 = 0.74 s of streaming before the final images are prepared; the wait
    // after step 7 adds another 0.5 s.
    co_await Engine::Wait(_showChestTime * 0.4f + _itemShowTime * 0.5f);
    // 7. The drawn items take their places, still invisible.
    for (std::size_t i = 0; i < dropItems.size() && i < _finalItems.size(); ++i) {
        // Looks the item up again by its id. A null entry or an id that is not found leaves the
        // image without a sprite, but the image still takes its slot.
        const ItemData* item =
            dropItems[i] != nullptr ? _gameManager->Content().FindAnyItem(dropItems[i]->Id) : nullptr;
        Engine::Image& image = *_finalItems[i];
        image.SetSprite(item != nullptr ? UIArt::ItemIcon(*item) : nullptr);
        image.Scale = {0, 0};
        image.AnchoredPosition = {0, 0};
        image.SetActive(true);
    }
    co_await Engine::Wait(_itemShowTime * 0.5f);
    // 8. The stream stops and the chest goes.
    for (Engine::ParticleEmitter* stream : _flyItemParticles) {
        stream->Stop();
    }
    chest.Chest().SetTrigger("Close");
    Vibrate(85);
    co_await Engine::Wait(_hideItemTime * 0.25f);
    // 9. The first item pops up.
    Tween::Scale(*_finalItems[0], 1, 0.25f)->SetLink(*this);
    // With an empty draw the tween above changes nothing visible, since Reset left the first image
    // inactive.
    co_await Engine::Wait(_hideItemTime * 1.75f);
    // 10. The light fades; a single item stays a while.
    Tween::Scale(*_lightTr, 0, _showChestTime * 3)->SetLink(*this);
    if (dropItems.size() >= 2) {
        co_await Engine::Wait(0.6f);
        // 11. The other items bounce out of the first, under a flash of their highlights.
        for (std::size_t i = 1; i < dropItems.size() && i < _finalItems.size(); ++i) {
            Engine::Image& image = *_finalItems[i];
            // Cancels the holder's offset so that the image starts over the first item: for slot
            // 1, {0, 0} - {-230, 0} = {230, 0} inside a holder at -230, which is the middle.
            image.AnchoredPosition = FINAL_SLOTS[0] - FINAL_SLOTS[i];
            Tween::Scale(image, 1, 0.3f)->SetEase(Tween::Ease::InBounce)->SetLink(*this);
            Tween::AnchorMove(image, {0, 0}, 0.5f)->SetEase(Tween::Ease::OutBounce)->SetLink(*this);
        }
        auto flash = Tween::NewSequence();
        flash->Append(Tween::Fade(*_finalItemsHightlightCanvasGroup, 0.2f, 0.2f));
        flash->AppendInterval(0.3f);
        flash->Append(Tween::Fade(*_finalItemsHightlightCanvasGroup, 0, 0.2f));
        flash->SetLink(*this);
        // Outlasts both the 0.5 s move and the flash of 0.2 + 0.3 + 0.2 = 0.7 s.
        co_await Engine::Wait(1.0f);
        // 12. Time to look at them.
        co_await Engine::Wait(_hideItemTime * 2);
    } else {
        co_await Engine::Wait(_hideItemTime * 2);
    }
    // 13. The items fade.
    for (Engine::Image* image : _finalItems) {
        Tween::Fade(*image, 0, _hideItemTime)->SetLink(*this);
    }
    for (Engine::Text* name : _finalNames) {
        Tween::Fade(*name, 0, _hideItemTime)->SetLink(*this);
    }
    // Half of the 0.6 s fade, so the background starts to clear while the items are still fading.
    co_await Engine::Wait(_hideItemTime * 0.5f);
    // 14. The screen clears.
    Tween::Fade(static_cast<Engine::Node&>(*_backgroundGroup), 0, _showScreenTime * 0.5f)
        ->SetEase(Tween::Ease::OutQuad)
        ->SetLink(*this);
    Tween::Scale(*_lightTr, 0, _showScreenTime / 3)->SetLink(*this);
    co_await Engine::Wait(_showScreenTime * 0.5f);
    // 15. Done.
    StopRays();
    Finish();
}

Engine::ParticleEmitter& OpenChestAnimation::FlyItemParticle(std::size_t index) {
    // Fills the list up to the index, so asking for 2 on an empty list makes streams 0, 1 and 2.
    // Later openings reuse them; those beyond a shorter table stay stopped after Reset.
    while (_flyItemParticles.size() <= index) {
        auto& stream = _itemParent->Add<Engine::ParticleEmitter>(
            "FlyItem" + std::to_string(_flyItemParticles.size()), 11 + _flyItemParticles.size());
        Engine::ParticleEmitter::Settings settings;
        settings.lifetime = 1.1f;
        settings.minSpeed = 450;
        settings.maxSpeed = 900;
        settings.direction = 90;
        settings.spread = 140;
        settings.gravity = -700;
        settings.size = 64;
        settings.endSize = 40;
        settings.color = {1, 1, 1, 1};
        settings.endColor = {1, 1, 1, 0.2f};
        stream.SetSettings(settings);
        _flyItemParticles.push_back(&stream);
    }
    return *_flyItemParticles[index];
}

void OpenChestAnimation::StopRays() {
    // Dropping the handle after the kill makes a repeated call harmless. Step 3 calls this before
    // starting a new turn, so two tweens never drive the rays together.
    if (_rayRotation) {
        _rayRotation->Kill();
        _rayRotation.reset();
    }
}

} // namespace Brannok::UI
