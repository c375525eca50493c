#pragma once

#include "core/view/screens/Screen.h"

namespace brisfolk {

/// The bank: the offline account, the investments and the loans. It opens on the page that most wants the
/// player's attention.
class BankScreen : public Screen {
public:
    BankScreen();
};

} // namespace brisfolk
