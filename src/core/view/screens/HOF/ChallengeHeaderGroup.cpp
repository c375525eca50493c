#include "core/view/screens/HOF/ChallengeHeaderGroup.h"

#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/utils/Clock.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"

namespace brisfolk {
namespace {

constexpr int OPEN_HEIGHT = 70;
constexpr int EXPIRED_HEIGHT = 50;

} // namespace

ChallengeHeaderGroup::ChallengeHeaderGroup(int time, Sprite& container)
    : DisplayObjectGroup(container), time(time), _slotHeight(hasExpired() ? EXPIRED_HEIGHT : OPEN_HEIGHT),
      titleTF(&add<ExtTextField>("DSDL")) {
    titleTF->fitWidth(GameContext::WIDTH - 2 * Style::CONTENT_MARGIN);
    updateTime();
}

bool ChallengeHeaderGroup::hasExpired() const {
    return game().clock().getAvatarTime() > time;
}

void ChallengeHeaderGroup::updateTime() {
    const std::string left = NumParser::parseTime(time - game().clock().getAvatarTime());
    titleTF->setText(Texts::CHALLENGE_DESC_1 + NumParser::parseTime(time) +
                     (hasExpired() ? Texts::CHALLENGE_DESC_2
                                   : Texts::CHALLENGE_DESC_2B + "\n" + left + Texts::CHALLENGE_DESC_3));
    setChildPosition(*titleTF, Style::CONTENT_MARGIN, (_slotHeight - titleTF->height()) / 2);
}

} // namespace brisfolk
