/*
 * Serves drawings from files of raw pixels, and draws and stores only those that it cannot read. A
 * file's name joins the hash of the drawing with the size, as in 123-64x32, so each size is kept
 * apart. Failing to store a drawing costs only time, because the bitmap is returned either way.
 */
#include "support/TestRasterizer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace brisfolk {
namespace {

std::filesystem::path fileFor(std::string_view svg, int width, int height) {
    const std::size_t hash = std::hash<std::string_view>{}(svg);
    return std::filesystem::path(BRISFOLK_RASTER_CACHE) /
           (std::to_string(hash) + '-' + std::to_string(width) + 'x' + std::to_string(height));
}

} // namespace

Bitmap TestRasterizer::rasterize(std::string_view svg, int width, int height) {
    const std::filesystem::path file = fileFor(svg, width, height);
    Bitmap bitmap(width, height);
    const auto size = static_cast<std::streamsize>(bitmap.pixels.size() * sizeof(Pixel));
    // An absent or shortened file fails this read, and the drawing is then made afresh.
    if (std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bitmap.pixels.data()), size))
        return bitmap;

    // Other tests run meanwhile, so the file gets its name only when it is whole.
    bitmap = CairoRasterizer::rasterize(svg, width, height);
    // The thread id keeps apart the drafts that several threads or processes write at once.
    const std::string draft = file.string() + '.' + std::to_string(gettid());
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(draft, std::ios::binary).write(reinterpret_cast<const char*>(bitmap.pixels.data()), size);
    std::filesystem::rename(draft, file, ignored);
    return bitmap;
}

std::future<void> TestRasterizer::runInBackground(std::vector<Job> jobs) {
    std::future<void> work = CairoRasterizer::runInBackground(std::move(jobs));
    work.wait();
    return work;
}

} // namespace brisfolk
