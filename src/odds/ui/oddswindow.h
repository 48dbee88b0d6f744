#pragma once

#include "core/gametable.h"
#include "platform/ui/childwindow.h"

#include <QFont>
#include <QStringList>

#include <vector>

class QLabel;

namespace odds {

struct OddsSheet;

// frmPick3odds, frmPick4Odds, frmPowerOdds, frmPick5Odds, frmPick6Odds and frmKenoOdds: the odds of the current
// game (for Keno, of its current number of spots) as fixed lines written from the top left, one label a line so
// that a screen reader reads each line as it is shown. The window goes as soon as the user turns to any other
// window.
class OddsWindow final : public platform::ChildWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OddsWindow)
public:
    explicit OddsWindow(core::Family family);

    // The lines as shown, top to bottom.
    QStringList lines() const;

protected:
    void loaded() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const OddsSheet* sheet() const;
    void write(const OddsSheet& sheet);
    QFont fittedFont(const OddsSheet& sheet) const;
    bool isOtherWindow(const QWidget* focused) const;
    void Form_LostFocus();

    core::Family m_family;
    std::vector<QLabel*> m_lines;
    bool m_leaving = false;
};

}
