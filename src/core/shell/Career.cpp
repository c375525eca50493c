/*
 * Carries the few inherited fields from one life to the next and estimates when a bankrupt life
 * went under. endCareer() writes those fields over the stored life, and recordToStartFrom() keeps
 * the same ones when it finds a record without an avatar.
 */
#include "core/shell/Career.h"

#include "api/Quibro.h"
#include "core/Player.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/LocalStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace brisfolk {
namespace {

// Used for both clearing and capturing: a field added here must also be given its value in
// endCareer().
const std::array<Data::Field, 5> INHERITED{&Data::generation, &Data::progress, &Data::lotteries,
                                           &Data::credits, &Data::challenges};

/// In avatar minutes.
constexpr double SHORTEST_COUNTED_LIFE = 60;

} // namespace

const Json& recordToStartFrom() {
    std::array<std::string_view, INHERITED.size()> kept;
    std::ranges::transform(INHERITED, kept.begin(), Data::nameOf);
    DataProxy& store = Quibro::data();
    return store.getData(!Data::holdsAvatar(store.getData()), kept);
}

void endCareer(bool startTutorial, bool restartChallenges) {
    const Data& ended = player().data();
    const bool keepsTutorial = !startTutorial && ended.progress >= Progress::END;
    // A life of 59 minutes does not count, one of 60 does, provided the tutorial was finished and
    // is not started over.
    const bool counts = keepsTutorial && game().clock().getAvatarTime() >= SHORTEST_COUNTED_LIFE;

    Data next(player());
    next.generation = ended.generation + (counts ? 1 : 0);
    next.progress = keepsTutorial ? ended.progress : 0;
    next.lotteries = std::max(ended.lotteries, 1);
    next.credits = ended.credits;
    if (!restartChallenges)
        next.challenges = ended.challenges;

    if (!counts)
        LocalStorage::removeLastRecord();
    Quibro::data().clearLocalData(next.capture(INHERITED));
}

// Counted back from the exact age, so that every start that finds the life broken tells the same moment.
double estimateBankruptcyAge() {
    const double age = std::max(0.0, game().clock().getExactAvatarTime());
    const double lossPerSecond = std::abs(player().getPassiveIncome());
    // Without a loss there is nothing to divide by.
    if (lossPerSecond == 0)
        return age;
    const double beyondLimit = std::abs(player().getAssetsValue()) - std::abs(player().getMaxDebt());
    // At age 100, with 600 beyond the limit and a loss of 2 per second, the line was crossed 300
    // seconds or 5 minutes ago, so at 95.
    return std::clamp(age - beyondLimit / lossPerSecond / 60, 0.0, age);
}

} // namespace brisfolk
