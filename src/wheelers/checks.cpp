/*
 * Runs the wheelers' input checks and counts how many different selections a pool can make.
 * runChecks walks the steps in order and hands each one to runPass, which scans one group for one
 * kind of fault and returns the box to focus. The counting functions stop at a cap so large pools
 * never overflow. capacityCheck turns a count below the need into a failure that points at a
 * number typed twice.
 */
#include "wheelers/checks.h"

#include "wheelers/pools.h"

#include <algorithm>
#include <set>

namespace wheelers {

namespace {

    CheckFailure failure(std::string_view message, std::string_view title, int group, int box)
    {
        return { std::string(message), std::string(title), group, box };
    }

    // The empty and range passes report the offending box k itself; the duplicates pass reports
    // the later box j.
    std::optional<CheckFailure> runPass(const BoxGroup& boxes, int group, Pass pass, std::string_view rangeMessage)
    {
        const int count = static_cast<int>(boxes.texts.size());
        for (int k = 0; k < count; ++k) {
            const std::string& text = boxes.texts[static_cast<std::size_t>(k)];
            switch (pass) {
            case Pass::Empty:
                if (text.empty()) {
                    return failure(
                        "ALL of the number boxes have to be filled before going any further.", "Nice Try", group, k);
                }
                break;
            case Pass::AboveRange:
                if (boxNumber(text) > boxes.top)
                    return failure(rangeMessage, "Try Again", group, k);
                break;
            case Pass::BelowRange:
                if (boxNumber(text) < 1)
                    return failure(rangeMessage, "Try Again", group, k);
                break;
            case Pass::Duplicates:
                // Box i against every later box j; the later of the two is the one to change.
                for (int j = k + 1; j < count; ++j) {
                    if (boxes.texts[static_cast<std::size_t>(j)] == text) {
                        return failure(
                            "You can't have duplicate numbers; they must all be different", "Whoops", group, j);
                    }
                }
                break;
            }
        }
        return std::nullopt;
    }

    // n choose k, stopping at `cap` so that no count overflows.
    std::int64_t choose(int n, int k, std::int64_t cap)
    {
        if (k < 0 || n < 0 || k > n)
            return 0;
        // Uses C(n, k) = C(n, n − k) to shorten the loop: choose(30, 27) runs three steps, not 27.
        k = std::min(k, n - k);
        std::int64_t result = 1;
        for (int i = 1; i <= k; ++i) {
            // result * (n - k + i) / i stays whole at every step.
            result = result * (n - k + i) / i;
            // A count at or above the cap comes back as the cap, so the caller only needs capacity
            // >= needed.
            if (result >= cap)
                return cap;
        }
        return result;
    }

}

std::optional<CheckFailure> runChecks(
    std::span<const BoxGroup> groups, std::span<const PassStep> steps, std::string_view rangeMessage)
{
    for (const PassStep& step : steps) {
        // A step naming a group that is not there is skipped, not failed.
        if (step.group < 0 || static_cast<std::size_t>(step.group) >= groups.size())
            continue;
        if (auto failed = runPass(groups[static_cast<std::size_t>(step.group)], step.group, step.pass, rangeMessage))
            return failed;
    }
    return std::nullopt;
}

std::int64_t digitCapacity(int digits, int freePositions, bool rearrangementsAlike, std::int64_t needed)
{
    // With every position fixed there is exactly one selection; the min keeps a need of 0 at 0.
    if (freePositions <= 0)
        return std::min<std::int64_t>(1, needed);
    if (rearrangementsAlike) // multisets of freePositions digits out of `digits`
        return choose(digits + freePositions - 1, freePositions, needed);
    std::int64_t count = 1;
    // Multiplying stops once the need is reached. Six digits, three free positions, need 20: 6,
    // then 36, then stop, giving 20.
    for (int i = 0; i < freePositions && count < needed; ++i)
        count *= digits;
    return std::min(count, needed);
}

std::int64_t lottoCapacity(int numbers, int constantNumbers, int constants, int positions, std::int64_t needed)
{
    // The constant positions are fixed, so only the rest are chosen, from the numbers that are not
    // constants.
    return choose(numbers - constantNumbers, positions - constants, needed);
}

std::optional<CheckFailure> capacityCheck(std::int64_t capacity, std::int64_t needed, std::span<const BoxGroup> groups)
{
    if (capacity >= needed)
        return std::nullopt;
    // When no two boxes hold the same number, the failure keeps group 0, box 0.
    CheckFailure failed { "These numbers can't make enough different selections: the same number is in two boxes "
                          "(once with a leading zero). Please change one of them.",
        "Whoops", 0, 0 };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::string>& texts = groups[g].texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                // Compares numbers, not texts, so "5" and "05" match here even though the
                // duplicates pass let them through; an empty earlier box is skipped.
                if (!texts[i].empty() && boxNumber(texts[j]) == boxNumber(texts[i])) {
                    failed.group = static_cast<int>(g);
                    failed.box = static_cast<int>(j);
                    return failed;
                }
            }
        }
    }
    return failed;
}

int differentNumbers(std::span<const std::string> texts)
{
    // The set merges equal numbers, so "5" and "05" count once.
    std::set<int> numbers;
    for (const std::string& text : texts) {
        if (!text.empty())
            numbers.insert(boxNumber(text));
    }
    return static_cast<int>(numbers.size());
}

}
