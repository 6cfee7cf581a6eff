/*
 * Pins down how the node tree behaves: which nodes are told that they are shown, hidden or
 * destroyed, in which order they update, when they are deleted and where they are placed. The tree
 * tests hang recording nodes under a Runtime's root, let frames pass and compare a shared log, so
 * the order of the calls counts as well. Building a tree writes entries too, so the log is often
 * cleared before the step under test. The layout, geometry, trigger and canvas group tests work on
 * detached nodes.
 */
#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

// A node that writes its shown/hidden/destroyed notifications to a shared log.
class Recorder : public Node {
public:
    Recorder(std::string name, std::vector<std::string>& log) : Node(std::move(name)), _log(log) {}
    void OnShown() override { _log.push_back(Name() + " shown"); }
    void OnHidden() override { _log.push_back(Name() + " hidden"); }
    void OnDestroyed() override { _log.push_back(Name() + " destroyed"); }
    void Update(float) override { _log.push_back(Name() + " update"); }

private:
    std::vector<std::string>& _log;
};

// A node whose Update runs a given function.
class Hook : public Node {
public:
    Hook(std::string name, std::function<void()> onUpdate)
        : Node(std::move(name)), _onUpdate(std::move(onUpdate)) {}
    void Update(float) override { _onUpdate(); }

private:
    std::function<void()> _onUpdate;
};

// A recorder by inheritance only: its Update is its parent class's.
class InheritedRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

struct NodeFixture : ::testing::Test {
    Runtime runtime{true};
    std::vector<std::string> log;
};

TEST_F(NodeFixture, ActivityFollowsAncestorsAndNotifiesOnlyOnChange) {
    auto detached = std::make_unique<Recorder>("A", log);
    Recorder& b = detached->Add<Recorder>("B", log);
    Recorder& c = b.Add<Recorder>("C", log);
    // C is switched off before the tree is attached, so A and B are announced on attaching and C
    // is not, and hiding A later has nothing to report for C.
    c.SetActive(false);
    EXPECT_TRUE(log.empty()); // outside a runtime's tree nothing is shown
    Node& a = runtime.Root().AddChild(std::move(detached));
    EXPECT_EQ(log, (std::vector<std::string>{"A shown", "B shown"}));

    log.clear();
    a.SetActive(false);
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"A hidden", "B hidden"}));

    log.clear();
    c.SetActive(true); // still under an inactive ancestor: no notification
    EXPECT_TRUE(log.empty());
    a.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A shown", "B shown", "C shown"}));
    a.SetActive(true);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(NodeFixture, UpdateRunsForActiveNodesInTreeOrder) {
    Recorder& a = runtime.Root().Add<Recorder>("A", log);
    a.Add<Recorder>("A1", log);
    Recorder& b = runtime.Root().Add<Recorder>("B", log);
    b.SetActive(false);
    // A plain node has no per-frame work of its own; what lies below it still updates.
    runtime.Root().Add<Node>("Plain").Add<InheritedRecorder>("P1", log);
    log.clear();
    // The order is depth first: a node comes before its children, and a whole subtree before the
    // next sibling. B is inactive and left out; P1 shows that an Update inherited from a class in
    // between is still called.
    runtime.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A update", "A1 update", "P1 update"}));
}

TEST_F(NodeFixture, KeptUpdateOrderFollowsChangesMadeDuringAndBetweenPasses) {
    Node& list = runtime.Root().Add<Node>("List");
    Recorder* hidden = nullptr;
    bool change = false;
    // The first node, when told to, empties the list, hides a later node and adds a new one.
    runtime.Root().Add<Hook>("Changer", [&] {
        if (change) {
            list.ClearChildren();
            hidden->SetActive(false);
            runtime.Root().Add<Recorder>("New", log);
        }
    });
    // List was created first so that the function above can refer to it, but it has to come after
    // Changer in the tree: only then are Item and Hidden still waiting for their update when
    // Changer removes the one and hides the other.
    list.SetAsLastSibling();
    list.Add<Recorder>("Item", log);
    hidden = &runtime.Root().Add<Recorder>("Hidden", log);
    log.clear();
    runtime.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Item update", "Hidden update"}));

    log.clear();
    change = true;
    runtime.AdvanceFrames(1); // deleted and hidden nodes are skipped; the new node waits for the next frame
    EXPECT_EQ(log, (std::vector<std::string>{"Item hidden", "Item destroyed", "Hidden hidden", "New shown"}));
    log.clear();
    change = false;
    hidden->SetActive(true);
    hidden->SetAsFirstSibling(); // moved between frames: the next pass follows the new order
    runtime.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden shown", "Hidden update", "New update"}));
}

