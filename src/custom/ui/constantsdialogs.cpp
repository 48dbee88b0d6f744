#include "custom/ui/constantsdialogs.h"

#include "core/appstate.h"
#include "custom/constantchecks.h"
#include "custom/ui/fieldconstantsdialog.h"
#include "custom/ui/onedigitconstantsdialog.h"
#include "platform/ui/modality.h"

#include <QPointer>

using core::appState;

namespace custom {

namespace {

    // Every Custom constant, so that a dialog that goes with its owner leaves what was in effect before it.
    struct StoredConstants {
        std::array<std::string, 10> one;
        std::string oneExtra, two, twoExtra, three, threeExtra;
    };

    StoredConstants takeStored()
    {
        const core::AppState& s = appState();
        return { s.Custom1Constant, s.Custom1ExtraConstant, s.Custom2Constant, s.Custom2ExtraConstant,
            s.Custom3Constant, s.Custom3ExtraConstant };
    }

    void putBack(const StoredConstants& stored)
    {
        core::AppState& s = appState();
        s.Custom1Constant = stored.one;
        s.Custom1ExtraConstant = stored.oneExtra;
        s.Custom2Constant = stored.two;
        s.Custom2ExtraConstant = stored.twoExtra;
        s.Custom3Constant = stored.three;
        s.Custom3ExtraConstant = stored.threeExtra;
    }

}

ConstantsNotice runConstantsDialog(QWidget* owner)
{
    const ConstantClass kind = constantClassFor(appState().Custom.UpperNumber);
    const StoredConstants before = takeStored();
    const QPointer<QWidget> ownerAlive(owner);
    QDialog* dialog = kind == ConstantClass::OneDigit ? static_cast<QDialog*>(new OneDigitConstantsDialog(owner))
                                                      : new FieldConstantsDialog(kind, owner);
    const int result = platform::execOwned(dialog);
    if (owner && !ownerAlive) {
        // The dialog went with its owner, neither OK nor Off/Cancel: an entry that failed its checks is stored
        // while the dialog is open, and must not outlive it to be drawn from.
        putBack(before);
        return ConstantsNotice::Hide;
    }
    return result == QDialog::Accepted ? ConstantsNotice::Show : ConstantsNotice::Hide;
}

}
