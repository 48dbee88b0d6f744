#pragma once

#include "core/gametable.h"
#include "tracker/trackerfile.h"

#include <QObject>
#include <QString>

namespace tracker {

// What the tracker's windows tell one another, so that none has to know another's class: the statistics window
// announces its opening and closing, the driver a list reloaded from its file, and the tracker window of the
// family follows.
class TrackerEvents final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerEvents)
public:
    static TrackerEvents& instance();

signals:
    void statsWindowChanged(core::Family family);
    // The family's entry list now holds its file anew, as `read` found it.
    void entriesReloaded(core::Family family, const tracker::TrackerRead& read);

private:
    TrackerEvents() = default;
};

}
