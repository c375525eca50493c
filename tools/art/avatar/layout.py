"""Writes the header that tells the game where each layer of the figure goes."""

from flat_svg import ART, PIXELS_PER_UNIT

HEADER = ART.parents[1] / "src/core/view/ui/components/AvatarLayout.h"

# Logical units in one unit of the table.
ARTWORK_UNIT = 0.446

_TEXT = """\
// Written by tools/art/avatar/build.py, which measures the pictures: change them, not this file.
#pragma once

#include <array>

namespace brisfolk {{

/// Where the top-left corner of a layer's picture lies, measured from the top-left corner of the
/// silhouette's picture, x to the right and y down, in artwork units.
struct AvatarOffset {{
    float x;
    float y;
}};

/// The places of one sex's layers. The clothing is indexed by its level, 0 to 8.
struct AvatarLayout {{
    /// Logical units in one artwork unit. The offsets allow for its being a little more than a
    /// pixel of the pictures (480 / 1080), so the layers meet exactly.
    static constexpr float ARTWORK_UNIT = {unit}f;

    AvatarOffset face; ///< Both layers of the drawn face, which are of one size.
    std::array<AvatarOffset, 9> top;
    std::array<AvatarOffset, 9> middle; ///< Level 0 is an empty picture, at (0, 0).
    std::array<AvatarOffset, 9> bottom;
}};

// clang-format off
{male}

{female}
// clang-format on

}} // namespace brisfolk
"""


def _offset(corner):
    return "{" + ", ".join(f"{pixels / PIXELS_PER_UNIT / ARTWORK_UNIT:.1f}f" for pixels in corner) + "}"


def _table(name, sex, corners):
    lines = [f"inline constexpr AvatarLayout {name}{{", f"    .face = {_offset(corners[sex + 'f2'])},"]
    for field in ("top", "middle", "bottom"):
        offsets = [_offset(corners[f"{sex}{field[0]}{level}"]) for level in range(9)]
        lines += (
            [f"    .{field} = {{{{"]
            + ["        " + ", ".join(offsets[i : i + 3]) + "," for i in (0, 3, 6)]
            + ["    }},"]
        )
    return "\n".join(lines + ["};"])


def write_header(corners):
    """The corners are in pixels from the silhouette's, by texture name."""
    HEADER.parent.mkdir(parents=True, exist_ok=True)
    tables = dict(
        male=_table("MALE_AVATAR_LAYOUT", "m", corners), female=_table("FEMALE_AVATAR_LAYOUT", "f", corners)
    )
    HEADER.write_text(_TEXT.format(unit=ARTWORK_UNIT, **tables))
