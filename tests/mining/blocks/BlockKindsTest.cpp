/*
 * Checks how blocks are cut into shards, broken by falling health, hidden behind one another and
 * restored. Most tests build a block from the fixture's data, lower its health with SetDestroy(),
 * let time pass through Run() and then inspect parts, bodies or the disable callback. Time moves
 * only inside Run(), so effects that need frames are not visible straight after SetDestroy(). The
 * tween manager is shared by the tests, which is why it is emptied around each one.
 */
#include "mining/blocks/BlockKinds.h"

#include <memory>

#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "mining/BlockFactory.h"
#include "mining/blocks/BlockArt.h"
#include "mining/blocks/BreakAnimationBlock.h"
#include "mining/blocks/PartBlock.h"
#include "platform/engine/Image.h"
#include "platform/tween/TweenManager.h"

namespace Brannok {
namespace {

// Block kinds run without a runtime: tweens on the detached manager, frames stepped by hand.
class BlockKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        block.Id = "B900";
        block.Sprite = "b900";
        block.BreakBlockParticleColor = {0.5f, 0.4f, 0.3f, 1};
        // A tween left by an earlier test would otherwise be stepped by Run() here, possibly on
        // parts that no longer exist.
        Tween::TweenManager::Current().KillAll();
    }
    void TearDown() override { Tween::TweenManager::Current().KillAll(); }

    static void Run(BlockBase& object, float seconds) {
        // Time advances in whole steps, so a run can last slightly longer than asked: 0.25 seconds
        // takes 13 steps, or 0.26. Tweens go first, and an object that has switched itself off
        // gets no more updates while the tweens carry on.
        for (float t = 0; t < seconds; t += 0.02f) {
            Tween::TweenManager::Current().Step(0.02f);
            if (object.ActiveSelf()) {
                object.Update(0.02f);
            }
        }
    }

    std::unique_ptr<PartBlock> Make(const char* kind, int parts = 10) {
        // Works on a copy so that the part count can differ without altering the shared table. The
        // kind must be in the table, as the lookup result is dereferenced unchecked.
        PartBlockKind copy = *BlockKinds::Find(kind);
        copy.partCount = parts;
        return std::make_unique<PartBlock>(block, copy);
    }

    // Counts a part once however many of its properties changed. Rotation is not considered, so a
    // part that has only turned still counts as resting.
    static int Moved(const PartBlock& object) {
        int moved = 0;
        for (std::size_t i = 0; i < object.Parts().size(); ++i) {
            const Engine::Image& part = *object.Parts()[i];
            if (part.AnchoredPosition != object.Positions()[i] || part.GetColor().a < 1 ||
                part.Scale.x != 1) {
                ++moved;
            }
        }
        return moved;
    }

    BlockData block;
};

TEST_F(BlockKindsTest, PictureIsCutIntoOpaqueShardsThatTileTheBlock) {
    const auto cut = BlockArt::Pieces(block, 12);
    ASSERT_EQ(cut->pieces.size(), 12u);
    float area = 0;
    for (const BlockArt::Piece& piece : cut->pieces) {
        area += piece.size.x * piece.size.y;
        // The extra unit leaves room for rounding at the edge. Only the horizontal extent is
        // checked here.
        EXPECT_LE(std::abs(piece.position.x) + piece.size.x / 2, BlockArt::BLOCK_SIDE / 2 + 1);
    }
    // Bounding boxes of the shards cover at least the whole block (they overlap only at their edges).
    EXPECT_GE(area, BlockArt::BLOCK_SIDE * BlockArt::BLOCK_SIDE * 0.9f);
    // The centre of the picture is opaque block colour; the corner outside the rounded square is clear.
    const Engine::Sprite& whole = *cut->whole;
    const int middle = BlockArt::PICTURE_PIXELS / 2;
    // The low byte of a pixel is its opacity, so 0xFF is solid and 0 is fully clear.
    EXPECT_EQ(whole.GetPixel(middle, middle) & 0xFF, 0xFFu);
    EXPECT_EQ(whole.GetPixel(0, 0) & 0xFF, 0u);
    // Outer shards break first: the last shard is the one nearest the centre.
    const auto& last = cut->pieces.back().position;
    EXPECT_LT(std::hypot(last.x, last.y),
              std::hypot(cut->pieces.front().position.x, cut->pieces.front().position.y));
}

