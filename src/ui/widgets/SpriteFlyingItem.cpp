/*
 * Picks an icon's random turn, burst point and size, then leaves the two-stage motion and its
 * finish to the base class.
 */
#include "ui/widgets/SpriteFlyingItem.h"

#include <utility>

#include "content/FeedbackData.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "ui/UIManager.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

SpriteFlyingItem::SpriteFlyingItem() : FlyingItemBase("SpriteFlyingItem") {
    Size = {SIDE, SIDE};
}

void SpriteFlyingItem::PlayAnimation(Engine::SpritePtr sprite, Engine::Vec2 start, Engine::Vec2 end,
                                     std::function<void()> finished) {
    Picture().SetSprite(std::move(sprite));
    Engine::Random& random = _uiManager->Feedback().EffectRandom();
    Rotation = random.Range(-90.0f, 90.0f);
    // The offset is added to the start, so the burst point follows wherever the item was won.
    const Engine::Vec2 burst = start + BurstOffset(random);
    const FeedbackData& data = _gameManager->Content().Feedback();
    StartBurstFlight(start, burst, end, random.Range(0.9f, 1.0f), data.ItemCurve, data.ItemSecondCurve,
                     std::move(finished));
}

void SpriteFlyingItem::Hide() {
    // Landing feedback comes first, while the item has not yet been hidden by the base.
    PlayLanding();
    FlyingItemBase::Hide();
}

} // namespace Brannok::UI
