#pragma once

#include "core/gametable.h"

#include <string>
#include <vector>

// The constants of the generator games as their dialogs read, check and store them. A dialog's boxes are
// handed over as the digits typed into them, in the dialog's box order.
namespace generators {

struct ConstantsOutcome {
    enum class Kind {
        Stored, // checked and stored; the dialog closes
        Rejected, // an "Entry Error" message, no beep
        NothingEntered, // a beep, then the empty-entry message under the program's title
    };
    Kind kind = Kind::Stored;
    std::string message;
    // The box that gets the focus after a message.
    int focusBox = 0;
};

inline constexpr const char* kNothingEntered = "You must enter at least one number or click the Off/Cancel Button";

// What the dialog's boxes show when it opens: the stored constants in their places.
std::vector<std::string> constantsBoxes(const core::GameRow& game);
// Checks the typed boxes; stores them only when they pass.
ConstantsOutcome storeConstants(const core::GameRow& game, const std::vector<std::string>& boxes);
// "Off/Cancel": no constants for the game (for Pick 5 and Pick 6, for that matrix alone).
void clearConstants(const core::GameRow& game);

// The generator window's panel once the dialog has stored constants, and when the window opens with some.
std::string constantsOnCaption(const core::GameRow& game);
std::string constantsStillOnCaption(const core::GameRow& game);

}
