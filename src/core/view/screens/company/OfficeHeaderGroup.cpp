/*
 * Writes how many managers and workers are hired against their places and sends the player on to
 * hire more. The constructor fills it in, and OfficeSection calls update again when the number of
 * places changes.
 */
#include "core/view/screens/company/OfficeHeaderGroup.h"

#include "core/Player.h"
#include "core/data/Texts.h"
#include "core/managers/company/Workforce.h"
#include "core/utils/GameContext.h"
#include "core/view/Shell.h"

namespace brisfolk {
namespace {

constexpr ScreenRequest CANDIDATES_PAGE{
    .building = BuildingId::EMPLOYMENT_OFFICE, .section = 2, .force = true};

std::string countLine(const std::string& kind, std::size_t hired, int slots) {
    // Two hired for five places gives the kind followed by "(2 / 5)".
    return kind + " (" + std::to_string(hired) + " / " + std::to_string(slots) + ")";
}

} // namespace

OfficeHeaderGroup::OfficeHeaderGroup(Sprite& container) : HeaderGroup(container) {
    update();
}

void OfficeHeaderGroup::update() {
    const Data& data = player().data();
    setTitle(countLine(Texts::OFFICE_MANAGERS, data.managers.size(), data.managerSlot) + "\n" +
             countLine(Texts::OFFICE_WORKERS, data.workers.size(), player().getTotalSlots()));

    // One free place of either kind is enough to keep the button usable.
    const bool hasRoom = Workforce::hasFreeManagerSlot() || Workforce::hasFreeWorkerSlot();
    button->setIsEnabled(hasRoom);
    button->setText(hasRoom ? Texts::BUTTON_HIRE : Texts::BUTTON_FULL);
}

void OfficeHeaderGroup::onButton() {
    // The office closes first, then the request opens the candidates' page.
    shell().closeScreen();
    shell().openScreen(CANDIDATES_PAGE);
}

} // namespace brisfolk
