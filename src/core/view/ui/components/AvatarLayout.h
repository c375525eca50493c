// Written by tools/art/avatar/build.py, which measures the pictures: change them, not this file.
#pragma once

#include <array>

namespace brisfolk {

/// Where the top-left corner of a layer's picture lies, measured from the top-left corner of the
/// silhouette's picture, x to the right and y down, in artwork units.
struct AvatarOffset {
    float x;
    float y;
};

/// The places of one sex's layers. The clothing is indexed by its level, 0 to 8.
struct AvatarLayout {
    /// Logical units in one artwork unit. The offsets allow for its being a little more than a
    /// pixel of the pictures (480 / 1080), so the layers meet exactly.
    static constexpr float ARTWORK_UNIT = 0.446f;

    AvatarOffset face; ///< Both layers of the drawn face, which are of one size.
    std::array<AvatarOffset, 9> top;
    std::array<AvatarOffset, 9> middle; ///< Level 0 is an empty picture, at (0, 0).
    std::array<AvatarOffset, 9> bottom;
};

// clang-format off
inline constexpr AvatarLayout MALE_AVATAR_LAYOUT{
    .face = {103.6f, 55.8f},
    .top = {{
        {88.7f, -21.9f}, {87.7f, -22.9f}, {88.7f, -44.8f},
        {93.7f, -30.9f}, {91.7f, -23.9f}, {59.8f, -38.9f},
        {76.7f, -29.9f}, {68.8f, -63.8f}, {75.7f, -55.8f},
    }},
    .middle = {{
        {0.0f, 0.0f}, {97.7f, 67.8f}, {96.7f, 72.7f},
        {96.7f, 69.8f}, {97.7f, 71.7f}, {97.7f, 69.8f},
        {95.7f, 63.8f}, {116.6f, 65.8f}, {94.7f, 56.8f},
    }},
    .bottom = {{
        {-2.0f, 190.3f}, {-2.0f, 190.3f}, {-2.0f, 179.4f},
        {-2.0f, 185.4f}, {-2.0f, 187.3f}, {-2.0f, 182.4f},
        {-2.0f, 187.3f}, {-2.0f, 187.3f}, {-2.0f, 184.4f},
    }},
};

inline constexpr AvatarLayout FEMALE_AVATAR_LAYOUT{
    .face = {75.7f, 55.8f},
    .top = {{
        {53.8f, -14.9f}, {64.8f, -15.9f}, {54.8f, -44.8f},
        {63.8f, -44.8f}, {43.8f, -40.9f}, {36.9f, -16.9f},
        {-2.0f, -29.9f}, {49.8f, -51.8f}, {36.9f, -57.8f},
    }},
    .middle = {{
        {0.0f, 0.0f}, {68.8f, 67.8f}, {68.8f, 66.8f},
        {68.8f, 69.8f}, {67.8f, 66.8f}, {58.8f, 64.8f},
        {62.8f, 63.8f}, {60.8f, 56.8f}, {51.8f, 44.8f},
    }},
    .bottom = {{
        {35.9f, 212.3f}, {-2.0f, 196.3f}, {-2.0f, 191.3f},
        {-2.0f, 189.3f}, {-2.0f, 193.3f}, {-2.0f, 183.4f},
        {-2.0f, 193.3f}, {-4.0f, 196.3f}, {-2.0f, 188.3f},
    }},
};
// clang-format on

} // namespace brisfolk
