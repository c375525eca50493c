/*
 * Weighs a set of optional needs against the player's current state, and lists data events that
 * call for a fresh check. A field left unset asks for nothing. No result is kept between calls, so
 * a caller must ask again after the player or the needs change.
 */
#include "core/view/ui/components/Requirements.h"

#include "core/Player.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/utils/GameContext.h"

namespace brisfolk {

bool Requirements::met() const {
    const Data& data = player().data();
    if (lacksLevel() || lacksPrestige() || (xpPenalty && data.xpPenalty > 0))
        return false;
    if (eduType && !JobsAndEducation::isPlayerMeetingRequiredEducation(player(), *eduType, eduLevel))
        return false;
    // A need of 0 is still a need: a player at -5 dollars fails it, while an unset field would let
    // them pass.
    if (cash && (pers ? player().getInvestmentsIncome() : data.cash()) < *cash)
        return false;
    return (!energy || data.energy() >= *energy) && (!credits || data.credits >= *credits);
}

bool Requirements::lacksLevel() const {
    return level && *level > player().getLevel();
}

bool Requirements::lacksPrestige() const {
    return prestige && *prestige > player().getTotalPrestige();
}

std::vector<EventType<>> Requirements::events() const {
    std::vector<EventType<>> types = prestige ? prestigeEvents() : std::vector<EventType<>>{};
    if (level)
        types.push_back(Data::LEVEL);
    // The flag that picks the figure in met picks the event here too, so the two choices must
    // change together.
    if (cash)
        types.push_back(pers ? changed(&Data::investments) : changed(&Data::cash));
    if (energy)
        types.push_back(changed(&Data::energy));
    if (credits)
        types.push_back(changed(&Data::credits));
    return types;
}

std::vector<EventType<>> Requirements::prestigeEvents() {
    return {changed(&Data::tops),    changed(&Data::mids),      changed(&Data::bots),
            changed(&Data::vehicle), changed(&Data::residence), changed(&Data::leisure)};
}

} // namespace brisfolk