TEST_F(BlockKindsTest, IconIsThePictureMadeSmallerWithItsClearCorners) {
    const Engine::SpritePtr icon = BlockArt::Icon(block, 64);
    ASSERT_EQ(icon->Width(), 64);
    ASSERT_EQ(icon->Height(), 64);
    EXPECT_EQ(BlockArt::Icon(block, 64), icon); // made once
    const Engine::Sprite& whole = *BlockArt::Pieces(block, 1)->whole;
    const int middle = BlockArt::PICTURE_PIXELS / 2;
    // Each channel near the picture's own: an average of the pixels it covers.
    for (int shift : {8, 16, 24}) {
        // Pixel 32 of 64 sits at the same halfway point as the middle of the large picture, so the
        // two can be compared channel by channel.
        const int small = static_cast<int>((icon->GetPixel(32, 32) >> shift) & 0xFF);
        const int large = static_cast<int>((whole.GetPixel(middle, middle) >> shift) & 0xFF);
        EXPECT_NEAR(small, large, 40) << shift;
    }
    EXPECT_EQ(icon->GetPixel(32, 32) & 0xFF, 0xFFu);
    EXPECT_EQ(icon->GetPixel(0, 0) & 0xFF, 0u);
}

TEST_F(BlockKindsTest, PartsBreakInOrderAsHealthFalls) {
    auto object = Make("ShadowOreBlock", 10);
    object->SetDestroy(1.0f, false);
    EXPECT_EQ(object->CurrentIndex(), 0);
    object->SetDestroy(0.75f, false);
    // The lost share times the part count is rounded down: 0.25 of 10 parts is 2.5, so two have
    // broken. At 0.7 health the loss reaches 3 and the third goes.
    EXPECT_EQ(object->CurrentIndex(), 2);
    object->SetDestroy(0.7f, false);
    EXPECT_EQ(object->CurrentIndex(), 3);
    EXPECT_FALSE(object->IsDestroyed());
    object->SetDestroy(0.0f, false);
    EXPECT_EQ(object->CurrentIndex(), 10);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_FLOAT_EQ(object->TimeToDisable(), 0.6f);
    // Raising health afterwards brings no part back; that takes ResetObject().
    object->SetDestroy(0.5f, false);
    EXPECT_EQ(object->CurrentIndex(), 10);
}

// Each kind: after destruction every part has left its resting look (moved, faded, shrunk or thrown),
// and the object hands itself back after its kind's delay, not before.
TEST_F(BlockKindsTest, EveryKindBreaksAllPartsAndDisablesAfterItsDelay) {
    for (const PartBlockKind& kind : BlockKinds::Table()) {
        SCOPED_TRACE(kind.name);
        auto object = Make(kind.name.c_str());
        int disabled = 0;
        object->Init([&disabled](BlockBase&) { ++disabled; });
        // Breaks in two stages, so parts already under way when the block is destroyed are covered
        // along with those released by the final hit.
        object->SetDestroy(0.5f, false);
        object->SetDestroy(0.0f, false);
        Run(*object, 0.3f);
        EXPECT_EQ(Moved(*object), 10);
        EXPECT_EQ(disabled, 0);
        // The 0.3 seconds already run come on top, so the total is safely past the delay. A count
        // of exactly one also shows that the callback does not repeat.
        Run(*object, kind.disableDelay);
        EXPECT_EQ(disabled, 1);
        EXPECT_FALSE(object->ActiveSelf());
    }
}

