#include "platform/graphics/Damage.h"

#include <span>

namespace brisfolk {
namespace {

/// Boxes nearer than this become one, and so do all of them once they are too many.
constexpr int NEARNESS = 16;
constexpr std::size_t MOST_BOXES = 8;

/// How many primitives of the old frame may have gone in a row, for the ones after them to be recognised.
constexpr std::size_t LOOK_AHEAD = 64;

using Primitives = std::span<const Primitive>;

void add(std::vector<Box>& damage, Box box) {
    const auto joins = [&](const Box& other) {
        return damage.size() >= MOST_BOXES || other.overlaps(box.grown(NEARNESS));
    };
    for (auto other = std::ranges::find_if(damage, joins); other != damage.end();
         other = std::ranges::find_if(damage, joins)) {
        box = box.united(*other);
        damage.erase(other);
    }
    damage.push_back(box);
}

void addAll(std::vector<Box>& damage, Primitives primitives) {
    for (const Primitive& primitive : primitives)
        add(damage, primitive.box);
}

void dropCommonEnd(Primitives& old, Primitives& fresh) {
    const auto common =
        std::mismatch(old.rbegin(), old.rend(), fresh.rbegin(), fresh.rend()).first - old.rbegin();
    old = old.first(old.size() - common);
    fresh = fresh.first(fresh.size() - common);
}

} // namespace

std::vector<Box> findDamage(const Frame& before, const Frame& after) {
    if (before.screen != after.screen || before.colorMatrices != after.colorMatrices)
        return {after.screen};

    Primitives old = before.primitives;
    Primitives fresh = after.primitives;
    dropCommonEnd(old, fresh);

    // What both frames hold in the same order is unchanged; every other primitive came or went.
    std::vector<Box> damage;
    for (const Primitive& primitive : fresh) {
        const Primitives ahead = old.first(std::min(old.size(), LOOK_AHEAD));
        const std::size_t gone = std::ranges::find(ahead, primitive) - ahead.begin();
        if (gone == ahead.size()) {
            add(damage, primitive.box);
        } else {
            addAll(damage, old.first(gone));
            old = old.subspan(gone + 1);
        }
    }
    addAll(damage, old);
    return damage;
}

} // namespace brisfolk
