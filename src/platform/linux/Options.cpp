/*
 * Turns the command line into `Options`, or into a text with an exit code. `describe` registers a
 * callback for each option that takes a value, which parses it and stores the result. The parsers
 * refuse a value by throwing CLI::ValidationError, which `parseOptions` catches together with the
 * library's own errors.
 */
#include "platform/linux/Options.h"

#include "BuildSettings.h"
#include "platform/net/WebAddress.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace brisfolk {
namespace {

constexpr int BAD_USAGE = 2;
constexpr int MIN_WIDTH = 240;
constexpr int MAX_WIDTH = 2160;

// The whole text must be the number: "480px" stops early and gives nothing, and so do an empty
// text and a number too large for an int.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

WindowSize parseSize(std::string_view text) {
    const auto cross = text.find('x');
    // Without an x, `cross` is npos and substr takes the whole text; the height then stays empty
    // and the size is refused.
    const auto width = wholeNumber(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : wholeNumber(text.substr(cross + 1));
    if (!width || !height)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, as in 480x854");
    if (*width < MIN_WIDTH || *width > MAX_WIDTH)
        throw CLI::ValidationError("--size", "the width must be from " + std::to_string(MIN_WIDTH) + " to " +
                                                 std::to_string(MAX_WIDTH));
    // The width is checked first, which keeps these products small. The lower bound rounds down
    // and the upper one up: a width of 481 allows heights from 641 to 1123.
    if (*height < *width * 4 / 3 || *height > (*width * 21 + 8) / 9)
        throw CLI::ValidationError("--size", "the window must be a portrait, from 3:4 to 9:21");
    return {*width, *height};
}

std::string parseTimeServer(std::string url) {
    // An empty address passes, as it stands for the built-in time source.
    if (!url.empty() && !isWebAddress(url))
        throw CLI::ValidationError("--time-server",
                                   "expected an address that begins with http:// or https://");
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

Options::Services parseServices(std::string_view name) {
    if (name != "local" && name != "none")
        throw CLI::ValidationError("--services", "expected local or none");
    return name == "local" ? Options::Services::LOCAL : Options::Services::NONE;
}

std::filesystem::path parsePath(const std::string& option, const std::string& text) {
    if (text.empty())
        throw CLI::ValidationError(option, "expected a path");
    return text;
}

std::filesystem::path defaultDataDir() {
    // A relative path counts as unset, as the XDG rules ask, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "brisfolk";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::filesystem::path(home) / ".local/share/brisfolk";
    throw CLI::ValidationError("--data-dir", "needed, since neither XDG_DATA_HOME nor HOME is set");
}

// The callbacks hold a reference to `options` and run during the parsing, so it must live until
// then.
void describe(CLI::App& app, Options& options) {
    using Text = const std::string&;
    const auto add = [&](Text name, Text valueName, Text help, const std::function<void(Text)>& take) {
        app.add_option_function<std::string>(name, take, help)->type_name(valueName);
    };
    add("--data-dir", "DIR", "Where the game is saved (default: ~/.local/share/brisfolk)",
        [&](Text text) { options.dataDir = parsePath("--data-dir", text); });
    add("--size", "WxH", "The window, from 3:4 to 9:21 (default: what fits the screen)",
        [&](Text text) { options.size = parseSize(text); });
    add("--time-server", "URL", "Scheme and host of a time server (default: the system clock)",
        [&](Text text) { options.timeServer = parseTimeServer(text); });
    add("--services", "local|none", "Stand-ins for the store, adverts and accounts (default: local)",
        [&](Text text) { options.services = parseServices(text); });
    add("--camera", "PATH", "A video device, or a PNG file that stands in for one",
        [&](Text text) { options.camera = parsePath("--camera", text); });
    app.add_flag("--debug", options.debug, "Run as the debugger build");
    app.set_version_flag("--version", "The Brisfolk " + std::string(BuildSettings::VERSION));
}

} // namespace

std::variant<Options, CommandLineAnswer> parseOptions(std::vector<std::string> arguments) {
    Options options;
    CLI::App app("The Brisfolk, an idle life-and-business game.", "brisfolk");
    describe(app, options);
    try {
        // Set before the parsing, so that --time-server replaces it, and inside the try, so that a
        // bad built-in address also ends as a message.
        options.timeServer = parseTimeServer(std::string(BuildSettings::TIME_SERVER));
        std::ranges::reverse(arguments); // CLI11 takes them from the back
        app.parse(arguments);
        // Sought only when no folder was given, so --data-dir works without HOME, and help and
        // version never need it.
        if (options.dataDir.empty())
            options.dataDir = defaultDataDir();
        return options;
    } catch (const CLI::CallForHelp&) {
        return CommandLineAnswer{0, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return CommandLineAnswer{0, std::string(version.what()) + '\n'};
    } catch (const CLI::ParseError& mistake) {
        // Help and version are ParseErrors too, so this general case must come last. A refused
        // value reads like "brisfolk: --services: expected local or none".
        return CommandLineAnswer{BAD_USAGE, "brisfolk: " + std::string(mistake.what()) + '\n'};
    }
}

} // namespace brisfolk