TEST_F(NodeFixture, DestroyIsDeferredToTheEndOfTheFrameWithNotificationsFirst) {
    Recorder& a = runtime.Root().Add<Recorder>("A", log);
    a.Add<Recorder>("A1", log);
    log.clear();
    std::vector<Node*> destroyed;
    auto sub = runtime.onNodeDestroyed.Subscribe([&](Node* n) { destroyed.push_back(n); });
    // Destroy only marks and queues the node: it stays among the root's children until the frame
    // ends, but its Update no longer runs, as the log below shows.
    a.Destroy();
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_EQ(runtime.Root().Children().size(), 1u);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A hidden", "A destroyed", "A1 hidden", "A1 destroyed"}));
    // One notification each for A and A1, though only A was told to go. The pointers are counted
    // and not followed, since the nodes are deleted by now.
    EXPECT_EQ(destroyed.size(), 2u);
    EXPECT_TRUE(runtime.Root().Children().empty());
}

TEST_F(NodeFixture, ClearChildrenAndRemoveChildAreImmediate) {
    Node& parent = runtime.Root().Add<Node>("P");
    parent.Add<Recorder>("X", log);
    Recorder& y = parent.Add<Recorder>("Y", log);
    y.Destroy(); // queued, then deleted by ClearChildren: the queue must forget it
    Recorder& z = runtime.Root().Add<Recorder>("Z", log);
    log.clear();
    parent.ClearChildren();
    EXPECT_TRUE(parent.Children().empty());
    // Ownership passes to the caller, so Z is hidden but not destroyed. Of the cleared children, Y
    // is expected in the log before X, although it was added later.
    std::unique_ptr<Node> taken = runtime.Root().RemoveChild(z);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Y hidden", "Y destroyed", "X hidden", "X destroyed", "Z hidden"}));
    runtime.AdvanceFrames(1); // a stale queue entry would crash here under the sanitizers
    EXPECT_EQ(taken->Parent(), nullptr);
    Node stranger("S");
    EXPECT_THROW(runtime.Root().RemoveChild(stranger), std::invalid_argument);
}

TEST_F(NodeFixture, FindPathsAndSiblingOrder) {
    Node& canvas = runtime.Root().Add<Node>("Canvas");
    Node& screen = canvas.Add<Node>("Screen");
    Node& button = screen.Add<Node>("Button");
    Node& other = screen.Add<Node>("Other");
    // Find takes a path below the node it is called on, without that node's own name, while Path
    // starts with the root's. FindDeep reaches Other by its name alone, through Canvas and Screen.
    EXPECT_EQ(runtime.Root().Find("Canvas/Screen/Button"), &button);
    EXPECT_EQ(runtime.Root().Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(runtime.Root().Find(""), nullptr);
    EXPECT_EQ(runtime.Root().FindDeep("Other"), &other);
    EXPECT_EQ(button.Path(), "Root/Canvas/Screen/Button");
    button.SetAsLastSibling();
    EXPECT_EQ(button.LocalDepth(), 1);
    EXPECT_EQ(other.LocalDepth(), 0);
    // A depth below the first place is clamped to 0.
    button.SetLocalDepth(-5);
    EXPECT_EQ(button.LocalDepth(), 0);
}

struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected; // inside a parent of 200 x 100 whose lower-left corner is at (0, 0)
};

class LayoutRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(LayoutRectTest, RectFollowsAnchorsPivotAndSize) {
    const RectCase c = GetParam();
    Node parent("Parent"); // detached: its pivot (lower-left here) sits at the canvas centre
    parent.Pivot = {0, 0};
    parent.Size = {200, 100};
    Node& child = parent.Add<Node>("Child");
    child.AnchorMin = c.anchorMin;
    child.AnchorMax = c.anchorMax;
    child.Pivot = c.pivot;
    child.AnchoredPosition = c.position;
    child.Size = c.size;
    EXPECT_EQ(child.LocalRect(), c.expected) << c.what;
}

// Size is added to the part of the parent that the anchors span. In the inset case that span is
// 200 x 100, so a size of -20 x -10 leaves 180 x 90, and the centred pivot splits the difference
// into 10 at each side and 5 above and below. In the top-left case the anchor is at (0, 100);
// moved by (5, -5) it puts the rect's upper edge at 95 and its lower edge at 85.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRectTest,
    ::testing::Values(
        RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {90, 45, 20, 10}},
        RectCase{"top-left pivot at top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}, {5, 85, 20, 10}},
        RectCase{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        RectCase{"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        RectCase{"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 70, 200, 30}}));

TEST(NodeWorld, ScaleAppliesAroundPivotsOfEveryAncestor) {
    Node parent("Parent"); // 720 x 1280 canvas around the origin, parent centred
    parent.Size = {200, 200};
    parent.Scale = {2, 2};
    Node& child = parent.Add<Node>("Child");
    child.Size = {10, 10};
    child.AnchoredPosition = {50, 0};
    // The child's offset and its size are both doubled: its pivot lands at 50 * 2 = 100, and a
    // width of 20 around it starts at 90.
    EXPECT_EQ(child.WorldRect(), (Rect{90, -10, 20, 20}));
    EXPECT_EQ(child.WorldPivot(), (Vec2{100, 0}));
    EXPECT_EQ(child.WorldScale(), (Vec2{2, 2}));
    parent.Rotation = 10;
    child.Rotation = 5;
    EXPECT_FLOAT_EQ(child.WorldRotation(), 15);
}

