/*
 * Runs the scenes from Scene::all(), or just those named on the command line, each with its own
 * Studio, and reports failure through the exit code.
 */
#include "Scenes.h"

#include <cstdio>
#include <cstdlib>

using namespace brisfolk;

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    WindowSize size{};
    // The count is tested first so that args[1] exists when parsed.
    if (args.size() < 3 || std::sscanf(args[1].c_str(), "%dx%d", &size.width, &size.height) != 2) {
        std::fputs("Usage: brisfolk_shots FOLDER WxH LANGUAGE [SCENE...]\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(args[0]);

    int status = EXIT_SUCCESS;
    for (const Scene* scene : Scene::all()) {
        // With exactly three arguments there is no filter.
        if (args.size() > 3 && std::find(args.begin() + 3, args.end(), scene->name) == args.end())
            continue;
        try {
            Studio studio(args[0], args[2], size);
            scene->script(studio);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "scene %s: %s\n", std::string(scene->name).c_str(), error.what());
            // Remembered until the end, so later scenes still run.
            status = EXIT_FAILURE;
        }
    }
    return status;
}
