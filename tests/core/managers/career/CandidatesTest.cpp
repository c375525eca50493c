/*
 * Checks how job candidates are drawn, stored, trimmed with age and replaced. Generator tests
 * script the random draws or sample many batches, while the agency tests move the game clock and
 * listen for events. A batch of six belongs to a four-hour window, loses candidates from its front
 * as it ages, and is stored so that a restart can rebuild it. Because windows are fixed on the
 * clock, the fixture first moves to the start of one.
 */
#include "core/managers/career/CVGenerator.h"
#include "core/managers/career/JobsAndEducation.h"
#include "core/managers/career/NameGenerator.h"
#include "core/utils/LocalSettings.h"
#include "support/life/LifeTest.h"

#include <set>

namespace brisfolk {
namespace {

using ::testing::ElementsAre;

class CandidatesTest : public LifeTest {
protected:
    /// A batch made in the test has all of its four hours within one window of the game clock.
    CandidatesTest() {
        // Seconds left in the window, turned into milliseconds. At 15'000 s the remainder is 600,
        // so 13'800 s are added and the clock stands at 28'800, a multiple of 14'400.
        time.elapsed += (14'400 - std::fmod(now(), 14'400)) * 1000;
        restart();
    }

    static JobsAndEducation& agency() { return game().jobsAndEducation(); }

