/*
 * Checks the game's texts: which language is loaded at the start, what a switch does, and whether
 * the English and Polish texts obey the same rules. The texts are shared static strings that
 * setLang overwrites, so most checks work on copies gathered by textsIn. Two more tests cover the
 * instruction for a locked building and the change to capitals, which must cope with accented
 * letters.
 */
#include "core/data/Texts.h"

#include "core/utils/LocalSettings.h"
#include "core/utils/TextCase.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"

#include <map>
#include <regex>
#include <set>

namespace brisfolk {
namespace {

using TextsByKey = std::map<std::string, std::string>;

// Switches the game to the language as a side effect and leaves it there, so the last call decides
// what later reads of Texts see.
TextsByKey textsIn(std::string_view language) {
    // The included list expands to one pair of name and address per key, so a key added there is
    // tested without a change here.
    constexpr std::pair<const char*, const std::string*> fields[] = {
#define TEXT_KEY(name) {#name, &Texts::name},
#include "core/data/TextKeys.inc"
#undef TEXT_KEY
    };
    Texts::setLang(language);
    TextsByKey texts;
    // The strings are copied, since the fields themselves change with the next switch.
    for (const auto& [key, field] : fields)
        texts[key] = *field;
    // The investment names are an array outside the key list and get keys made from their index.
    for (std::size_t kind = 0; kind < Texts::INVESTMENTS.size(); ++kind)
        texts["INVESTMENTS " + std::to_string(kind)] = Texts::INVESTMENTS[kind];
    return texts;
}

class TextsTest : public RuntimeTest {
protected:
    TextsTest() { installDevice<Storage, MemoryStorage>(); }
};

TEST_F(TextsTest, TheStoredLanguageWinsOverTheDevicesAndAnUnknownOneLoadsNothing) {
    using Stored = std::optional<std::string>;
    // The gems text tells whether a language was loaded: the built-in one says "gems", the loaded
    // English one "diamonds". So "de" reports "en" but loads nothing and stores nothing, "PL"
    // fails because case counts, and a stored "fr" is kept although the device offers "pl".
    const struct {
        Stored stored;
        std::string device, current;
        Stored storedAfter;
        std::string gems;
    } cases[] = {
        {{}, "pl", "pl", "pl", " diamentów."},  {{}, "de", "en", {}, " gems."},
        {{}, "PL", "en", {}, " gems."},         {{}, "en", "en", "en", " diamonds."},
        {"en", "pl", "en", "en", " diamonds."}, {"pl", "de", "pl", "pl", " diamentów."},
        {"", "pl", "pl", "pl", " diamentów."},  {"fr", "pl", "en", "fr", " gems."},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.stored.value_or("nothing") + " stored, device " + start.device);
        // Each case needs the built-in texts back, and the devices have to be installed again
        // after the reset.
        resetProcess();
        installDevice<TimeSource, HandClock>();
        installDevice<Storage, MemoryStorage>();
        installDevice<System, FakeSystem>().languageCode = start.device;
        if (start.stored)
            LocalSettings::setproperty(LocalSettings::LANGUAGE, *start.stored);

        Texts::loadDefaultLanguage();

        EXPECT_EQ(Texts::getCurrentLanguageSymbol(), start.current);
        EXPECT_EQ(LocalSettings::getproperty(LocalSettings::LANGUAGE), start.storedAfter);
        EXPECT_EQ(Texts::LOTTERY_CREDITS, start.gems);
    }
}

TEST_F(TextsTest, ASwitchReplacesEveryTextInPlace) {
    // Taken before any switch, this pointer must show the new text afterwards, so setLang has to
    // assign to the same strings and not replace them.
    const std::string* kept = &Texts::INVESTMENTS[1];
    const TextsByKey english = textsIn("en");
    Texts::setLang("pl");
    EXPECT_EQ(*kept, "Obligacje");
    // Going back to English must leave no Polish text behind.
    EXPECT_EQ(textsIn("en"), english);
}

TEST_F(TextsTest, EveryCharacterIsOneThatTheFontsHave) {
    // Printable ASCII and the line break, without the double quote and the backslash. The plus
    // sign makes an empty text fail as well.
    const std::regex english(R"([ !#-\[\]-~\n]+)");
    // Alternatives and not a character class, because std::regex compares single bytes here and
    // these letters take two in UTF-8.
    const std::regex polishLetter("ą|ć|ę|ł|ń|ó|ś|ź|ż|Ą|Ć|Ę|Ł|Ń|Ó|Ś|Ź|Ż");
    for (const auto& [key, text] : textsIn("en"))
        EXPECT_TRUE(std::regex_match(text, english)) << key;
    for (const auto& [key, text] : textsIn("pl"))
        EXPECT_TRUE(std::regex_match(std::regex_replace(text, polishLetter, "x"), english)) << key;
}

TEST_F(TextsTest, FragmentsJoinTheSameWayInBothLanguages) {
    // A fragment that ends with a space or a dollar sign expects a value to follow it.
    const auto openEnd = [](const std::string& text) { return text.ends_with(' ') || text.ends_with('$'); };
    const auto openStart = [](const std::string& text) {
        return text.starts_with(' ') || text.starts_with(", ");
    };
    const TextsByKey polish = textsIn("pl");
    for (const auto& [key, english] : textsIn("en")) {
        EXPECT_EQ(openEnd(polish.at(key)), openEnd(english)) << key;
        // The check above would accept a space in one language and a dollar sign in the other.
        EXPECT_EQ(polish.at(key).ends_with('$'), english.ends_with('$')) << key;
        EXPECT_EQ(openStart(polish.at(key)), openStart(english)) << key;
    }
}

// The top bar finds a section's tab by its title.
TEST_F(TextsTest, SectionTitlesAreDistinctLowerCaseWords) {
    for (const Texts::Language& language : Texts::getLanguages()) {
        std::set<std::string> titles;
        for (const auto& [key, text] : textsIn(language.symbol)) {
            if (key.find("_SECTION_") == std::string::npos)
                continue;
            EXPECT_EQ(text.find(' '), std::string::npos) << key;
            // Raising the first letter must change the title, which proves that it was lower case.
            EXPECT_NE(upperCaseFirst(text), text) << key;
            titles.insert(text);
        }
        // The set drops repeated titles, so two equal ones would leave fewer than 18.
        EXPECT_EQ(titles.size(), 18U) << language.name;
    }
}

TEST_F(TextsTest, ALockedBuildingIsNamedInCapitalsExceptTheOffice) {
    const auto explain = Texts::getBuildingUnlockInstruction;
    EXPECT_EQ(explain(BuildingId::SHOP), "Follow the tutorial to unlock SHOPPING CENTER.");
    EXPECT_EQ(explain(BuildingId::OFFICE), "Finish college to unlock OFFICE.");
    // A building without a name leaves a gap before the full stop and still gives a sentence.
    EXPECT_EQ(explain(BuildingId::NONE), "Follow the tutorial to unlock .");
    Texts::setLang("pl");
    EXPECT_EQ(explain(BuildingId::HOF), Texts::INSTRUCTION_UNLOCK_DEFAULT + "GALERIA SŁAW.");
}

TEST(TextCase, KnowsAccentedLetters) {
    // The last letter is not Polish and must pass through whole.
    EXPECT_EQ(upperCase("Zażółć gęślą jaźń, $5 Ř!"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ, $5 Ř!");
    // The first letter is two bytes long, and the one that begins the second word stays small.
    EXPECT_EQ(upperCaseFirst("świeży śnieg"), "Świeży śnieg");
    EXPECT_EQ(upperCaseFirst(""), "");
}

} // namespace
} // namespace brisfolk
