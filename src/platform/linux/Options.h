#pragma once

#include "platform/linux/window/WindowSize.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brisfolk {

/// What the command line asks for, with the defaults filled in.
struct Options {
    enum class Services { LOCAL, NONE };

    std::filesystem::path dataDir;
    /// Nothing for a window that fits the screen.
    std::optional<WindowSize> size;
    /// Scheme and host, without a closing slash; empty for the built-in time source.
    std::string timeServer;
    bool debug = false;
    Services services = Services::LOCAL;
    /// A video device, or a PNG file that stands in for one; empty for the machine's first camera.
    std::filesystem::path camera;
};

/// A command line that is answered without starting the game: the help, the version, or a mistake.
struct CommandLineAnswer {
    int exitCode = 0;
    std::string text;
};

/// `arguments` are those after the program's name.
std::variant<Options, CommandLineAnswer> parseOptions(std::vector<std::string> arguments);

} // namespace brisfolk
