#include "platform/engine/Focus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/NullRenderDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"

namespace Engine {
namespace {

// A screen of five buttons, 100 x 60 each: a top row of three (A B C, left to right), and below, D under
// A and E under C; plus a click log.
struct FocusFixture : ::testing::Test {
    Runtime runtime{true};
    Input& input = runtime.GetInput();
    Focus& focus = runtime.GetFocus();
    Node& canvas = runtime.Root().Add<Node>("Canvas");
    std::vector<std::string> clicks;
    SubscriptionBag subs;
    Button& a = AddButton(canvas, "A", {-200, 300});
    Button& b = AddButton(canvas, "B", {0, 305}); // a little off the row's line, still in the row
    Button& c = AddButton(canvas, "C", {200, 300});
    Button& d = AddButton(canvas, "D", {-200, 100});
    Button& e = AddButton(canvas, "E", {200, 100});

    FocusFixture() { canvas.Size = Node::CANVAS_SIZE; }

    Button& AddButton(Node& parent, const std::string& name, Vec2 at) {
        Button& button = parent.Add<Button>(name);
        button.Size = {100, 60};
        button.AnchoredPosition = at;
        subs.Add(button.onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return button;
    }
    void Key(Engine::Key key) {
        input.KeyDown(key);
        runtime.AdvanceFrames(1);
        input.KeyUp(key);
        runtime.AdvanceFrames(1);
    }
    std::string Focused() const { return focus.Focused() == nullptr ? "none" : focus.Focused()->Name(); }
    std::vector<std::string> ControlNames() const {
        std::vector<std::string> names;
        for (const Node* control : focus.Controls()) {
            names.push_back(control->Name());
        }
        return names;
    }
    // A modal panel over the screen: a backdrop catching every pointer and two buttons of its own.
    Node& OpenPanel() {
        Node& panel = canvas.Add<Node>("Panel");
        panel.StretchToParent();
        panel.Add<Image>("Backdrop").StretchToParent();
        static_cast<Image*>(panel.Find("Backdrop"))->SetRaycastTarget(true);
        AddButton(panel, "Yes", {-100, -300});
        AddButton(panel, "No", {100, -300});
        return panel;
    }
};

TEST_F(FocusFixture, TabGoesInReadingOrderAndWrapsTheFirstKeyOnlyShowsTheRing) {
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    Key(Key::Tab);
    EXPECT_TRUE(focus.Shown());
    EXPECT_EQ(Focused(), "A") << "the first key shows the focus where it starts, without moving it";
    const std::vector<std::pair<Engine::Key, std::string>> steps = {
        {Key::Tab, "B"}, {Key::Tab, "C"},     {Key::Tab, "D"},     {Key::Tab, "E"},
        {Key::Tab, "A"}, {Key::BackTab, "E"}, {Key::BackTab, "D"},
    };
    for (const auto& [key, expected] : steps) {
        Key(key);
        EXPECT_EQ(Focused(), expected);
    }
    // A pointer press hides the ring; the next key only shows it again, where it was.
    input.PointerDown(0, {0, -500});
    runtime.AdvanceFrames(1);
    input.PointerUp(0, {0, -500});
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(focus.Shown());
    Key(Key::Tab);
    EXPECT_TRUE(focus.Shown());
    EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusFixture, ArrowsGoToTheNearestControlThatWayPreferringTheSameRowOrColumn) {
    focus.SetFocus(&a);
    struct Step {
        Engine::Key key;
        const char* expected;
    };
    // Right from A is B (same row) though D is nearer on the canvas; up from A is nothing, B standing a
    // little higher in the same row; down from B has no control in its column, so the nearest below
    // counting sideways twice (D and E tie; the first in order wins).
    const Step steps[] = {{Key::Right, "B"}, {Key::Right, "C"}, {Key::Right, "C"},
                          {Key::Down, "E"},  {Key::Left, "D"},  {Key::Up, "A"},
                          {Key::Up, "A"},    {Key::Right, "B"}, {Key::Down, "D"}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focused(), step.expected);
    }
}

TEST_F(FocusFixture, ReturnPressesWhileHeldAndClicksOnReleaseOverTheSameControl) {
    focus.SetFocus(&b);
    input.KeyDown(Key::Enter);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(b.IsPressed());
    EXPECT_TRUE(clicks.empty()) << "the click comes with the release";
    runtime.AdvanceFrames(3);
    input.KeyUp(Key::Enter);
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));