    void hearBatches() {
        hear(game().events(), JobsAndEducation::NEW_CVS);
        hear(game().events(), JobsAndEducation::CVS_CHANGE);
    }
};

TEST_F(CandidatesTest, NamesReachBothEndsOfTheLists) {
    // Each name takes two draws, the first name and then the surname, so six values make three
    // names.
    chance.scripted = {0, 0, 0.0001, 0.0001, 0.99999, 0.99999};
    EXPECT_EQ(NameGenerator::getName(), "Aarav Abbott");
    EXPECT_EQ(NameGenerator::getName(), "Aaron Acevedo");
    EXPECT_THAT(NameGenerator::getName(), ::testing::MatchesRegex("Z[a-z]+ Z[a-z]+"));
}

TEST_F(CandidatesTest, TheDrawsDecideTheTerms) {
    constexpr double NAME = 0.5;
    // Draws are consumed strictly in order, so one draw more or less in the generator shifts the
    // meaning of everything after it.
    chance.scripted = {
        0.49, NAME, NAME,  0.04, 0.999, 0.01,
        0.75, 0.49, 0.999, 0.5,              // a unique manager, without the third skill
        NAME, NAME, 0.2,   0.1,  0.25,  0.9, // an ordinary worker
        NAME, NAME, 0.1,   0.9,  0.1,   0.1, // a good one
    };
    const auto cvs = generateCVs(3);
    EXPECT_EQ(cvs[0].loss, 5);
    EXPECT_THAT(cvs[0].skills, ElementsAre(ManagerSkills::DECREASE_WORKERS_LOSS, ManagerSkills::MULTIPLY_WORK,
                                           ManagerSkills::INCREASE_INCOME));
    EXPECT_THAT(cvs[0].params, ElementsAre(31, 5, 40));

    const auto terms = [](const CV& cv) {
        return std::tuple(cv.id, cv.time, cv.loss, std::round(cv.income));
    };
    // Workers are sorted by falling loss, so id 2 with 0.4 stands before id 1 with 0.2.
    EXPECT_EQ(terms(cvs[1]), std::tuple(2, 480, 0.4, 34'560));
    EXPECT_EQ(terms(cvs[2]), std::tuple(1, 240, 0.2, 5760));
}

TEST_F(CandidatesTest, EveryBatchIsWellFormedAndSurvivesBeingStored) {
    std::set<int> times, ratings;
    std::set<std::vector<ManagerSkill>> skillSets;
    for (int batch = 0; batch < 100; ++batch) {
        const auto cvs = generateCVs(6);
        ASSERT_EQ(decodeCVs(encodeCVs(cvs)), cvs);
        // A manager, if there is one, stands first and is outside the sorting by loss.
        const auto workers = std::span(cvs).subspan(cvs[0].isManager() ? 1 : 0);
        EXPECT_TRUE(std::ranges::is_sorted(workers, std::greater(), &CV::loss));
        // A batch led by a worker adds an empty skill list, which is the fourth set counted below.
        skillSets.insert(cvs[0].skills);
        for (const CV& worker : workers) {
            times.insert(worker.time);
            ratings.insert(std::lround(worker.rating()));
        }
    }
    EXPECT_THAT(times, ElementsAre(120, 180, 240, 300, 360, 420, 480));
    EXPECT_THAT(ratings, ElementsAre(2, 3, 4));
    EXPECT_EQ(skillSets.size(), 4u) << "three kinds of manager, and none";
}

TEST_F(CandidatesTest, ABatchShrinksFromItsFrontAndIsReplacedAfterFourHours) {
    // No batch exists until the list is first asked for, so there is nothing to count down to.
    EXPECT_EQ(agency().getTimeToNewCVs(), std::nullopt);
    hearBatches();
    auto expected = agency().getCVs();
    const double start = time.elapsed;
    EXPECT_EQ(agency().getTimeToNewCVs(), 14'400);

    for (const double seconds : {1800, 3600, 7200}) {
        // A candidate leaves half a second after the mark: at 1800.499 s the list is still whole,
        // and one millisecond later its front is gone. Subtracting the elapsed time turns the
        // absolute moment into a step.
        advance(start + seconds * 1000 + 499 - time.elapsed);
        EXPECT_EQ(agency().getCVs(), expected);
        advance(1);
        expected.erase(expected.begin());
        EXPECT_EQ(agency().getCVs(), expected);
    }
    EXPECT_THAT(heard, ElementsAre("newCVs", "cvsChange", "cvsChange", "cvsChange", "cvsChange"));

    heard.clear();
    advance(7200'000 + 10);
    EXPECT_THAT(heard, ElementsAre("cvsChange", "newCVs", "cvsChange"));
    EXPECT_TRUE(agency().isMaxCVs());
    EXPECT_EQ(agency().getTimeToNewCVs(), 14'399);
}

TEST_F(CandidatesTest, HiresAreStoredAndCountAgainstTheShrinking) {
    agency().getCVs();
    hearBatches();
    // The second removal of id 1 finds nobody but still announces a change, hence four events and
    // three candidates left of six.
    for (const int id : {1, 1, 4, 5})
        agency().removeCV(id);
    EXPECT_THAT(heard, ElementsAre("cvsChange", "cvsChange", "cvsChange", "cvsChange"));
    const auto left = agency().getCVs();
    ASSERT_EQ(left.size(), 3u);

    // Age alone would have taken three candidates by now. The three hires already cover that
    // number, so nobody else leaves.
    advance(14'399'000);
    restart();
    EXPECT_EQ(agency().getCVs(), left);
    EXPECT_EQ(agency().getTimeToNewCVs(), 1);
}

TEST_F(CandidatesTest, TheLastLifesManagerChecksNothingMore) {
    agency().getCVs();
    restart();
    hearBatches();
    const auto stored = LocalSettings::getproperty(LocalSettings::CVS);
    // Just past the first trimming mark, one event shows that one manager is at work. The stored
    // text keeps the full batch, since trimming is worked out again from its age.
    advance(1'800'501);
    EXPECT_THAT(heard, ElementsAre("cvsChange"));
    EXPECT_EQ(LocalSettings::getproperty(LocalSettings::CVS), stored);
}

TEST_F(CandidatesTest, AStoredBatchIsTrimmedByItsAgeOrReplacedInTheNextWindow) {
    time.elapsed += 10'000'000;
    const auto batch = agency().getCVs();
    // The batch is 4399 s old, past the marks at 1800 and 3600 but not 7200, so two are gone. One
    // second later the window ends and the batch is replaced, although it is far younger than four
    // hours.
    time.elapsed += 4'399'000;
    restart();
    EXPECT_EQ(agency().getCVs(), std::vector(batch.begin() + 2, batch.end()));

    time.elapsed += 1000;
    restart();
    EXPECT_TRUE(agency().isMaxCVs());
    EXPECT_NE(agency().getCVs(), batch);
}

TEST_F(CandidatesTest, AStoredTextThatIsNoListOfCandidatesGivesANewBatch) {
    const auto restore = [&](const std::string& text) {
        LocalSettings::setproperty(LocalSettings::CVS, text);
        // A current timestamp rules out age as the reason for a new batch, leaving the text itself
        // to decide.
        LocalSettings::setproperty(LocalSettings::CVS_TIME, now());
        restart();
        return agency().getCVs().size();
    };
    EXPECT_EQ(restore("[]"), 0u);
    EXPECT_EQ(restore(R"([{"name":"A","id":0,"loss":1,"time":120,"income":9}])"), 1u);
    // An empty list is valid and stays empty, but one bad entry discards the text and a full batch
    // of six is made. The entries fail on a zero time, an id too large for an int, skills and
    // params of unequal length, or an unknown skill.
    for (const char* text : {
             "",
             "[{",
             "{}",
             "[1]",
             "[{}]",
             R"([{"name":"A","id":0,"loss":1,"time":0,"income":9}])",
             R"([{"name":"A","id":1e300,"loss":1,"time":120,"income":9}])",
             R"([{"name":"A","id":0,"loss":1,"skills":[1,2],"params":[1]}])",
             R"([{"name":"A","id":0,"loss":1,"skills":[9],"params":[1]}])",
         })
        EXPECT_EQ(restore(text), 6u) << text;
    // A name that the saved record could not hold once the candidate is hired.
    EXPECT_EQ(
        restore(R"([{"name":")" + std::string(201, 'A') + R"(","id":0,"loss":1,"time":120,"income":9}])"),
        6u);
}

} // namespace
} // namespace brisfolk
