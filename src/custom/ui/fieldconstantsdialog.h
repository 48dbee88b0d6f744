#pragma once

#include "custom/ui/customconstantsdialog.h"

namespace custom {

// frmCustom2Constant and frmCustom3Constant: one entry box of ten fields of two or three digits and the extra
// number's box, for upper limits of 10 to 99 and of 100 and more.
class FieldConstantsDialog final : public CustomConstantsDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldConstantsDialog)
public:
    // `kind` is the two- or the three-digit class.
    explicit FieldConstantsDialog(ConstantClass kind, QWidget* parent = nullptr);
};

}