    // The focus leaving the pressed control cancels the press: no click.
    input.KeyDown(Key::Space);
    runtime.AdvanceFrames(1);
    Key(Key::Tab);
    input.KeyUp(Key::Space);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(Focused(), "C");
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));

    // A key a node used before the focus reads it presses nothing, and is no tap either.
    struct UsesSpace : Node {
        UsesSpace() : Node("UsesSpace") {}
        void Update(float) override { GetRuntime()->GetInput().UseKey(Key::Space); }
    };
    canvas.Add<UsesSpace>();
    input.KeyDown(Key::Space);
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(c.IsPressed());
    EXPECT_FALSE(focus.TappedThisFrame());
    input.KeyUp(Key::Space);
    input.KeyDown(Key::Enter);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(focus.TappedThisFrame()) << "a tutorial waiting for a tap takes Return as one";
    input.KeyUp(Key::Enter);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "C"}));
}

TEST_F(FocusFixture, APanelTakesTheFocusAndGivesItBackWhenItGoes) {
    focus.SetFocus(&e);
    Node& panel = OpenPanel();
    runtime.AdvanceFrames(1);
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"Yes", "No"})) << "only the topmost panel counts";
    EXPECT_EQ(Focused(), "Yes");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "No");
    panel.SetActive(false);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(Focused(), "E") << "back on the control the panel covered";
    // A panel that fades out (not interactable) lets the focus go back at once too.
    panel.SetActive(true);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(Focused(), "Yes");
    panel.AddCanvasGroup().SetInteractable(false);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(FocusFixture, ADisabledControlKeepsTheFocusButIsSkippedAndIgnoresPresses) {
    focus.SetFocus(&b);
    b.SetInteractable(false);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(Focused(), "B") << "still in reach: the focus stays";
    Key(Key::Enter);
    EXPECT_TRUE(clicks.empty());
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "C");
    Key(Key::BackTab);
    EXPECT_EQ(Focused(), "A") << "B is passed over now";
    // Invisible and off-canvas controls are not controls at all.
    c.AddCanvasGroup().SetAlpha(0);
    e.AnchoredPosition = {900, 100};
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"A", "D"}));
}

TEST_F(FocusFixture, AControlOutOfItsListsViewIsReachedAndScrolledIntoView) {
    for (Button* button : {&a, &b, &c, &d, &e}) {
        button->SetActive(false);
    }
    auto& list = canvas.Add<ScrollView>("List");
    list.Size = {300, 200};
    list.Content().Size = {0, 600};
    std::vector<Button*> rows;
    for (int i = 0; i < 5; ++i) {
        Button& row = AddButton(list.Content(), "Row" + std::to_string(i), {150, -60.0f - 110.0f * i});
        row.AnchorMin = row.AnchorMax = {0, 1};
        rows.push_back(&row);
    }
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Row3", "Row4"}));
    focus.SetFocus(rows[0]);
    for (int i = 0; i < 4; ++i) {
        Key(Key::Down);
    }
    auto inView = [&list](const Button& row) {
        const Rect view = list.WorldRect(), shown = row.WorldRect();
        return shown.y >= view.y - 0.01f && shown.y + shown.height <= view.y + view.height + 0.01f;
    };
    EXPECT_EQ(Focused(), "Row4");
    EXPECT_TRUE(inView(*rows[4]));
    EXPECT_FALSE(inView(*rows[0]));
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "Row0");
    EXPECT_TRUE(inView(*rows[0]));
}

TEST_F(FocusFixture, ASliderStepsWithLeftAndRightAndTheRingIsDrawnAroundTheFocus) {
    auto& slider = canvas.Add<Slider>("Slider");
    slider.Size = {300, 40};
    slider.AnchoredPosition = {0, -200};
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    focus.SetFocus(&slider);
    Key(Key::Right);
    Key(Key::Right);
    EXPECT_EQ(slider.Value(), 10);
    Key(Key::Left);
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_EQ(Focused(), "Slider");
    Key(Key::Up);
    EXPECT_EQ(Focused(), "B") << "the control above in the slider's own column";

    NullRenderDevice device;
    runtime.SetRenderDevice(&device);
    runtime.Render();
    const std::vector<NullRenderDevice::Call> shown = device.Calls();
    input.PointerDown(0, {0, -600}); // a pointer hides the ring
    runtime.AdvanceFrames(1);
    runtime.Render();
    ASSERT_EQ(shown.size(), device.Calls().size() + 12) << "the ring: three frames of four sides";
    const Rect control = b.WorldRect();
    for (std::size_t i = device.Calls().size(); i < shown.size(); ++i) {
        const Rect& side = shown[i].rect;
        const bool outside = side.x + side.width <= control.x || side.x >= control.x + control.width ||
                             side.y + side.height <= control.y || side.y >= control.y + control.height;
        const bool near = side.x >= control.x - 12 && side.x + side.width <= control.x + control.width + 12 &&
                          side.y >= control.y - 12 && side.y + side.height <= control.y + control.height + 12;
        EXPECT_TRUE(outside && near) << "side " << i << " at " << side.x << ", " << side.y;
    }
}

} // namespace
} // namespace Engine
