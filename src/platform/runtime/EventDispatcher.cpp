/*
 * Keeps listeners in shared slots, to which a subscription holds only a weak pointer. Cancelling
 * merely clears the slot's flag, and the next subscribe sweeps such slots out. A dispatch calls
 * from its own list of matching slots, so listeners may come and go meanwhile.
 */
#include "platform/runtime/EventDispatcher.h"

namespace brisfolk {

bool Subscription::active() const {
    const auto held = slot.lock();
    return held && held->active;
}

void Subscription::cancel() {
    if (const auto held = slot.lock())
        held->active = false;
}

EventDispatcher::~EventDispatcher() {
    removeEventListeners();
}

void EventDispatcher::removeEventListeners() {
    // A dispatch under way holds slots of its own, which clearing the list alone would not
    // silence.
    for (const auto& slot : slots)
        slot->active = false;
    slots.clear();
}

Subscription EventDispatcher::subscribe(EventKey key, std::function<void(const void*)> call) {
    std::erase_if(slots, [](const auto& slot) { return !slot->active; });
    slots.push_back(std::make_shared<Subscription::Slot>(Subscription::Slot{key, std::move(call)}));
    Subscription subscription;
    subscription.slot = slots.back();
    return subscription;
}

void EventDispatcher::dispatch(EventKey key, const void* payload) {
    // The copy keeps each listener alive through its own call, whatever that call does to this dispatcher.
    std::vector<std::shared_ptr<Subscription::Slot>> listeners;
    for (const auto& slot : slots)
        if (slot->active && slot->key == key)
            listeners.push_back(slot);
    // No member may be touched from here on, since a listener may have destroyed the dispatcher.
    for (const auto& listener : listeners)
        if (listener->active)
            listener->call(payload);
}

} // namespace brisfolk
