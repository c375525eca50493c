/*
 * Ties listeners to the life of a scope and puts off the destruction of retired objects. The scope
 * records its subscriptions so that it can cancel them together. Its life token is a weak pointer
 * to a dummy character that the scope alone owns, so letting go of that character expires every
 * guard and reference at once.
 */
#include "platform/runtime/Scope.h"

#include "platform/runtime/Process.h"

namespace brisfolk {
namespace {

struct Retired {
    std::vector<std::shared_ptr<const void>> objects;
};

} // namespace

// Destruction without `end` runs neither `dispose` nor `endContents`.
Scope::~Scope() {
    removeAllListeners();
}

void Scope::removeAllListeners() {
    for (Registration& registration : listeners)
        registration.subscription.cancel();
    listeners.clear();
}

void Scope::end() {
    // Set first, so that a `dispose` which calls `end` again returns at once and no new life token
    // can be made.
    if (std::exchange(_ended, true))
        return;
    removeAllListeners();
    life.reset();
    dispose();
    endContents();
}

std::weak_ptr<const void> Scope::lifeToken() const {
    if (!life && !_ended)
        life = std::make_shared<char>();
    return life;
}

Subscription Scope::subscribe(EventDispatcher& dispatcher, EventKey key, MethodId method, Call call) {
    if (_ended)
        return {};
    if (method != MethodId{})
        if (Subscription known = find(dispatcher, key, method); known.active())
            return known;
    std::erase_if(listeners, [](const Registration& old) { return !old.subscription.active(); });
    listeners.push_back({&dispatcher, key, method, dispatcher.subscribe(key, std::move(call))});
    return listeners.back().subscription;
}

// A destroyed dispatcher has deactivated its slots, so a new one at the same address does not
// match an old registration.
Subscription Scope::find(const EventDispatcher& dispatcher, EventKey key, MethodId method) const {
    for (const Registration& known : listeners)
        if (known.dispatcher == &dispatcher && known.key == key && known.method == method &&
            known.subscription.active())
            return known.subscription;
    return {};
}

void destroyAfterFrame(std::shared_ptr<const void> object) {
    processWide<Retired>().objects.push_back(std::move(object));
}

void destroyRetired() {
    // A destructor may retire more.
    auto& objects = processWide<Retired>().objects;
    while (!objects.empty())
        std::exchange(objects, {}).clear();
}

} // namespace brisfolk
