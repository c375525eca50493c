/*
 * Pixel work on bitmaps with premultiplied alpha. Several operations go through `generate`, which
 * computes each pixel of a new bitmap from its coordinates, so even those that replace their
 * argument read only its old pixels. Beyond the edge, `pixelOrClear` yields transparency and
 * `nearestPixel` repeats the border. Straight colours occur only on the way in or out and inside
 * the colour matrix.
 */
#include "platform/graphics/BitmapOps.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

// Adding 127 rounds to the nearest value: 3 at alpha 128 is 384 / 255, about 1.5, and (384 + 127)
// / 255 gives 2.
std::uint8_t scaled(unsigned channel, unsigned alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

Pixel scaled(Pixel pixel, unsigned alpha) {
    return {scaled(pixel.r, alpha), scaled(pixel.g, alpha), scaled(pixel.b, alpha), scaled(pixel.a, alpha)};
}

// The reverse of `scaled`, up to rounding: 50 at alpha 128 gives (12750 + 64) / 128 = 100. A clear
// pixel has no colour to recover and would divide by zero; the limit catches a channel larger than
// its alpha.
std::uint8_t unscaled(unsigned channel, unsigned alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255U, (channel * 255 + alpha / 2) / alpha));
}

/// Pixels added up channel by channel.
struct Sum {
    int r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel, int weight = 1) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }

    Pixel over(int count) const {
        const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
        return {mean(r), mean(g), mean(b), mean(a)};
    }
};

Pixel pixelOrClear(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height ? bitmap.at(x, y) : Pixel{};
}

Pixel nearestPixel(const Bitmap& bitmap, int x, int y) {
    return bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
}

template <class PixelAt>
Bitmap generate(int width, int height, PixelAt pixelAt) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.at(x, y) = pixelAt(x, y);
    return result;
}

/// Blurs along the rows and makes them columns, so that the next pass blurs the other way.
Bitmap blurredAndTransposed(const Bitmap& source, int radius) {
    Bitmap result(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        Sum window;
        // A running sum: each step adds the pixel that enters at `x + radius` and then takes off
        // the one that leaves at `x - radius`, so the cost per pixel does not grow with the
        // radius. Starting at `-radius` fills the window first: with a radius of 2, pixels 0, 1
        // and 2 are in it when x reaches 0. Pixels outside count as clear, so edges fade.
        for (int x = -radius; x < source.width; ++x) {
            window.add(pixelOrClear(source, x + radius, y));
            if (x >= 0)
                result.at(y, x) = window.over(2 * radius + 1);
            window.add(pixelOrClear(source, x - radius, y), -1);
        }
    }
    return result;
}

} // namespace

Pixel premultiplied(Color color, double alpha) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    // The comparison also turns a NaN into 0 before it can reach `lround`.
    return scaled(Pixel{channel(16), channel(8), channel(0), 255},
                  alpha > 0 ? static_cast<unsigned>(std::lround(std::min(alpha, 1.0) * 255)) : 0);
}

bool isOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap cropped(const Bitmap& source, int x, int y, int width, int height) {
    return generate(width, height,
                    [&](int column, int row) { return pixelOrClear(source, x + column, y + row); });
}

Bitmap extruded(const Bitmap& source) {
    Bitmap result(source.width + 2, source.height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Rows 0 and 1 of the result both copy source row 0, and the last two both copy the last
        // row. The source needs at least one pixel, or there is no edge to repeat.
        const Pixel* row =
            source.pixels.data() +
            static_cast<std::ptrdiff_t>(std::clamp(y - 1, 0, source.height - 1)) * source.width;
        result.at(0, y) = row[0];
        std::copy_n(row, source.width, &result.at(1, y));
        result.at(result.width - 1, y) = row[source.width - 1];
    }
    return result;
}

Bitmap halved(const Bitmap& source) {
    return generate((source.width + 1) / 2, (source.height + 1) / 2, [&](int x, int y) {
        Sum block;
        // `i % 2` is the column and `i / 2` the row within the block. In a source 5 wide, the
        // third block reads columns 4 and 5, and 5 is clamped to 4, so an odd edge does not fade.
        for (int i = 0; i < 4; ++i)
            block.add(nearestPixel(source, 2 * x + i % 2, 2 * y + i / 2));
        return block.over(4);
    });
}

Bitmap mirrored(const Bitmap& source) {
    return generate(source.width, source.height,
                    [&](int x, int y) { return source.at(source.width - 1 - x, y); });
}

Bitmap transverse(const Bitmap& source) {
    return generate(source.height, source.width,
                    [&](int x, int y) { return source.at(source.width - 1 - y, source.height - 1 - x); });
}

void drawOver(Bitmap& target, const Bitmap& source, int x, int y) {
    target = generate(target.width, target.height, [&](int column, int row) {
        const Pixel above = pixelOrClear(source, column - x, row - y);
        Sum both;
        // With premultiplied colours the lower pixel only has to be scaled by what the upper one
        // lets through. No sum passes 255 as long as the upper channels do not exceed their alpha.
        both.add(above);
        both.add(scaled(target.at(column, row), 255 - above.a));
        return both.over(1);
    });
}

void applyMask(Bitmap& bitmap, const Bitmap& mask, int x, int y) {
    bitmap = generate(bitmap.width, bitmap.height, [&](int column, int row) {
        return scaled(bitmap.at(column, row), pixelOrClear(mask, column - x, row - y).a);
    });
}

void applyColorMatrix(Bitmap& bitmap, const ColorMatrix& matrix) {
    for (Pixel& pixel : bitmap.pixels) {
        // A clear pixel would divide by zero below. It stays clear even if the matrix has an alpha
        // offset.
        if (pixel.a == 0)
            continue;
        const float toStraight = 255.0F / pixel.a;
        const auto channel = [&](int row) {
            const float* factors = &matrix[static_cast<std::size_t>(row) * 5];
            // The factors apply to straight colours, so red stored as 64 at alpha 128 enters as
            // 127.5. Alpha itself enters unchanged.
            const float value =
                (factors[0] * pixel.r + factors[1] * pixel.g + factors[2] * pixel.b) * toStraight +
                factors[3] * pixel.a + factors[4];
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 255.0F)));
        };
        pixel = scaled(Pixel{channel(0), channel(1), channel(2), 255}, channel(3));
    }
}

void blur(Bitmap& bitmap, int radius) {
    // Each pass swaps width and height, so their number must be even for the picture to end
    // upright. Two passes each way carry a pixel up to `2 * radius` far, fading with distance; a
    // radius of 0 changes nothing.
    for (int pass = 0; pass < 4; ++pass)
        bitmap = blurredAndTransposed(bitmap, radius);
}

std::vector<std::uint8_t> toArgb(const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(bitmap.pixels.size() * 4);
    for (const auto& [r, g, b, a] : bitmap.pixels)
        for (const std::uint8_t byte : {a, unscaled(r, a), unscaled(g, a), unscaled(b, a)})
            bytes.push_back(byte);
    return bytes;
}

Bitmap fromArgb(std::span<const std::uint8_t> bytes, int width, int height) {
    // The signs are checked first, because a negative size would turn into a huge unsigned number.
    // The product is taken in 64 bits so that it cannot wrap round to match a short input.
    if (width <= 0 || height <= 0 || bytes.size() != std::uint64_t{4} * width * height)
        return {};
    return generate(width, height, [&](int x, int y) {
        const auto argb = bytes.subspan((static_cast<std::size_t>(y) * width + x) * 4);
        return scaled(Pixel{argb[1], argb[2], argb[3], 255}, argb[0]);
    });
}

} // namespace brisfolk
