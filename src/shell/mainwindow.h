#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's one main window: every other window of a section opens inside it.
class MDIVaravoreziv final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIVaravoreziv)
public:
    explicit MDIVaravoreziv(QWidget* parent = nullptr);
    ~MDIVaravoreziv() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

private:
    QMdiArea* m_mdiArea;
};
