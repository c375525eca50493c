/*
 * Lays out one row of a ranking from an entry and its recorded history. The constructor sets up
 * the texts and background first, then adds a colour strip, the luxuries, the figure and the
 * counters. These last three helpers read the history through `valueAt` at the same stored `time`,
 * so they agree on one moment of that life.
 */
#include "core/view/screens/HOF/RankingBlock.h"

#include "core/data/Style.h"
#include "core/data/Textures.h"
#include "core/managers/Shop.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/Avatar.h"
#include "core/view/ui/components/LayerMarkers.h"
#include "core/view/ui/components/PrestigeCounter.h"
#include "platform/graphics/ColorAdjust.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr int WIDTH = GameContext::WIDTH;
constexpr int STRIP_WIDTH = 6;
constexpr double OTHERS_ALPHA = 0.8;

constexpr double LUXURIES_X = 116;
constexpr double LUXURY_SIDE = 72;
constexpr double LUXURY_GAP = 2;

constexpr double FIGURE_X = 380;
constexpr double FIGURE_SCALE = 0.75;

constexpr double BADGES_X = 448;
constexpr double LEVEL_SCALE = 0.8;

} // namespace

RankingBlock::RankingBlock(const RankingEntry& entry, Color color, int time, bool history, Sprite& container)
    : Block(container), time(time) {
    // Generations count from 0, so the first life reads "#1".
    preprepareView({.title = NumParser::dollars(entry.value),
                    .description = history ? "#" + std::to_string(entry.generation + 1) : entry.name});
    titleTF->fitWidth(LUXURIES_X - Style::CONTENT_MARGIN);
    descriptionTF->setWidth(LUXURIES_X - Style::CONTENT_MARGIN);
    bg->setHeight(HEIGHT);
    bg->setAlpha(entry.player ? 1 : OTHERS_ALPHA);
    add<Quad>(STRIP_WIDTH, HEIGHT, color);

    addLuxuries(entry.history);
    addFigure(entry, history && !entry.player);
    addBadges(entry.history);
}

void RankingBlock::addFigure(const RankingEntry& entry, bool grey) {
    auto& frame = add<TopSprite>();
    // The mask cuts the figure off at the row's edges, so a tall avatar does not spill into the
    // neighbouring rows.
    frame.setMask<Quad>(WIDTH, HEIGHT);
    const LifeHistory& life = entry.history;
    auto& figure =
        frame.add<Avatar>(entry.sex, entry.face, entry.skin, valueAt(life.itemTop, time),
                          valueAt(life.itemMid, time), valueAt(life.itemBot, time), entry.storeIndex);
    figure.setScale(FIGURE_SCALE);
    figure.setPosition(FIGURE_X, HEIGHT + 1);
    if (grey)
        figure.setColorMatrix(ColorAdjust{.saturation = -100}.matrix());
}

void RankingBlock::addBadges(const LifeHistory& life) {
    auto& prestige = addGroup<PrestigeCounter>();
    prestige.setText(std::to_string(valueAt(life.prestige, time)));
    prestige.setPosition(BADGES_X - prestige.width() / 2, Style::CONTENT_MARGIN_TOP);

    const double levelY = prestige.y() + prestige.height() + 24;
    auto& badge = add<ExtImage>(Textures::LEVEL_COUNTER, true, true);
    badge.setScale(LEVEL_SCALE);
    setChildPosition(badge, BADGES_X, levelY);
    auto& level = add<ExtTextField>("BSDC");
    level.setText(std::to_string(valueAt(life.level, time)));
    // The pivot is centred only after the text is set, since it depends on the text's size.
    level.centerPivot();
    setChildPosition(level, BADGES_X, levelY);
}

void RankingBlock::addLuxuries(const LifeHistory& life) {
    using enum LuxuryKind;
    // The first centre is at 116 + 36 = 152, and each picture shown moves the next by 74, to 226
    // and then 300. A luxury at level 0 takes no slot, so the rest close up.
    double x = LUXURIES_X + LUXURY_SIDE / 2;
    for (const auto& [kind, levels] :
         {std::pair(VEHICLE, &life.vehicle), {RESIDENCE, &life.residence}, {LEISURE, &life.leisure}}) {
        const int level = std::min(valueAt(*levels, time), Shop::LUXURY_MAX_LEVEL);
        if (level == 0)
            continue;
        auto& picture = add<ExtImage>(Shop::getLuxuryTexture(kind, level), true, true);
        // This only shrinks: a picture of 144 by 96 is scaled by 0.5 to 72 by 48, while one of 40
        // by 30 keeps its size.
        picture.setScale(std::min(1.0, LUXURY_SIDE / std::max(picture.width(), picture.height())));
        setChildPosition(picture, x, HEIGHT / 2.0);
        x += LUXURY_SIDE + LUXURY_GAP;
    }
}

} // namespace brisfolk
