/*
 * Checks how the command line becomes either Options or a CommandLineAnswer, a text with an exit
 * code. Sound arguments give the options, with the data folder taken from the environment if none
 * is named. A mistake gives code 2, and a request for help or the version gives 0.
 */
#include "platform/linux/Options.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace brisfolk {
namespace {

using ::testing::HasSubstr;

Options accepted(std::vector<std::string> arguments) {
    // Throws if the parser answered with a text instead, which fails the test.
    return std::get<Options>(parseOptions(std::move(arguments)));
}

TEST(Options, AreReadInBothSpellings) {
    const Options options =
        accepted({"--data-dir", "my saves", "--size=1080x2400", "--time-server", "https://time.example/",
                  "--debug", "--services=none", "--camera", "me.png"});
    EXPECT_EQ(options.dataDir, "my saves");
    EXPECT_EQ(options.size, (WindowSize{1080, 2400}));
    // The slash at the end has been dropped.
    EXPECT_EQ(options.timeServer, "https://time.example");
    EXPECT_TRUE(options.debug);
    EXPECT_EQ(options.services, Options::Services::NONE);
    EXPECT_EQ(options.camera, "me.png");

    // For a width of 480 these are the lowest and the highest window accepted. One pixel less or
    // more, 639 or 1121, is among the mistakes below.
    EXPECT_EQ(accepted({"--data-dir=a", "--size=480x640"}).size->height, 640);
    EXPECT_EQ(accepted({"--data-dir=a", "--size=480x1120"}).size->height, 1120);
}

TEST(Options, TheDataFolderFollowsTheDesktopsConvention) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(accepted({}).dataDir, "/data/brisfolk");
    // A relative path does not count, so the folder under HOME is used.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    EXPECT_EQ(accepted({}).dataDir, "/home/ann/.local/share/brisfolk");
}

TEST(Options, AMistakeGetsOneLineThatNamesItAndExitCode2) {
    const std::vector<std::vector<std::string>> mistakes = {
        {"--fullscreen"},
        {"stray"},
        {"--size"},
        {"--size", "480"},
        {"--size", "480x854x2"},
        {"--size", "854x480"},
        {"--size", "480x639"},
        {"--size", "480x1121"},
        {"--size", "0x0"},
        {"--size", "480x99999999999"},
        {"--time-server", "file:///etc/passwd"},
        {"--time-server", "http://"},
        {"--services", "real"},
        {"--data-dir", ""},
    };
    for (const auto& arguments : mistakes) {
        SCOPED_TRACE(arguments.back());
        const auto answer = std::get<CommandLineAnswer>(parseOptions(arguments));
        EXPECT_EQ(answer.exitCode, 2);
        // The front is the option, or the stray word itself, and the message has to name it. The
        // back, used for the trace, is the value at fault if there is one.
        EXPECT_THAT(answer.text, HasSubstr(arguments.front()));
        EXPECT_EQ(std::ranges::count(answer.text, '\n'), 1);
    }
}

TEST(Options, HelpAndVersionAreNoMistake) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir"}, {"--version", "The Brisfolk 1."}}) {
        const auto answer = std::get<CommandLineAnswer>(parseOptions({option}));
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_THAT(answer.text, HasSubstr(text));
    }
}

} // namespace
} // namespace brisfolk
