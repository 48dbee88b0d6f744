#pragma once

class QWidget;

namespace custom {

// Whether the generator's "Custom Constants are on" notice shows once a constants dialog has closed.
enum class ConstantsNotice { Show, Hide };

// Opens modally the constants dialog of the current upper limit's class (below 10 the one-digit boxes, 10 to 99
// the two-digit fields, 100 and more the three-digit fields), owned by `owner` so that closing the owner takes
// the dialog with it. Show after a successful "OK", Hide after "Off/Cancel".
ConstantsNotice runConstantsDialog(QWidget* owner);

}