TEST(NodeWorld, KeptGeometryFollowsEveryChangeUpTheChain) {
    Node root("Root");
    Node& middle = root.Add<Node>("Middle");
    middle.Size = {200, 200};
    Node& leaf = middle.Add<Node>("Leaf");
    leaf.Size = {10, 10};
    EXPECT_EQ(leaf.WorldRect(), (Rect{-5, -5, 10, 10}));
    root.AnchoredPosition = {100, 0};
    EXPECT_EQ(leaf.WorldRect(), (Rect{95, -5, 10, 10}));
    middle.Scale = {2, 2};
    leaf.AnchoredPosition = {10, 0};
    // Middle's pivot is at x = 100, so the leaf's is at 100 + 2 * 10 = 120 and its doubled width
    // starts at 110. Reading the rect between the changes matters: a result kept from an earlier
    // read must not come back here.
    EXPECT_EQ(leaf.WorldRect(), (Rect{110, -10, 20, 20}));
    EXPECT_EQ(leaf.WorldPivot(), (Vec2{120, 0}));
    middle.AnchorMin = {0, 0};
    middle.AnchorMax = {1, 1};
    middle.Size = {0, 0}; // now stretched over the 100 x 100 root
    EXPECT_EQ(middle.LocalRect(), (Rect{50, -50, 100, 100}));
    // LocalRect leaves Middle's own scale out, but LocalToWorld applies it: x = 0 lies 100 to the
    // left of Middle's pivot, which doubled gives 100 - 200 = -100.
    EXPECT_EQ(leaf.LocalToWorld({0, 0}), (Vec2{-100, 0}));
    // Moved under another parent, the node is placed in that parent's rect.
    Node other("Other");
    other.AnchoredPosition = {0, 300};
    // RemoveChild hands over ownership and AddChild takes it, so leaf still refers to the same
    // node. It loses Middle's scale: its pivot is at (10, 300) and its size is 10 x 10 again.
    other.AddChild(middle.RemoveChild(leaf));
    EXPECT_EQ(leaf.WorldRect(), (Rect{5, 295, 10, 10}));
    {
        const Node::GeometryPass pass; // nothing moves while drawing: each node is checked once
        EXPECT_EQ(leaf.WorldRect(), (Rect{5, 295, 10, 10}));
        EXPECT_EQ(leaf.WorldRect(), (Rect{5, 295, 10, 10}));
    }
    other.AnchoredPosition = {0, 0};
    EXPECT_EQ(leaf.WorldRect(), (Rect{5, -5, 10, 10}));
}

TEST(NodeTriggers, RegisteredTriggersPlayAndUnknownOnesAreIgnored) {
    Node node("Panel");
    int shows = 0;
    node.RegisterTrigger("Show", [&] { ++shows; });
    node.SetTrigger("Show");
    node.SetTrigger("Close");
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(node.HasTrigger("Show"));
    EXPECT_FALSE(node.HasTrigger("Close"));
}

TEST(NodeCanvasGroup, GroupsMultiplyAlphaAndSwitchInputOff) {
    Node outer("Outer");
    Node& inner = outer.Add<Node>("Inner");
    Node& leaf = inner.Add<Node>("Leaf");
    EXPECT_EQ(leaf.NearestCanvasGroup(), nullptr);
    outer.AddCanvasGroup().SetAlpha(0.5f);
    // Unclamped, the product would be 0.5 * 2 = 1, so the alpha check below tells the two apart.
    inner.AddCanvasGroup().SetAlpha(2.0f); // clamped to 1
    EXPECT_FLOAT_EQ(leaf.EffectiveAlpha(), 0.5f);
    EXPECT_EQ(leaf.NearestCanvasGroup(), inner.GetCanvasGroup());
    EXPECT_EQ(&inner.AddCanvasGroup(), inner.GetCanvasGroup()); // one group per node
    // The nearest group alone does not decide: Inner's is still interactable, yet switching
    // Outer's off reaches the leaf. Blocking input is a separate switch and stays on until Inner's
    // is turned off.
    outer.GetCanvasGroup()->SetInteractable(false);
    EXPECT_FALSE(leaf.EffectiveInteractable());
    EXPECT_TRUE(leaf.EffectiveBlocksInput());
    inner.GetCanvasGroup()->SetBlocksInput(false);
    EXPECT_FALSE(leaf.EffectiveBlocksInput());
}

} // namespace
} // namespace Engine
