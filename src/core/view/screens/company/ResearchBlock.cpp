/*
 * Takes one research from offer to prize. The state is not kept here: update asks Company for it
 * whenever the active research, the finished research or the active study changes, and redraws the
 * row. A press claims a ready research and otherwise tries to start it.
 */
#include "core/view/screens/company/ResearchBlock.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/Sounds.h"
#include "core/managers/company/Company.h"
#include "core/managers/progress/ProgressManager.h"
#include "core/utils/NumParser.h"
#include "core/view/Shell.h"
#include "core/view/popups/GenericPopup.h"
#include "core/view/popups/ResearchRewardPopup.h"
#include "core/view/ui/TopBar.h"

namespace brisfolk {

using enum ResearchStatus;

// The order of initialisation matters: the base reads the time before the data is moved away, and
// the offer reads it from the member afterwards.
ResearchBlock::ResearchBlock(Research data, Sprite& container)
    : TimedBlock(Wait::RESEARCH, data.time, container), research(std::move(data)),
      offer(NumParser::timeSpan(research.time)) {
    // A branch to choose from also carries its description above the time, as long as it can be
    // started.
    if (research.choice && Company::getStatus(research) == AVAILABLE)
        offer = research.desc + "\n" + offer;
    requirements.level = research.level;
    prepareView(research.name, offer);
    update();
    for (const auto field : {&Data::researchActive, &Data::researchFinished, &Data::eduActive})
        addListener(player().data(), changed(field), &ResearchBlock::update);
}

void ResearchBlock::update() {
    const ResearchStatus status = Company::getStatus(research);
    // Once a research has been started its level no longer matters, so that requirement is
    // dropped.
    if (status != AVAILABLE && status != UNAVAILABLE) {
        requirements.level.reset();
        checkRequirements();
    }
    switch (status) {
    case AVAILABLE:
        // The button stays enabled during a study, so that a press can reach start and be told why
        // it is refused.
        return showLook({.label = research.choice ? Texts::BUTTON_CHOOSE : Texts::BUTTON_RESEARCH,
                         .description = offer,
                         .enabled = true,
                         .heldBack = player().data().eduActive});
    case CURRENT: return showCountdown();
    case READY:
        return showLook({.label = Texts::BUTTON_CLAIM_REWARD,
                         .description = NumParser::timeSpan(0),
                         .enabled = true,
                         .fullBar = true});
    case FINISHED: return showLook({.label = Texts::BUTTON_FINISHED, .description = NumParser::timeSpan(0)});
    case UNAVAILABLE:
        return showLook({.label = Texts::BUTTON_RESEARCH, .description = NumParser::timeSpan(research.time)});
    }
}

void ResearchBlock::onAction() {
    if (Company::getStatus(research) == READY)
        claim();
    else
        start();
}

void ResearchBlock::start() {
    // A running study is reported before a missing level, and the research starts only when
    // neither stands in the way.
    if (player().data().eduActive)
        GenericPopup::refuse(Texts::POPUP_FINISH_STUDY);
    else if (player().getLevel() < research.level)
        shell().topBar().flashLevel();
    else
        Company::startResearch(research);
}

void ResearchBlock::claim() {
    // The task goes as soon as the popup is shown, while the prize waits until the popup runs the
    // callback.
    game().progress().removeTaskByType(TaskType::RESEARCH_READY);
    // The popup may outlive this row.
    shell().showPopup<ResearchRewardPopup>(research,
                                           [research = research] { Company::claimResearch(research); });
    Sounds::playJingle(Sounds::SUCCESS);
}

} // namespace brisfolk
