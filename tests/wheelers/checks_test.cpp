#include "support/apptest.h"

#include "wheelers/checks.h"
#include "wheelers/digitwheel.h"

#include <array>
#include <vector>

using wheelers::BoxGroup;
using wheelers::CheckFailure;
using wheelers::Pass;
using wheelers::PassStep;

namespace {

const std::string kEmpty = "ALL of the number boxes have to be filled before going any further.";
const std::string kRange = "You've entered a number that is outside the range of this game.";
const std::string kDuplicate = "You can't have duplicate numbers; they must all be different";
const std::string kTooFew = "These numbers can't make enough different selections: the same number is in two boxes "
                            "(once with a leading zero). Please change one of them.";

class WheelChecks : public testing_support::AppTest { };

TEST_F(WheelChecks, DigitPoolsReportTheFirstFailingPassAndBox)
{
    const struct {
        const char* what;
        std::array<std::string, 6> boxes;
        std::optional<CheckFailure> expected;
    } cases[] = {
        { "valid", { "1", "2", "3", "4", "5", "6" }, std::nullopt },
        { "empty box", { "1", "2", "", "4", "5", "6" }, CheckFailure { kEmpty, "Nice Try", 0, 2 } },
        // The empty pass runs over every box before the duplicates pass begins.
        { "empty after a duplicate", { "1", "1", "3", "4", "5", "" }, CheckFailure { kEmpty, "Nice Try", 0, 5 } },
        { "first of two empty boxes", { "1", "", "3", "", "5", "6" }, CheckFailure { kEmpty, "Nice Try", 0, 1 } },
        { "equal texts: the later box", { "1", "2", "3", "4", "2", "6" }, CheckFailure { kDuplicate, "Whoops", 0, 4 } },
        { "six equal boxes", { "7", "7", "7", "7", "7", "7" }, CheckFailure { kDuplicate, "Whoops", 0, 1 } },
        // Box i against every later box before box i + 1: the pair (1, 6) comes before (2, 3).
        { "outer loop first", { "1", "2", "2", "4", "5", "1" }, CheckFailure { kDuplicate, "Whoops", 0, 5 } },
        { "zeros and nines are digits", { "0", "9", "3", "4", "5", "6" }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const core::Family family : { core::Family::Pick3, core::Family::Pick4 }) {
            wheelers::DigitWheelInput input;
            input.family = family;
            input.boxes = c.boxes;
            input.constants.assign(family == core::Family::Pick4 ? 4 : 3, false);
            EXPECT_EQ(wheelers::checkDigitWheel(input), c.expected);
        }
    }
}

// The passes as the lotto wheelers run them: each pass over all boxes (and groups) before the next.
TEST_F(WheelChecks, PassesRunInTheirOrderOverEveryGroup)
{
    const std::vector<PassStep> lotto { { Pass::Empty, 0 }, { Pass::AboveRange, 0 }, { Pass::BelowRange, 0 },
        { Pass::Duplicates, 0 } };
    const std::vector<PassStep> power { { Pass::Empty, 0 }, { Pass::Empty, 1 }, { Pass::AboveRange, 0 },
        { Pass::AboveRange, 1 }, { Pass::BelowRange, 0 }, { Pass::BelowRange, 1 }, { Pass::Duplicates, 0 },
        { Pass::Duplicates, 1 } };
    const struct {
        const char* what;
        std::vector<BoxGroup> groups;
        const std::vector<PassStep>& steps;
        std::optional<CheckFailure> expected;
    } cases[] = {
        { "out of range before empty", { { { "40", "", "03" }, 39 } }, lotto,
            CheckFailure { kEmpty, "Nice Try", 0, 1 } },
        { "empty before out of range", { { { "", "40", "03" }, 39 } }, lotto,
            CheckFailure { kEmpty, "Nice Try", 0, 0 } },
        { "above the top", { { { "01", "40", "03" }, 39 } }, lotto, CheckFailure { kRange, "Try Again", 0, 1 } },
        { "the top itself", { { { "01", "39", "03" }, 39 } }, lotto, std::nullopt },
        { "00 is below the range, not empty", { { { "01", "00", "03" }, 39 } }, lotto,
            CheckFailure { kRange, "Try Again", 0, 1 } },
        { "5 and 05 are different texts", { { { "5", "05", "03" }, 39 } }, lotto, std::nullopt },
        { "an empty ball before a main number out of range", { { { "46", "02" }, 45 }, { { "01", "" }, 45 } }, power,
            CheckFailure { kEmpty, "Nice Try", 1, 1 } },
        { "main duplicates before ball duplicates", { { { "07", "07" }, 45 }, { { "01", "01" }, 45 } }, power,
            CheckFailure { kDuplicate, "Whoops", 0, 1 } },
        { "a ball may equal a main number", { { { "07", "08" }, 45 }, { { "07", "01" }, 45 } }, power, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wheelers::runChecks(c.groups, c.steps), c.expected);
    }
    const std::vector<BoxGroup> extra { { { "05", "100" }, 99 } };
    const std::string wording
        = "You've entered a number that is outside the range of this wheeler. It must be between 1 "
          "and 99";
    EXPECT_EQ(wheelers::runChecks(extra, lotto, wording), (CheckFailure { wording, "Try Again", 0, 1 }));
}

TEST_F(WheelChecks, CountDifferentSelections)
{
    // No Similar Numbers with the most constants: 21 sorted keys for 20 selections.
    EXPECT_EQ(wheelers::digitCapacity(6, 2, true, 1000), 21); // Pick 3, one constant
    EXPECT_EQ(wheelers::digitCapacity(6, 2, true, 20), 20); // counted up to what is needed
    EXPECT_EQ(wheelers::digitCapacity(6, 3, false, 1000), 216);
    EXPECT_EQ(wheelers::digitCapacity(6, 4, true, 1000), 126); // Pick 4 without constants
    EXPECT_EQ(wheelers::digitCapacity(6, 0, false, 20), 1);
    // Keno, a pool of 12, 4 spots, 2 constants: 45.
    EXPECT_EQ(wheelers::lottoCapacity(12, 2, 2, 4, 1000), 45);
    EXPECT_EQ(wheelers::lottoCapacity(30, 0, 0, 10, 40), 40);
    // Five different numbers, two of them constants, cannot fill 6 positions with 4 more: none.
    EXPECT_EQ(wheelers::lottoCapacity(5, 2, 2, 6, 40), 0);
    EXPECT_EQ(wheelers::lottoCapacity(6, 2, 2, 5, 40), 4);
    // Two constant boxes with the same number: one number fewer to draw from, both positions filled.
    EXPECT_EQ(wheelers::lottoCapacity(10, 1, 2, 4, 1000), 36);
}

// A Keno pool of twelve boxes holding six numbers, each once with and once without its leading zero: the texts
// all differ, but only C(4, 2) = 6 selections of 4 spots around 2 constants exist, fewer than 40. The answer comes
// before any draw, with the focus in the later box of the first pair.
TEST_F(WheelChecks, APoolOfTooFewDifferentNumbersAnswersAtOnce)
{
    auto* random = testing_support::installScriptedRandom(); // any draw would run out of script
    const std::vector<BoxGroup> keno { { { "01", "02", "03", "04", "05", "06", "1", "2", "3", "4", "5", "6" }, 80 } };
    const std::vector<PassStep> passes { { Pass::Empty, 0 }, { Pass::AboveRange, 0 }, { Pass::BelowRange, 0 },
        { Pass::Duplicates, 0 } };
    EXPECT_EQ(wheelers::runChecks(keno, passes), std::nullopt);
    const int numbers = wheelers::differentNumbers(keno[0].texts);
    EXPECT_EQ(numbers, 6);
    const std::int64_t capacity = wheelers::lottoCapacity(numbers, 2, 2, 4, 40);
    EXPECT_EQ(capacity, 6);
    EXPECT_EQ(wheelers::capacityCheck(capacity, 40, keno), (CheckFailure { kTooFew, "Whoops", 0, 6 }));
    EXPECT_EQ(wheelers::capacityCheck(45, 40, keno), std::nullopt);
    // The pair is looked for group by group: here the second group's.
    const std::vector<BoxGroup> power { { { "01", "02" }, 45 }, { { "07", "7" }, 45 } };
    EXPECT_EQ(wheelers::capacityCheck(0, 40, power), (CheckFailure { kTooFew, "Whoops", 1, 1 }));
    EXPECT_EQ(random->clockReseeds + random->reseeds, 0);
}

}
