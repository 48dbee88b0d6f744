/*
 * Checks and stores the Custom constants typed into the three constants dialogs, keeping them in
 * the shared application state. storeConstants writes the typed boxes into the class's own fields
 * first. It then checks them against the Custom settings in a fixed order: range, then repeats,
 * then emptiness, and the first failure decides the outcome and the box to focus. Unless the entry
 * was rejected, the other two classes are emptied so that constants remain only in the dialog's
 * class. clearConstants empties a single class for Off/Cancel.
 */
#include "custom/constantchecks.h"

#include "core/appstate.h"
#include "platform/numeric.h"

#include <algorithm>
#include <string_view>

using core::appState;
using platform::MsgStyle;

namespace custom {

namespace {

    using Kind = ConstantsOutcome::Kind;

    // Each class holds ten constants: ten boxes for one digit, or ten fields of one entry text for
    // two and three digits.
    constexpr int kPositions = 10;

    const char* const kEntryError = "Entry Error";
    const char* const kNothingEntered = "You must enter at least one number or click the Off/Cancel Button";
    const char* const kRepeated
        = "Since you've elected not to have repeating numbers then a constant number cannot be entered twice.";
    const char* const kNoteTitle = "Just To Let You Know...";

    double valueOf(std::string_view digits) { return platform::numericValue(digits); }

    // An empty box or field is never out of range, so blanks pass here and are left to the
    // emptiness check; with limits 1 to 49, "50" is rejected and "" is not.
    bool outOfRange(std::string_view digits)
    {
        const core::CustomSettings& settings = appState().Custom;
        const double value = valueOf(digits);
        return !digits.empty() && (value < settings.LowerNumber || value > settings.UpperNumber);
    }

    std::string rangeMessage()
    {
        const core::CustomSettings& settings = appState().Custom;
        return "You've entered a number outside the range of the lower and upper limits you defined. It must be "
               "between "
            + std::to_string(settings.LowerNumber) + " and " + std::to_string(settings.UpperNumber) + ".";
    }

    ConstantsOutcome rejected(std::string message, int focusBox)
    {
        return { Kind::Rejected, std::move(message), kEntryError, MsgStyle::Exclamation, focusBox };
    }

    ConstantsOutcome nothingEntered(int focusBox)
    {
        return { Kind::NothingEntered, kNothingEntered, {}, MsgStyle::Plain, focusBox };
    }

    // Numbers, not texts, are compared: the last field of an entry box can hold a single digit, and "5" there is
    // the same number as "05" before it; letting both through would put that number twice into every selection.
    bool sameNumber(std::string_view first, std::string_view second)
    {
        return !first.empty() && !second.empty() && valueOf(first) == valueOf(second);
    }

    // Cuts field `position` (0 to 9) out of an entry text, `width` characters each. A field
    // starting past the end is empty, and the last one may be shorter: with width 2 and "05121",
    // field 0 is "05", field 2 is "1" and field 3 is empty.
    std::string_view field(const std::string& digits, int position, int width)
    {
        const std::size_t start = static_cast<std::size_t>(position * width);
        if (start >= digits.size())
            return {};
        return std::string_view(digits).substr(start, static_cast<std::size_t>(width));
    }

    // A box the dialog did not hand over counts as empty, so a shorter vector stores blanks
    // instead of reading past its end.
    std::string box(const std::vector<std::string>& boxes, std::size_t k) { return k < boxes.size() ? boxes[k] : ""; }

    void emptyOneDigit()
    {
        for (std::string& constant : appState().Custom1Constant)
            constant.clear();
        appState().Custom1ExtraConstant.clear();
    }

    void emptyTwoDigit()
    {
        appState().Custom2Constant.clear();
        appState().Custom2ExtraConstant.clear();
    }

    void emptyThreeDigit()
    {
        appState().Custom3Constant.clear();
        appState().Custom3ExtraConstant.clear();
    }

    // storeConstants calls this once an entry passed or was empty, so constants are left only in
    // `kept`.
    void emptyAllBut(ConstantClass kept)
    {
        if (kept != ConstantClass::OneDigit)
            emptyOneDigit();
        if (kept != ConstantClass::TwoDigit)
            emptyTwoDigit();
        if (kept != ConstantClass::ThreeDigit)
            emptyThreeDigit();
    }

    // With an upper limit of 9 a drawn number is compared only with the positions before it, so a constant further
    // right can repeat it; and numerical order moves the constants away from their boxes.
    std::string oneDigitNote()
    {
        const core::CustomSettings& settings = appState().Custom;
        if (settings.UpperNumber != 9)
            return {};
        const bool repeat = settings.Repeat != 0;
        const bool inOrder = settings.InOrder != 0;
        if (!repeat && !inOrder)
            return "If you have open spaces (boxes) to the left of any constants you've entered, then there is a "
                   "possibility that the constant numbers could be repeated even though you've chosen for them not "
                   "to (this of course does not apply to the extra number).";
        if (!repeat)
            return "If you have open spaces (boxes) to the left of any constants you've entered, then there is a "
                   "possibility that the constant numbers could be repeated even though you've chosen for them not "
                   "to (with the exception of an extra number). You've also elected to have the numbers display in "
                   "numerical order which means that the constants will not always be displayed at the same "
                   "position that they were entered in.";
        if (inOrder)
            return "Since you've chosen to have the numbers display in numerical order, the constants you've entered "
                   "will more than likely not be displayed at the position they were entered in (with the exception "
                   "of an extra number). For games that have repeating numbers (like Pick 3), choose to have the "
                   "numbers display randomly. ";
        return {};
    }

