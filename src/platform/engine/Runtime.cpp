/*
 * Runs one game's frame loop on top of a private state struct that owns the node tree, input,
 * focus, tasks and update list. Frame is the single path by which time moves: it sets the clocks
 * first, then hands the same values to input, updates, tasks and events, and draws last. Advance
 * and AdvanceFrames only cut time into equal frames and call it. Only the posted work is guarded
 * by a lock; the other state is meant for the thread that runs the frames. Nodes marked for
 * deletion wait as raw pointers in a queue that is emptied just before drawing.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/DrawList.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/RenderDevice.h"
#include "platform/engine/Task.h"
#include "platform/engine/UpdateList.h"

namespace Engine {
namespace {

// Runtimes alive, oldest first; the last is current.
std::vector<Runtime*>& LiveRuntimes() {
    // Built on the first call, so a Runtime made during static initialisation still finds the list
    // constructed.
    static std::vector<Runtime*> live;
    return live;
}

// Slack for adding float frame lengths up to whole fixed steps and manual frames.
constexpr double STEP_EPSILON = 1e-6;

// An inactive or destroyed node cuts off its whole subtree, so nothing below it is laid out
// either.
void LayoutSubtree(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    // Index and size are read afresh each turn, so a Layout() that adds children cannot leave a
    // stale iterator behind.
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        LayoutSubtree(*node.Children()[i]);
    }
    node.Layout();
}

} // namespace

struct Runtime::Impl {
    bool manual = true;
    std::unique_ptr<Node> root;
    std::unique_ptr<Input> input;
    std::unique_ptr<Focus> focus;
    TaskScheduler tasks;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realtime = 0;
    std::uint64_t frames = 0;
    float timeScale = 1;
    // Game seconds not yet used up by fixed steps; carried from frame to frame, and at most
    // STEP_EPSILON below zero.
    double fixedAccumulator = 0;
    // Real seconds given to Advance that did not yet fill a whole frame; the next call continues
    // from them.
    double manualPending = 0;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    // Not owned: the destructor leaves it alone, so the caller keeps it alive while it is set.
    RenderDevice* device = nullptr;
    Color clearColor{0, 0, 0, 1};
    // Raw pointers, so a node deleted by another route must first be taken out with ForgetQueued.
    std::vector<Node*> queuedDestroys;
    UpdateList updates;
};

namespace {

// The last item of the list that paints the whole canvas opaquely: nothing drawn before it shows.
std::size_t FirstShownItem(const DrawList& list) {
    const auto& items = list.Items();
    // The test runs before the decrement, so the unsigned index stops after item 0 and an empty
    // list is skipped.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!list.Clipped(items[i]) && items[i].node->IsOpaqueOver(Node::CANVAS_RECT)) {
            return i;
        }
    }
    // Nothing covers the canvas, so drawing starts with the first item.
    return 0;
}

} // namespace

Runtime::Runtime(bool manualClock) : _impl(std::make_unique<Impl>()) {
    _impl->manual = manualClock;
    _impl->root = std::make_unique<Node>("Root");
    _impl->root->_ownerRuntime = this;
    _impl->input = std::make_unique<Input>(*_impl->root);
    _impl->focus = std::make_unique<Focus>(*this);
    // Registered before RefreshShown, so code reached from that call already gets this runtime
    // from Current().
    LiveRuntimes().push_back(this);
    _impl->root->RefreshShown(true);
}

// Order matters: tasks stop while the tree still exists, focus and input go before the root they
// were built on, and the runtime leaves the live list last, so Current() can still find it while
// nodes die.
Runtime::~Runtime() {
    _impl->tasks.StopAll();
    _impl->queuedDestroys.clear();
    _impl->updates.Clear();
    _impl->focus.reset();
    _impl->input.reset();
    _impl->root.reset();
    std::erase(LiveRuntimes(), this);
}

Runtime* Runtime::Current() {
    auto& live = LiveRuntimes();
    return live.empty() ? nullptr : live.back();
}

Node& Runtime::Root() {
    return *_impl->root;
}

Input& Runtime::GetInput() {
    return *_impl->input;
}

Focus& Runtime::GetFocus() {
    return *_impl->focus;
}

TaskScheduler& Runtime::Tasks() {
    return _impl->tasks;
}

float Runtime::DeltaTime() const {
    return _impl->deltaTime;
}

float Runtime::UnscaledDeltaTime() const {
    return _impl->unscaledDeltaTime;
}

double Runtime::Time() const {
    return _impl->time;
}

double Runtime::RealtimeSinceStartup() const {
    return _impl->realtime;
}

std::uint64_t Runtime::FrameCount() const {
    return _impl->frames;
}

float Runtime::TimeScale() const {
    return _impl->timeScale;
}

void Runtime::SetTimeScale(float scale) {
    // A NaN scale also ends up as 0, because std::max keeps its first argument when the comparison
    // is false.
    _impl->timeScale = std::max(0.0f, scale);
}

bool Runtime::IsManualClock() const {
    return _impl->manual;
}

void Runtime::Frame(float realSeconds) {
    Impl& s = *_impl;
    const float real = std::max(0.0f, realSeconds);
    // A manual frame is not capped, so a script that asks for a long frame gets all of it as game
    // time.
    const float counted = s.manual ? real : std::min(real, MAX_FRAME);
    onFrameStarted.Raise(real);
    ++s.frames;
    s.realtime += real;
    s.unscaledDeltaTime = counted;
    // A 2 s stall on the real clock at scale 0.5 counts as 0.333 s unscaled and 0.167 s of game
    // time, while realtime grows by 2.
    s.deltaTime = counted * s.timeScale;
    s.time += s.deltaTime;

    DrainPosted();
    // Layout is only needed where positions are used: hit testing queued pointers, and drawing.
    if (s.input->HasQueuedEvents()) {
        LayoutTree();
    }
    s.input->Dispatch();
    s.updates.Run(*s.root, s.deltaTime);
    s.focus->Step();

    s.tasks.StepFrame(s.frames, s.time, s.realtime);
    onLateUpdate.Raise(s.deltaTime);

    // At 60 frames a second the first frame adds 0.0167 s and runs no step, and the next five run
    // one each: 5 steps for 0.1 s. The epsilon lets the sixth frame reach its step despite
    // rounding.
    s.fixedAccumulator += s.deltaTime;
    while (s.fixedAccumulator + STEP_EPSILON >= FIXED_STEP) {
        s.fixedAccumulator -= FIXED_STEP;
        onFixedStep.Raise();
        s.tasks.StepFixed();
    }

    s.tasks.StepEndOfFrame();
    onEndOfFrame.Raise();
    // Before Render, so nodes destroyed in this frame are no longer drawn.
    RunDeferredDestroys();
    Render();
}

void Runtime::Advance(double realSeconds) {
    // Advance(0.04) runs two frames and keeps 0.0067 s; a following Advance(0.01) completes a
    // third.
    _impl->manualPending += std::max(0.0, realSeconds);
    while (_impl->manualPending + STEP_EPSILON >= MANUAL_FRAME) {
        _impl->manualPending -= MANUAL_FRAME;
        Frame(MANUAL_FRAME);
    }
}

void Runtime::AdvanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        Frame(MANUAL_FRAME);
    }
}

void Runtime::Post(std::function<void()> work) {
    // Calling an empty std::function would throw later, in DrainPosted, far from whoever posted
    // it.
    if (!work) {
        return;
    }
    std::lock_guard lock(_impl->postedMutex);
    _impl->posted.push_back(std::move(work));
}

// Takes the whole queue under the lock but runs it unlocked, so an item may call Post without
// deadlock; what it posts waits for the next drain.
void Runtime::DrainPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_impl->postedMutex);
        work.swap(_impl->posted);
    }
    for (auto& item : work) {
        item();
    }
}

void Runtime::SetRenderDevice(RenderDevice* device) {
    _impl->device = device;
}

RenderDevice* Runtime::GetRenderDevice() const {
    return _impl->device;
}

void Runtime::SetClearColor(Color color) {
    _impl->clearColor = color;
}

void Runtime::LayoutTree() {
    LayoutSubtree(*_impl->root);
}

void Runtime::Render() {
    RenderDevice* device = _impl->device;
    if (device == nullptr || !device->WantsFrames()) {
        return; // nobody sees this frame: nothing is laid out or drawn
    }
    LayoutTree();
    DrawList& list = DrawList::Of(*_impl->root);
    const Node::GeometryPass pass;
    list.ResolveClips();
    device->BeginFrame(_impl->clearColor);
    bool clipping = false;
    Rect clip;
    const auto& items = list.Items();
    for (std::size_t i = FirstShownItem(list); i < items.size(); ++i) {
        const DrawList::Item& item = items[i];
        const bool clipped = list.Clipped(item);
        // An empty rect passed to SetClip would turn clipping off and show the whole item, so it
        // has to be skipped here.
        if (clipped && (list.ClipOf(item).width <= 0 || list.ClipOf(item).height <= 0)) {
            continue; // clipped away entirely
        }
        if (clipped != clipping || (clipped && !(list.ClipOf(item) == clip))) {
            clipping = clipped;
            clip = clipped ? list.ClipOf(item) : Rect{};
            device->SetClip(clip);
        }
        item.node->Draw(*device);
    }
    // The focus is drawn over the tree and must not be cut by the last item's clip.
    if (clipping) {
        device->SetClip({});
    }
    _impl->focus->Draw(*device);
    device->EndFrame();
}

void Runtime::QueueDestroy(Node& node) {
    _impl->queuedDestroys.push_back(&node);
}

// Climbs from each queued node through its parents, so it has to run while the parent links are
// still intact.
void Runtime::ForgetQueued(const Node& node) {
    std::erase_if(_impl->queuedDestroys, [&node](const Node* queued) {
        for (const Node* n = queued; n != nullptr; n = n->Parent()) {
            if (n == &node) {
                return true;
            }
        }
        return false;
    });
}

void Runtime::RunDeferredDestroys() {
    // Handlers may destroy more nodes; those are picked up by the next round.
    while (!_impl->queuedDestroys.empty()) {
        const Node* node = _impl->queuedDestroys.front();
        Node* parent = node->Parent();
        // A node without a parent cannot be deleted through one; it is dropped from the queue, or
        // the loop would not end.
        if (parent == nullptr) {
            std::erase(_impl->queuedDestroys, node);
            continue;
        }
        parent->DeleteChildNow(*const_cast<Node*>(node));
        // Compares addresses without touching the deleted node, and removes duplicates too, so a
        // node queued twice is deleted once.
        std::erase(_impl->queuedDestroys, node);
    }
}

} // namespace Engine
