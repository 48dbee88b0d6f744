#include "custom/ui/onedigitconstantsdialog.h"

namespace custom {

OneDigitConstantsDialog::OneDigitConstantsDialog(QWidget* parent)
    : CustomConstantsDialog(QStringLiteral("frmCustom1Constant"), ConstantClass::OneDigit, parent)
{
    addPanel("Panel3D1", "Place the number(s) in the order you want", 60, 60, 3675, 195);
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = QStringLiteral("mskCustom1Constant(%1)").arg(i).toLatin1();
        addBox(name.constData(), "#", 120 + 360 * i, 300, 255, 375);
    }
    addPanel("Panel3D2", "  1      2      3      4      5      6      7      8      9     10", 120, 720, 3555, 195);
    // Only the ten position boxes take Enter as "OK": the extra box, last to be filled, waits for the button.
    addBox("mskCustom1ExtraConstant", "#", 1740, 960, 270, 375, false);
    addPanel("Panel3D3", "Extra", 1500, 1380, 735, 195);
    addButtons("cmdCustom1ConstantOK", "cmdCustom1ConstantCancel", 2460);
    finish(3735, 2175);
}

}
