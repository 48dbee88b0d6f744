#pragma once

class QDialog;
class QWidget;

// How the program's modal windows hold the rest of it while they are open.
namespace platform {

// True while a modal window is open that `target` is not part of. Input that still reaches such a control got
// past the modal window (assistive technology acts on any control it can see) and is refused: acting on it
// could close the very window the modal one belongs to.
bool blockedByModal(const QWidget* target);

// Runs a dialog made on the heap as a modal window and deletes it once it ends. Should its parent close while it
// is open, the dialog goes with its parent and the result is Rejected; a caller that may have gone with it
// guards itself with a QPointer before touching its members again.
int execOwned(QDialog* dialog);

}
