#pragma once

namespace brisfolk {

/// Stores the measures of the two fonts at the big size, in this screen's pixels, and waits for the disk. The
/// game never reads them back: they tell whoever examines a data folder how its texts were laid out.
void writeFontCache();

} // namespace brisfolk