    // The checks stop at the first failure, so a box out of range is reported before a repeat even
    // when it lies further right. Repeats are compared only among the ten boxes, never with the
    // extra box, and only when Repeat is 0; the message then focuses the earlier box of the pair.
    ConstantsOutcome checkOneDigit()
    {
        const auto& boxes = appState().Custom1Constant;
        const std::string& extra = appState().Custom1ExtraConstant;
        for (int i = 0; i < kPositions; ++i) {
            if (outOfRange(boxes[static_cast<std::size_t>(i)]))
                return rejected(rangeMessage(), i);
        }
        if (outOfRange(extra))
            return rejected(rangeMessage(), kOneDigitExtraBox);
        if (appState().Custom.Repeat == 0) {
            for (int i = 0; i < kPositions - 1; ++i) {
                for (int j = i + 1; j < kPositions; ++j) {
                    if (sameNumber(boxes[static_cast<std::size_t>(i)], boxes[static_cast<std::size_t>(j)]))
                        return rejected(kRepeated, i);
                }
            }
        }
        // Reached only when nothing failed, so an all-empty entry is told apart from a bad one;
        // its message focuses the first box.
        if (extra.empty() && std::all_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); }))
            return nothingEntered(0);
        // The note for an upper limit of 9 comes only after every check has passed; an empty note
        // closes the dialog with no message.
        const std::string note = oneDigitNote();
        if (note.empty())
            return {};
        return { Kind::Stored, note, kNoteTitle, MsgStyle::Information, 0 };
    }

    // The two- and three-digit checks run on the entry text cut into ten fields. Every message
    // focuses the entry box or the extra box, since the fields share one box. Text past the tenth
    // field is not looked at.
    ConstantsOutcome checkFields(const std::string& digits, const std::string& extra, int width)
    {
        for (int i = 0; i < kPositions; ++i) {
            if (outOfRange(field(digits, i, width)))
                return rejected(rangeMessage(), kEntryBox);
        }
        if (outOfRange(extra))
            return rejected(rangeMessage(), kFieldExtraBox);
        if (appState().Custom.Repeat == 0) {
            for (int i = 0; i < kPositions - 1; ++i) {
                for (int j = i + 1; j < kPositions; ++j) {
                    if (sameNumber(field(digits, i, width), field(digits, j, width)))
                        return rejected(kRepeated, kEntryBox);
                }
            }
        }
        // Both the entry and the extra box must be empty here; an extra number alone counts as an
        // entry.
        if (digits.empty() && extra.empty())
            return nothingEntered(kEntryBox);
        return {};
    }

    std::string& fieldText(ConstantClass kind)
    {
        return kind == ConstantClass::TwoDigit ? appState().Custom2Constant : appState().Custom3Constant;
    }

    std::string& fieldExtra(ConstantClass kind)
    {
        return kind == ConstantClass::TwoDigit ? appState().Custom2ExtraConstant : appState().Custom3ExtraConstant;
    }

}

// For example, 9 gives one digit, 10 and 99 give two digits and 100 gives three; a limit below 0
// still gives one digit.
ConstantClass constantClassFor(int upperNumber)
{
    if (upperNumber < 10)
        return ConstantClass::OneDigit;
    return upperNumber < 100 ? ConstantClass::TwoDigit : ConstantClass::ThreeDigit;
}

int fieldWidth(ConstantClass kind)
{
    switch (kind) {
    case ConstantClass::OneDigit:
        return 1;
    case ConstantClass::TwoDigit:
        return 2;
    case ConstantClass::ThreeDigit:
        break;
    }
    return 3;
}

// The one-digit class gives its boxes followed by the extra. The other classes give two strings,
// the entry text and then the extra, which is the box order storeConstants reads.
std::vector<std::string> storedBoxes(ConstantClass kind)
{
    if (kind == ConstantClass::OneDigit) {
        std::vector<std::string> boxes(appState().Custom1Constant.begin(), appState().Custom1Constant.end());
        boxes.push_back(appState().Custom1ExtraConstant);
        return boxes;
    }
    return { fieldText(kind), fieldExtra(kind) };
}

// The check reads the values just written to the state, not the typed vector, so what is checked
// is exactly what is stored. Only a rejection leaves the other classes untouched.
ConstantsOutcome storeConstants(ConstantClass kind, const std::vector<std::string>& boxes)
{
    ConstantsOutcome outcome;
    if (kind == ConstantClass::OneDigit) {
        for (std::size_t k = 0; k < appState().Custom1Constant.size(); ++k)
            appState().Custom1Constant[k] = box(boxes, k);
        appState().Custom1ExtraConstant = box(boxes, kOneDigitExtraBox);
        outcome = checkOneDigit();
    } else {
        fieldText(kind) = box(boxes, kEntryBox);
        fieldExtra(kind) = box(boxes, kFieldExtraBox);
        outcome = checkFields(fieldText(kind), fieldExtra(kind), fieldWidth(kind));
    }
    if (outcome.kind != Kind::Rejected)
        emptyAllBut(kind);
    return outcome;
}

// Only the given class is emptied; the constants of the other classes stay as they are.
void clearConstants(ConstantClass kind)
{
    switch (kind) {
    case ConstantClass::OneDigit:
        emptyOneDigit();
        return;
    case ConstantClass::TwoDigit:
        emptyTwoDigit();
        return;
    case ConstantClass::ThreeDigit:
        emptyThreeDigit();
        return;
    }
}

}
