/*
 * Lays out the two-digit and three-digit constants dialogs from one of two fixed tables, chosen by
 * constant class. The constructor gives the table's window name to the base class, then hands it
 * the boxes, panels and buttons in tab order: entry box, extra box, the two label panels, the
 * buttons. Last comes the overall size. The base class fills the boxes from the stored constants
 * in the order they are added, and handles OK and cancel.
 */
#include "custom/ui/fieldconstantsdialog.h"

namespace custom {

namespace {

    // A twip rectangle: left, top, width, height.
    struct Place {
        double left, top, width, height;
    };

    // Everything that differs between the two dialogs: window name and size, both boxes' names,
    // masks and places, the two label panels, and the button names with Cancel's left edge.
    struct FieldDialogLayout {
        const char* window;
        double width, height;
        const char* entryName;
        const char* entryMask;
        Place entry;
        const char* extraName;
        const char* extraMask;
        Place extra;
        Place extraPanel;
        const char* leadingZeros;
        Place leadingZerosPanel;
        const char* okName;
        const char* cancelName;
        double cancelLeft;
    };

    // ThreeDigit gets the three-digit table, and every other class gets the two-digit one. Both
    // tables are function-local statics, so the returned reference stays valid for the life of the
    // program.
    const FieldDialogLayout& layoutOf(ConstantClass kind)
    {
        // clang-format off
        static const FieldDialogLayout twoDigit {
            .window = "frmCustom2Constant", .width = 3015, .height = 2175,
            .entryName = "mskCustom2Constant", .entryMask = "##-##-##-##-##-##-##-##-##-##",
            .entry = { 120, 180, 2775, 375 },
            .extraName = "mskCustom2ExtraConstant", .extraMask = "##", .extra = { 1320, 600, 375, 375 },
            .extraPanel = { 1140, 1020, 735, 195 },
            .leadingZeros = "Include a \"0\" in front of single digits",
            .leadingZerosPanel = { 60, 1260, 2895, 255 },
            .okName = "cmdCustom2ConstantOK", .cancelName = "cmdCustom2ConstantCancel", .cancelLeft = 1740,
        };
        static const FieldDialogLayout threeDigit {
            .window = "frmCustom3Constant", .width = 4050, .height = 2190,
            .entryName = "mskCustom3Constant", .entryMask = "###-###-###-###-###-###-###-###-###-###",
            .entry = { 100, 180, 3855, 375 },
            .extraName = "mskCustom3ExtraConstant", .extraMask = "###", .extra = { 1800, 600, 435, 375 },
            .extraPanel = { 1620, 1020, 795, 195 },
            .leadingZeros = "Include a \"0\"  or \"00\" in front of double/single digits",
            .leadingZerosPanel = { 60, 1260, 3915, 255 },
            .okName = "cmdCustom3ConstantOK", .cancelName = "cmdCustom3ConstantCancel", .cancelLeft = 2760,
        };
        // clang-format on
        return kind == ConstantClass::ThreeDigit ? threeDigit : twoDigit;
    }

}

FieldConstantsDialog::FieldConstantsDialog(ConstantClass kind, QWidget* parent)
    : CustomConstantsDialog(QString::fromLatin1(layoutOf(kind).window), kind, parent)
{
    // The same static table whose window name was passed to the base class above.
    const FieldDialogLayout& l = layoutOf(kind);
    // The entry box is added first, so it takes the first stored constants and is the one finish
    // puts the focus in. The extra box comes second.
    addBox(l.entryName, l.entryMask, l.entry.left, l.entry.top, l.entry.width, l.entry.height);
    addBox(l.extraName, l.extraMask, l.extra.left, l.extra.top, l.extra.width, l.extra.height);
    addPanel("Panel3D1", "Extra", l.extraPanel.left, l.extraPanel.top, l.extraPanel.width, l.extraPanel.height);
    addPanel("Panel3D2", l.leadingZeros, l.leadingZerosPanel.left, l.leadingZerosPanel.top, l.leadingZerosPanel.width,
        l.leadingZerosPanel.height);
    // Added after the boxes, so the buttons follow them in the tab order.
    addButtons(l.okName, l.cancelName, l.cancelLeft);
    finish(l.width, l.height);
}

}
