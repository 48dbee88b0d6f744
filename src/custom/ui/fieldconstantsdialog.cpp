#include "custom/ui/fieldconstantsdialog.h"

namespace custom {

namespace {

    struct Place {
        double left, top, width, height;
    };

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

    const FieldDialogLayout& layoutOf(ConstantClass kind)
    {
        // clang-format off
        static const FieldDialogLayout twoDigit {
            "frmCustom2Constant", 3015, 2175,
            "mskCustom2Constant", "##-##-##-##-##-##-##-##-##-##", { 120, 180, 2775, 375 },
            "mskCustom2ExtraConstant", "##", { 1320, 600, 375, 375 }, { 1140, 1020, 735, 195 },
            "Include a \"0\" in front of single digits", { 60, 1260, 2895, 255 },
            "cmdCustom2ConstantOK", "cmdCustom2ConstantCancel", 1740,
        };
        static const FieldDialogLayout threeDigit {
            "frmCustom3Constant", 4050, 2190,
            "mskCustom3Constant", "###-###-###-###-###-###-###-###-###-###", { 100, 180, 3855, 375 },
            "mskCustom3ExtraConstant", "###", { 1800, 600, 435, 375 }, { 1620, 1020, 795, 195 },
            "Include a \"0\"  or \"00\" in front of double/single digits", { 60, 1260, 3915, 255 },
            "cmdCustom3ConstantOK", "cmdCustom3ConstantCancel", 2760,
        };
        // clang-format on
        return kind == ConstantClass::ThreeDigit ? threeDigit : twoDigit;
    }

}

FieldConstantsDialog::FieldConstantsDialog(ConstantClass kind, QWidget* parent)
    : CustomConstantsDialog(QString::fromLatin1(layoutOf(kind).window), kind, parent)
{
    const FieldDialogLayout& l = layoutOf(kind);
    addBox(l.entryName, l.entryMask, l.entry.left, l.entry.top, l.entry.width, l.entry.height);
    addBox(l.extraName, l.extraMask, l.extra.left, l.extra.top, l.extra.width, l.extra.height);
    addPanel("Panel3D1", "Extra", l.extraPanel.left, l.extraPanel.top, l.extraPanel.width, l.extraPanel.height);
    addPanel("Panel3D2", l.leadingZeros, l.leadingZerosPanel.left, l.leadingZerosPanel.top, l.leadingZerosPanel.width,
        l.leadingZerosPanel.height);
    addButtons(l.okName, l.cancelName, l.cancelLeft);
    finish(l.width, l.height);
}

}
