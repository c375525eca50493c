/*
 * Checks the job offers, the courses and the rules that link them. Positions builds offers from a
 * branch, a level and a conjuncture, which is a percentage applied to salaries. JobsAndEducation
 * keeps a list of offers for a while and compares the player's data with what an offer demands.
 * Courses are tested against the same offers, so both tables have to agree on branches and
 * education levels.
 */
#include "core/managers/career/JobsAndEducation.h"

#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using enum EducationType;
using ::testing::ElementsAre;

using JobsTest = LifeTest;

// Picks one field out of each row through a member pointer, so a whole table column can be
// compared in one expectation.
template <class Row, class Value>
std::vector<Value> column(const std::vector<Row>& rows, Value Row::*field) {
    std::vector<Value> values;
    for (const Row& row : rows)
        values.push_back(row.*field);
    return values;
}

// Returns a copy, because the list it searches ends with the call. An unknown position gives a
// default offer instead of a read past the end.
JobOffer offerOf(EducationType branch, std::string_view position, int level = 1, int conjuncture = 100) {
    const auto offers = Positions::generateJobOffers(branch, level, conjuncture);
    const auto found = std::ranges::find(offers, position, &JobOffer::position);
    return found == offers.end() ? JobOffer{} : *found;
}

TEST_F(JobsTest, ABeginnerSeesTheBasicLadder) {
    const auto offers = Positions::generateJobOffers(BASIC, 1, 100);
    // The numbers are compared exactly, so salaries must already be rounded to two decimals.
    EXPECT_THAT(column(offers, &JobOffer::salary),
                ElementsAre(0.18, 0.22, 0.25, 0.29, 0.3, 0.31, 0.5, 0.54, 0.58, 0.68, 0.82, 0.92));
    EXPECT_THAT(column(offers, &JobOffer::chance),
                ElementsAre(1, 0.8, 0.5, 0.8, 0.65, 0.5, 0.8, 0.65, 0.5, 0.8, 0.65, 0.5));
    EXPECT_THAT(column(offers, &JobOffer::eduLevel), ElementsAre(0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4));
    EXPECT_EQ(offers[3].name, "Telemarketer");
    EXPECT_EQ(offers[3].xpPenalty, 50);
}

TEST_F(JobsTest, AHigherBranchStartsWithTheBestBasicJobsUnderIdsOfTheirOwn) {
    const auto offers = Positions::generateJobOffers(IT, 1, 100);
    // An id is the branch letter, the group and the place in the group. In the basic branch the
    // group equals the education level needed, as a|5|0 needs 5; in a higher branch it is one
    // less, as d|0|0 needs 1.
    EXPECT_THAT(column(offers, &JobOffer::position),
                ElementsAre("a|5|0", "a|5|1", "a|5|2", "d|0|0", "d|0|1", "d|1|0", "d|1|1", "d|2|0", "d|2|1",
                            "d|3|0", "d|4|0"));
    EXPECT_THAT(column(offers, &JobOffer::eduLevel), ElementsAre(5, 5, 5, 1, 1, 2, 2, 3, 3, 4, 5));
    EXPECT_THAT(column(offers, &JobOffer::chance),
                ElementsAre(0.8, 0.65, 0.5, 0.8, 0.5, 0.8, 0.5, 0.8, 0.5, 0.8, 0.8));
    EXPECT_EQ(offers[0].eduType, BASIC);
    // This branch has no jobs of its own, so just the three basic ones remain.
    EXPECT_EQ(Positions::generateJobOffers(PHILOLOGY, 1, 100).size(), 3u);

    for (const char* id : {"a|0|0", "a|5|2", "e|7|0"})
        EXPECT_TRUE(Positions::exists(id)) << id;
    for (const char* id : {"", "a|0|1", "a|6|0", "e|8|0", "f|0|0", "a|0"})
        EXPECT_FALSE(Positions::exists(id)) << id;
}

TEST_F(JobsTest, SalariesFollowTheConjunctureAndTheLevelUpToACap) {
    // Conjuncture scales the salary before rounding: 0.18 at 80 is 0.144 and becomes 0.14, at 119
    // it is 0.2142 and becomes 0.21. Level raises a|4|2 from 0.92 at level 1 to 1.29 at level 10,
    // but leaves a|0|0 at 0.18 even at level 30.
    const struct {
        EducationType branch;
        const char* position;
        int level;
        int conjuncture;
        double salary;
    } cases[] = {
        {BASIC, "a|0|0", 1, 80, 0.14},      {BASIC, "a|0|0", 1, 119, 0.21}, {BASIC, "a|0|0", 30, 100, 0.18},
        {BASIC, "a|4|2", 10, 100, 1.29},    {LAW, "a|5|2", 12, 100, 1.38},  {MEDICAL, "e|0|1", 20, 100, 2.1},
        {MEDICAL, "e|7|0", 20, 100, 102.6},
    };
    for (const auto& [branch, position, level, conjuncture, salary] : cases)
        EXPECT_EQ(offerOf(branch, position, level, conjuncture).salary, salary) << position;
}

