#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace brisfolk {

/// Something with a life of its own: a display object, a row, a manager. Its listeners, timers, tweens,
/// guarded callbacks and every `Ref` to it stop the moment it ends or is destroyed, so a handler may capture
/// `this`.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    virtual ~Scope();

    /// Listens for as long as this scope lives. `handler` is a lambda or a member function of this object,
    /// and takes the payload or nothing. A member function is held once per dispatcher and type, however
    /// often it is added.
    template <class Payload, class Handler>
    Subscription addListener(EventDispatcher& dispatcher, EventType<Payload> type, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return subscribe(dispatcher, type.key(), idOf(handler), callMember<Payload>(handler));
        else
            return subscribe(dispatcher, type.key(), {},
                             [handler = std::move(handler)](const void* payload) mutable {
                                 invoke<Payload>(payload, handler);
                             });
    }

    template <class Payload, class Method, class Self>
    bool hasListener(const EventDispatcher& dispatcher, EventType<Payload> type, Method Self::*method) const {
        return find(dispatcher, type.key(), idOf(method)).active();
    }

    template <class Payload, class Method, class Self>
    void removeListener(const EventDispatcher& dispatcher, EventType<Payload> type, Method Self::*method) {
        find(dispatcher, type.key(), idOf(method)).cancel();
    }

    void removeAllListeners();

    /// Wraps a callback that is handed to something longer-lived: once this scope has ended, it does nothing.
    template <class Callback>
    auto guard(Callback callback) const {
        return [life = lifeToken(), callback = std::move(callback)](auto&&... args) mutable {
            if (!life.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Ends the scope, once: drops its listeners, stops whatever is tied to it and runs `dispose`.
    void end();
    bool ended() const { return _ended; }

    /// Expires when the scope ends.
    std::weak_ptr<const void> lifeToken() const;

protected:
    /// Releases what the object owns beyond its listeners, timers and tweens.
    virtual void dispose() {}
    /// Passes the end on to what this scope contains; runs after `dispose`.
    virtual void endContents() {}

private:
    /// The bytes of a pointer to a member function; all zero for a lambda.
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void*)>;

    struct Registration {
        const EventDispatcher* dispatcher;
        EventKey key;
        MethodId method;
        Subscription subscription;
    };

    template <class Method>
    static MethodId idOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(Method));
        return id;
    }

    template <class Payload, class Handler, class... Receiver>
    static void invoke([[maybe_unused]] const void* payload, Handler& handler, Receiver... receiver) {
        if constexpr (std::is_invocable_v<Handler&, Receiver...>)
            std::invoke(handler, receiver...);
        else
            std::invoke(handler, receiver..., *static_cast<const Payload*>(payload));
    }

    template <class Payload, class Method, class Self>
    Call callMember(Method Self::*method) {
        return [self = static_cast<Self*>(this), method](const void* payload) {
            invoke<Payload>(payload, method, self);
        };
    }

    Subscription subscribe(EventDispatcher& dispatcher, EventKey key, MethodId method, Call call);
    Subscription find(const EventDispatcher& dispatcher, EventKey key, MethodId method) const;

    std::vector<Registration> listeners;
    mutable std::shared_ptr<const void> life;
    bool _ended = false;
};

/// A pointer to a scope that turns null when the scope ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target(&target), life(target.lifeToken()) {}

    T* get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

/// Keeps an object until the end of the frame, for the handlers that may still be running inside it.
void destroyAfterFrame(std::shared_ptr<const void> object);

/// The frame loop calls this last in every frame.
void destroyRetired();

/// Lets go of an object: a scope ends now, and the memory goes at the end of the frame. Null is passed over.
template <class T>
void retire(std::unique_ptr<T> object) {
    if (!object)
        return;
    if constexpr (std::is_base_of_v<Scope, T>)
        object->end();
    destroyAfterFrame(std::move(object));
}

} // namespace brisfolk
