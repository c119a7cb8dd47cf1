#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Owns subscriptions, timers, tweens and pending answers: none of them runs once it has ended.
/// After end() it starts afresh, so one object serves every showing of a view.
class Lifetime {
public:
    /// True until the lifetime that handed it out ends.
    class Token {
    public:
        Token() = default;
        explicit operator bool() const { return alive && *alive; }
        bool operator==(const Token&) const = default;

    private:
        friend Lifetime;
        std::shared_ptr<bool> alive;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    Token token();
    void onEnd(std::function<void()> cleanUp);
    void end();
    /// Nothing is waiting on this lifetime.
    bool idle() const { return current.alive.use_count() <= 1 && cleanUps.empty(); }

private:
    Token current;
    std::vector<std::function<void()>> cleanUps;
};

/// Lets a handler leave out the trailing arguments that it does not need: all of them, or all but the first.
template <class... Args, class F>
std::function<void(Args...)> adaptHandler(F handler) {
    if constexpr (std::invocable<F&, Args...>)
        return handler;
    else if constexpr (std::invocable<F&>)
        return [handler = std::move(handler)](Args...) mutable { handler(); };
    else
        return [handler = std::move(handler)](auto&& first, auto&&...) mutable { handler(first); };
}

/// A function that does nothing once its owner has ended: `{shown, [this] { redraw(); }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class F>
    Callback(Lifetime& owner, F handler) : owner(owner.token()), handler(adaptHandler<Args...>(std::move(handler))) {}

    /// A function was given, whether or not its owner still lives.
    explicit operator bool() const { return bool(handler); }
    bool alive() const { return handler && owner; }
    /// Made by the same piece of code for the same owner.
    bool sameOrigin(const Callback& other) const {
        return owner == other.owner && handler.target_type() == other.handler.target_type();
    }

    void operator()(Args... args) const {
        if (!alive())
            return;
        auto running = handler; // the handler may overwrite this callback
        running(args...);
    }

private:
    Lifetime::Token owner;
    std::function<void(Args...)> handler;
};

/// Listeners in the order added. Those added during an emission hear the next one.
template <class... Args>
class Signal {
public:
    template <class F>
    void connect(Lifetime& owner, F listener) {
        connect(Callback<Args...>(owner, std::move(listener)));
    }

    /// Connecting the same lambda again for the same owner replaces it, so code that runs at every showing
    /// never doubles its subscription.
    void connect(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& held) { return !held.alive(); });
        for (auto& held : listeners) {
            if (held.sameOrigin(listener)) {
                held = std::move(listener);
                return;
            }
        }
        listeners.push_back(std::move(listener));
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot)
            listener(args...);
    }

    bool empty() const {
        for (const auto& listener : listeners)
            if (listener.alive())
                return false;
        return true;
    }

private:
    std::vector<Callback<Args...>> listeners;
};