TEST_F(JobsTest, AListOfOffersStandsForFiveMinutesOrUntilTheQuestionChanges) {
    JobsAndEducation& jobs = game().jobsAndEducation();
    // Marks the list by writing 1 into the second offer's chance and reports whether the mark was
    // already there. This works because the agency hands out its kept list by reference and a
    // fresh list has another chance there. The first offer would not do, as a beginner's chance
    // for it is 1 anyway.
    const auto isOldList = [&](int level) {
        return std::exchange(jobs.getJobOffers(BASIC, level, 0)[1].chance, 1) == 1;
    };
    EXPECT_FALSE(isOldList(0));
    advance(299'999);
    // Going from 0 to 1 keeps the list, whereas the step from 1 to 2 below replaces it at once.
    EXPECT_TRUE(isOldList(1));
    advance(1);
    EXPECT_FALSE(isOldList(1));
    EXPECT_FALSE(isOldList(2));

    std::vector<int> conjunctures;
    // One sample a minute over 380 minutes has to meet both ends of the range.
    for (int minute = 0; minute < 380; ++minute, time.elapsed += 60'000)
        conjunctures.push_back(JobsAndEducation::getConuncture());
    EXPECT_EQ(std::ranges::min(conjunctures), 80);
    EXPECT_EQ(std::ranges::max(conjunctures), 119);
}

TEST_F(JobsTest, EachRequirementCanRefuseAnOffer) {
    const JobOffer servant = offerOf(BASIC, "a|2|1");
    // This player meets each demand exactly, so the smallest step down in one field must refuse
    // the offer.
    const Json qualified{{"xp", 320},     {"tops", 1},          {"eduType", "a"},
                         {"eduLevel", 2}, {"eduActive", false}, {"xpPenalty", 0}};
    // An active course means its level is not reached yet: level 2 under study counts as 1 and is
    // refused, level 3 counts as 2 and is accepted. Studying the first level of a higher branch
    // implies that basic education is complete.
    const std::pair<Json, bool> cases[] = {
        {Json::object(), true},
        {{{"xp", 319}}, false},
        {{{"tops", 0}}, false},
        {{{"xpPenalty", 1}}, false},
        {{{"eduLevel", 1}}, false},
        {{{"eduActive", true}}, false},
        {{{"eduActive", true}, {"eduLevel", 3}}, true},
        {{{"eduActive", true}, {"eduLevel", 1}, {"eduType", "b"}}, true},
    };
    for (const auto& [difference, meets] : cases) {
        // Loading the full set first undoes the previous case, since it names each field that a
        // difference can change.
        data().load(qualified);
        data().load(difference);
        EXPECT_EQ(JobsAndEducation::isPlayerMeetingRequirements(player(), servant), meets) << difference;
    }
    // A high level in one higher branch does not open even the first job of another.
    data().load({{"eduType", "c"}, {"eduLevel", 6}});
    EXPECT_FALSE(JobsAndEducation::isPlayerMeetingRequiredEducation(player(), offerOf(LAW, "b|0|0")));
}

TEST_F(JobsTest, TheCourseListFollowsTheStateOfEducation) {
    // The level is counted differently per branch: BASIC at level 1 shows one completed course, IT
    // at level 3 shows two.
    const auto completed = [](EducationType branch, int level, bool running) {
        return column(Courses::getCourses(branch, level, running), &Course::isComplete);
    };
    EXPECT_THAT(completed(BASIC, 0, false), ElementsAre(false, false, false, false));
    EXPECT_THAT(completed(BASIC, 1, true), ElementsAre(true, false, false, false));
    EXPECT_THAT(completed(BASIC, 4, true), ElementsAre(true, true, true, true));
    EXPECT_THAT(completed(IT, 3, false), ElementsAre(true, true, false, false, false));

    // With basic education complete and nothing running, the list becomes a fork: the last
    // finished course, then the first course of each of four branches, marked as choices.
    const auto fork = Courses::getCourses(BASIC, 4, false);
    EXPECT_THAT(column(fork, &Course::eduType), ElementsAre(BASIC, LAW, ECONOMY, IT, MEDICAL));
    EXPECT_THAT(column(fork, &Course::eduLevel), ElementsAre(4, 1, 1, 1, 1));
    EXPECT_THAT(column(fork, &Course::choice), ElementsAre(false, true, true, true, true));
    EXPECT_THAT(column(fork, &Course::time), ElementsAre(1080, 3600, 7200, 14'400, 18'000));
    EXPECT_EQ(fork[2].desc, "Medium length course with medium earnings.");

    EXPECT_EQ(Courses::getCourseName(BASIC, 0), "Primary school");
    EXPECT_EQ(Courses::getCourseName(LAW, 1), "University, Law");
}

TEST_F(JobsTest, EveryCourseOpensAGroupOfJobsThatTheNextCourseAccepts) {
    for (const EducationType branch : {BASIC, LAW, ECONOMY, IT, MEDICAL}) {
        const auto courses = Courses::getCourses(branch, 1, true);
        const auto offers = Positions::generateJobOffers(branch, 1, 100);
        EXPECT_EQ(offers.back().eduLevel, Courses::getCoursesNum(branch));
        for (const Course& course : courses) {
            EXPECT_TRUE(course.suitsPosition(""));
            for (const JobOffer& offer : offers) {
                // A course accepts a job exactly when the job demands the same branch and level as
                // the course does. Comparing for equality also catches a course that accepts too
                // much.
                const bool builtOn =
                    offer.eduType == course.requiredEduType && offer.eduLevel == course.requiredEduLevel;
                EXPECT_EQ(course.suitsPosition(offer.position), builtOn) << course.name << offer.position;
            }
        }
    }
}

} // namespace
} // namespace brisfolk
