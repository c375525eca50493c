/*
 * Supplies chance that is scripted first and seeded afterwards, and notes links without opening
 * them.
 */
#include "support/FakeDevices.h"

namespace brisfolk {

double SeededRandom::next() {
    // A scripted value leaves the seeded sequence where it was.
    if (!scripted.empty()) {
        const double value = scripted.front();
        scripted.pop_front();
        return value;
    }
    // SplitMix64
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The upper 53 bits times 2^-53 give a value from 0 up to but not including 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

bool FakeSystem::openLink(const std::string& url) {
    links.push_back(url);
    return true;
}

} // namespace brisfolk
