/*
 * Lists the managers and then the workers below a header that counts them. A change of staff
 * rebuilds all the rows, while a change in the number of places only rewrites the header.
 */
#include "core/view/screens/company/OfficeSection.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/view/screens/company/EmployeeBlock.h"
#include "core/view/screens/company/ManagerBlock.h"
#include "core/view/screens/company/OfficeHeaderGroup.h"

namespace brisfolk {

OfficeSection::OfficeSection(bool active) : Section("OfficeSection", Texts::COMPANY_SECTION_OFFICE, active) {
    Data& data = player().data();
    _isLocked = data.workerSlot == 0;
    // Comes before the listeners, since updateHeader needs the header this makes.
    prepareView();
    addListener(data, changed(&Data::workerSlot), &OfficeSection::updateHeader);
    addListener(data, changed(&Data::managerSlot), &OfficeSection::updateHeader);
    addListener(data, changed(&Data::workers), &OfficeSection::prepareView);
    addListener(data, changed(&Data::managers), &OfficeSection::prepareView);
}

std::string OfficeSection::lockExplanation() const {
    return Texts::INSTRUCTION_UNLOCK_OFFICE;
}

void OfficeSection::prepareView() {
    clearRows();
    // Clearing the rows drops the old header, so the pointer must be renewed on each rebuild.
    header = &addRow<OfficeHeaderGroup>();
    nextRowY = Style::BLOCK_MARGIN_TOP + HeaderGroup::HEIGHT;

    const Data& data = player().data();
    // Both limits hold: three managers with two places give two rows, one manager with two places
    // gives one.
    for (int slot = 0; slot < data.managerSlot && slot < std::ssize(data.managers); ++slot)
        addRow<ManagerBlock>(slot);
    for (int slot = 0; slot < player().getTotalSlots() && slot < std::ssize(data.workers); ++slot)
        addRow<EmployeeBlock>(slot);
    considerExtender();
}

void OfficeSection::updateHeader() {
    header->update();
}

} // namespace brisfolk
