#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"

#include <future>
#include <optional>
#include <string>

namespace brisfolk {

/// A drawing, and how it is to become a texture.
struct Symbol {
    std::string name;
    std::string_view svg;
    /// Its logical size.
    Point size;
    double pixelsPerUnit = 1;
    /// How many smaller versions it gets, each half the one before.
    int reductions = 0;
    std::optional<ColorMatrix> colorMatrix;
    /// In logical units. The texture is larger than the drawing by the margin on every side.
    double blurRadius = 0;
    double margin = 0;
};

/// The width and the height that an SVG document gives itself. Throws when it has none.
Point svgSize(std::string_view svg);

/// Turns symbols into textures: rasterises them in the background, then packs them into few, tight atlases.
class Converter {
public:
    explicit Converter(std::vector<Symbol> symbols);

    /// Whether `finish` would not have to wait.
    bool done() const;
    /// The textures, in the order of the symbols. Throws when a drawing could not be read.
    std::vector<Texture> finish();
    const std::vector<Symbol>& symbols() const { return _symbols; }

private:
    std::vector<Symbol> _symbols;
    /// For each symbol its versions, the largest first. They belong to the jobs until those are done.
    std::vector<std::vector<Bitmap>> versions;
    std::future<void> jobs;
};

} // namespace brisfolk
