#pragma once

#include "platform/graphics/Font.h"

namespace brisfolk {

/// The bytes of the font file must stay where they are. Throws when they are no font.
std::unique_ptr<Typeface> openFreeTypeFace(std::string_view file);

} // namespace brisfolk
