/*
 * Starts the game on the desktop: the command line yields either a text to print with its exit
 * code or the options to play with, and a StartupError becomes a message and a failure code.
 */
#include "BrisfolkAndroid.h"
#include "platform/linux/Desktop.h"
#include "platform/linux/StartupError.h"

#include <cstdio>
#include <cstdlib>

using namespace brisfolk;

namespace {

int play(const Options& options) {
    try {
        Desktop desktop(options);
        // Declared after the desktop whose stage it uses, so it is destroyed first.
        BrisfolkAndroid game(desktop.stage());
        desktop.run();
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        std::fprintf(stderr, "brisfolk: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions({argv + 1, argv + argc});
    if (const auto* answer = std::get_if<CommandLineAnswer>(&parsed)) {
        std::fputs(answer->text.c_str(), answer->exitCode == EXIT_SUCCESS ? stdout : stderr);
        return answer->exitCode;
    }
    return play(std::get<Options>(parsed));
}
