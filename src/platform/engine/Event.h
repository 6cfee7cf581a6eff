#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A handle to one subscription; dropping or resetting it unsubscribes. Move-only.
class Subscription {
public:
    Subscription() = default;
    // Wraps the function that removes the subscription; called at most once.
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; safe to call twice and from inside the notification being raised.
    void Reset() {
        if (_unsubscribe) {
            auto fn = std::exchange(_unsubscribe, {});
            fn();
        }
    }
    // True while the subscription is still connected to its event (or the event is gone).
    bool IsConnected() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// A bag of subscriptions released together, e.g. everything a panel listens to while shown.
class SubscriptionBag {
public:
    // Keeps the subscription until Clear() or destruction.
    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    // Unsubscribes everything held.
    void Clear() { _items.clear(); }

private:
    std::vector<Subscription> _items;
};

// A multicast notification. Subscribers are called in the order they subscribed; raising with no
// subscriber does nothing; subscribing or unsubscribing during a raise is safe (a subscriber removed
// during a raise is not called afterwards, one added during a raise is called from the next raise).
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a subscriber; it stays while the returned handle lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++_state->nextId;
        _state->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    // Calls every current subscriber with the arguments.
    void Raise(Args... args) const {
        if (_state->entries.empty()) {
            return;
        }
        auto state = _state; // keeps the state alive if the owner dies inside a handler
        const std::uint64_t lastId = state->nextId;
        std::vector<std::pair<std::uint64_t, std::weak_ptr<Handler>>> snapshot;
        snapshot.reserve(state->entries.size());
        for (const auto& entry : state->entries) {
            snapshot.emplace_back(entry.id, entry.handler);
        }
        for (const auto& [id, weakHandler] : snapshot) {
            if (id > lastId) {
                continue;
            }
            if (auto handler = weakHandler.lock()) {
                (*handler)(args...);
            }
        }
    }

    // Number of live subscribers.
    std::size_t SubscriberCount() const { return _state->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
