#pragma once

#include "platform/services.h"

#include <string>
#include <vector>

// The Custom constants as their three dialogs read, check and store them. A dialog hands over its boxes as the
// digits typed into them, in box order: the one-digit dialog its ten boxes and then the extra box, the two- and
// three-digit dialogs their entry box and then the extra box.
namespace custom {

// The class of constants, and so the dialog, that fits an upper limit.
enum class ConstantClass {
    OneDigit, // below 10: ten boxes of one digit
    TwoDigit, // 10 to 99: one box of ten two-digit fields
    ThreeDigit, // 100 and more: one box of ten three-digit fields
};
ConstantClass constantClassFor(int upperNumber);
// The digits of one field of the entry box: 2 or 3 (1 for the one-digit class).
int fieldWidth(ConstantClass kind);

// The box that gets the focus after a message: the one-digit dialog's boxes are 0 to 9 and its extra box 10;
// the other dialogs' entry box is 0 and their extra box 1.
inline constexpr int kOneDigitExtraBox = 10;
inline constexpr int kEntryBox = 0;
inline constexpr int kFieldExtraBox = 1;

struct ConstantsOutcome {
    enum class Kind {
        Stored, // checked; the dialog closes (after the note, if there is one) and the constants are on
        Rejected, // an "Entry Error" message, no beep; the dialog stays open
        NothingEntered, // a beep, then the empty-entry message under the program's title; the dialog stays open
    };
    Kind kind = Kind::Stored;
    // The message to show, empty for none; an empty title is the program's own.
    std::string message;
    std::string title;
    platform::MsgStyle style = platform::MsgStyle::Plain;
    int focusBox = 0;
};

// What the dialog's boxes show when it opens: the stored constants of its class, in box order.
std::vector<std::string> storedBoxes(ConstantClass kind);
// "OK": stores the typed boxes into the class (kept even when a check fails, until the next OK or Off/Cancel),
// checks them against the Custom settings, and empties the other classes once the entry passed or was empty.
ConstantsOutcome storeConstants(ConstantClass kind, const std::vector<std::string>& boxes);
// "Off/Cancel": no constants of this class.
void clearConstants(ConstantClass kind);

}
