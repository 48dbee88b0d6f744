#pragma once

#include "custom/ui/customconstantsdialog.h"

namespace custom {

// frmCustom1Constant: ten boxes of one digit, one per position, and the extra number's box, for upper limits
// below 10.
class OneDigitConstantsDialog final : public CustomConstantsDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OneDigitConstantsDialog)
public:
    explicit OneDigitConstantsDialog(QWidget* parent = nullptr);
};

}
