/*
 * Builds the fixed About dialog: a window without a caption, sized in twips, with panels, a
 * picture and an OK button placed by twip coordinates. F1 is tied to the About help topic, and OK
 * closes the dialog.
 */
#include "shell/ui/aboutwindow.h"

#include "shell/ui/windowparts.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

using core::HelpTopic;
using platform::windowFont;

namespace shell {

namespace {

    const QString kAboutNotice = QStringLiteral("Picks, tracks and wheels the numbers of your lottery games.");

}

AboutWindow::AboutWindow(QWidget* parent)
    : DialogWindow(QStringLiteral("frmAbout"), Border::DialogNoCaption, parent)
{
    setSizeTwips(3630, 4575);
    platform::setHelpContext(this, HelpTopic::About);

    const QFont panels = windowFont(9.75, true);
    panel(this, QStringLiteral("Panel3D1"), QStringLiteral("Tarvix Plenar!"), 960, 120, 1725, 255, panels);
    picture(this, QStringLiteral("Picture1"), 1560, 390, 540);
    panel(this, QStringLiteral("SSPanel1"), QStringLiteral("Lottery Tracking System"), 360, 960, 2895, 255, panels);
    auto* notice = panel(this, QStringLiteral("pnlAboutinstr"),
        kAboutNotice + QStringLiteral("\n\nPress F1 for more information."), 60, 1860, 3495, 1155, panels);
    // Word wrap lets the notice and its two-line F1 hint break inside the 3495-twip width of the
    // panel instead of being cut off.
    notice->setWordWrap(true);

    auto* ok
        = button(this, QStringLiteral("cmdAboutOK"), QStringLiteral("OK"), 1200, 4020, 1215, 435, windowFont(8.25));
    connect(ok, &QPushButton::clicked, this, &AboutWindow::cmdAboutOK_Click);
    // Puts keyboard focus on OK so the user can dismiss the dialog straight away from the
    // keyboard.
    ok->setFocus();

    centreOnScreen();
}

void AboutWindow::cmdAboutOK_Click() { close(); }

}
