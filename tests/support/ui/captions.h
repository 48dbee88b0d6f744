#pragma once

#include <QWidget>

namespace testing_support {

// The caption of a panel, push button, check box or option button shows whole as painted: its ink keeps clear of
// the control's edges, three pixels at least (past the frame or bevel), and its letters stand apart.
void expectCaptionWhole(QWidget* control);

}