TEST_F(BlockKindsTest, ExplodedSandFadesInAThirdOfASecond) {
    auto object = Make("SandBlock", 16);
    object->SetDestroy(0.0f, true);
    Run(*object, 0.32f);
    for (const Engine::Image* part : object->Parts()) {
        EXPECT_FLOAT_EQ(part->GetColor().a, 0.0f);
        EXPECT_FLOAT_EQ(part->Scale.x, 1.0f); // no shrink with an explosion
    }
    // The parts are invisible by now but the object stays active until its delay ends, somewhere
    // between the ends of the two runs, at about 0.32 and 0.62 seconds.
    EXPECT_TRUE(object->ActiveSelf());
    Run(*object, 0.3f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BlockKindsTest, GroupsUseTheirOwnEffect) {
    auto object = Make("ShadowOreBlock", 10); // first group shrinks, second grows
    // Parts 0 to 5 belong to the first group and 6 to 9 to the second, so the first and last parts
    // below show one effect each.
    ASSERT_EQ(object->NewPartsFromIndex(), 6);
    object->SetDestroy(0.0f, false);
    Run(*object, 0.6f);
    EXPECT_FLOAT_EQ(object->Parts()[0]->Scale.x, 0.0f);
    EXPECT_FLOAT_EQ(object->Parts()[9]->Scale.x, 1.5f);
}

TEST_F(BlockKindsTest, ThrownPartsFallUnderGravity) {
    auto object = Make("FragmentBlock", 10);
    // A tenth of the health is one part out of ten, so only part 0 is thrown and part 1 serves as
    // the unmoved comparison.
    object->SetDestroy(0.9f, false);
    ASSERT_TRUE(object->Bodies()[0].simulated);
    EXPECT_FALSE(object->Bodies()[1].simulated);
    const float startY = object->Positions()[0].y;
    Run(*object, 1.5f);
    EXPECT_LT(object->Parts()[0]->AnchoredPosition.y, startY - 500);
    EXPECT_EQ(object->Parts()[1]->AnchoredPosition, object->Positions()[1]);
    // Fallen off the bottom of the canvas, the part is switched off until the block is reset.
    EXPECT_LT(object->Parts()[0]->WorldRect().y, -Engine::Node::CANVAS_SIZE.y / 2);
    EXPECT_FALSE(object->Parts()[0]->ActiveSelf());
    EXPECT_FALSE(object->Bodies()[0].simulated);
    // Resetting must also reactivate parts that fell away, or the reused block would come back
    // with holes.
    object->ResetObject();
    EXPECT_TRUE(object->Parts()[0]->ActiveSelf());
}

TEST_F(BlockKindsTest, WholeBlockIsDrawnInOneCopyAndHidesTheWholeBlockBehindIt) {
    Engine::Node blocks("Blocks");
    auto& front = static_cast<PartBlock&>(blocks.AddChild(Make("ShadowOreBlock")));
    auto& back = static_cast<PartBlock&>(blocks.AddChild(Make("SandBlock")));
    front.SetDrawingOrder(1);
    back.SetDrawingOrder(-1);
    // Culling is worked out during layout, so this runs after every change and before any flag is
    // read.
    auto layout = [&] {
        front.Layout();
        back.Layout();
    };
    auto partsCulled = [](const PartBlock& block) {
        int culled = 0;
        for (const Engine::Image* part : block.Parts()) {
            culled += part->IsCulled() ? 1 : 0;
        }
        return culled;
    };
    layout();
    EXPECT_FALSE(front.IntactImage().IsCulled());
    EXPECT_EQ(partsCulled(front), 10);
    EXPECT_TRUE(back.IsCulled());
    EXPECT_EQ(front.IntactImage().GetSprite()->Width(), BlockArt::PICTURE_PIXELS); // drawn unscaled

    front.SetDestroy(0.9f, false); // a part breaks off: shards are drawn, the block behind shows
    layout();
    EXPECT_TRUE(front.IntactImage().IsCulled());
    EXPECT_EQ(partsCulled(front), 0);
    EXPECT_FALSE(back.IsCulled());

    // Makes the front block whole again, so that its position is the only reason left for it not
    // to cover the other.
    front.ResetObject();
    back.AnchoredPosition = {10, 0}; // not at the same place: not covered
    layout();
    EXPECT_FALSE(back.IsCulled());
    back.AnchoredPosition = {0, 0};
    // Now -2 against -1, which swaps the roles: the sand block is on top and hides this one.
    front.SetDrawingOrder(-2); // drawn below: covers nothing
    layout();
    EXPECT_FALSE(back.IsCulled());
    EXPECT_TRUE(front.IsCulled());
}

TEST_F(BlockKindsTest, UnbrokenPictureIsTheShardsInPlace) {
    const auto cut = BlockArt::Pieces(block, 12);
    const Engine::Sprite& intact = *cut->intact;
    for (const BlockArt::Piece& piece : cut->pieces) {
        // The shard's top-left pixel in the whole picture (y down, shards measured from the centre).
        const int x0 = static_cast<int>(piece.position.x - piece.size.x / 2 + BlockArt::BLOCK_SIDE / 2);
        // The height is subtracted because shards measure upwards and pixel rows count downwards.
        // A shard centred at 30 and 20 high has its top at 40, so it starts 40 rows above the
        // middle of the picture.
        const int y0 = static_cast<int>(BlockArt::BLOCK_SIDE / 2 - piece.position.y - piece.size.y / 2);
        for (int y = 0; y < piece.sprite->Height(); y += 7) {
            for (int x = 0; x < piece.sprite->Width(); x += 7) {
                const std::uint32_t own = piece.sprite->GetPixel(x, y);
                // Clear pixels are skipped: they lie inside the shard's bounding box but outside
                // its shape, where the whole picture may show a neighbouring shard.
                if ((own & 0xFFu) != 0) {
                    ASSERT_EQ(intact.GetPixel(x0 + x, y0 + y), own) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(BlockKindsTest, ResetObjectRestoresEveryPart) {
    auto object = Make("OldStoneBlock", 10);
    object->SetDestroy(0.0f, false);
    // Stops while the block is still breaking, so the reset has to cancel running animations and
    // not just tidy up finished ones.
    Run(*object, 0.25f);
    ASSERT_GT(Moved(*object), 0);
    object->ResetObject();
    EXPECT_EQ(object->CurrentIndex(), 0);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_EQ(object->TrackedTweenCount(), 0);
    Run(*object, 1.0f); // killed animations and throws do not move parts any more
    EXPECT_EQ(Moved(*object), 0);
    // Checked separately because Moved() does not look at rotation.
    for (const Engine::Image* part : object->Parts()) {
        EXPECT_FLOAT_EQ(part->Rotation, 0.0f);
    }
}

TEST_F(BlockKindsTest, CrackingBlockShowsStagesThenThrowsOnlyFragments) {
    BreakAnimationBlock object(block);
    ASSERT_EQ(object.CrackStages().size(), 4u);
    auto visible = [&object] {
        int count = 0;
        for (const Engine::Image* crack : object.CrackStages()) {
            count += crack->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    // Half the health lost shows half of the four stages.
    object.SetDestroy(0.5f, false);
    EXPECT_EQ(visible(), 2);
    for (const PartBlock::Body& body : object.Bodies()) {
        EXPECT_FALSE(body.simulated);
    }
    // Destruction swaps the cracks for fragments: every stage is hidden and all bodies are
    // released together, not one by one as health falls.
    object.SetDestroy(0.0f, false);
    EXPECT_EQ(visible(), 0);
    for (const PartBlock::Body& body : object.Bodies()) {
        EXPECT_TRUE(body.simulated);
    }
    EXPECT_FLOAT_EQ(object.TimeToDisable(), 1.25f);
    object.ResetObject();
    EXPECT_EQ(visible(), 0);
    EXPECT_FALSE(object.Bodies()[0].simulated);
}

TEST_F(BlockKindsTest, FactoryMakesEveryKindTheContentNames) {
    BlockFactory factory;
    // Registration has to come before Create(), which picks the class by the template name in the
    // block data.
    BlockKinds::RegisterAll(factory);
    for (const char* name :
         {"BloodySlimeBlock", "BreakAnimationBlock", "DragonScalesBlock", "FragmentBlock", "OldStoneBlock",
          "SandBlock", "ShadowOreBlock", "SnowIceBlock", "ToxicGrassBlock", "ToxicMoldBlock"}) {
        block.BlockTemplate = name;
        // The cast gives null both for an object of another type and for no object at all, so
        // either case fails with the name printed.
        EXPECT_NE(dynamic_cast<PartBlock*>(factory.Create(block).get()), nullptr) << name;
    }
}

} // namespace
} // namespace Brannok
