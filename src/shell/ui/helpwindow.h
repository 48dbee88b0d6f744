#pragma once

#include "core/helptopic.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

namespace shell {

// The program's help: a window of its own with the contents, an index and the topic pages.
class HelpWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // A topic without a page shows the contents.
    void showTopic(core::HelpTopic topic);
    void showIndex();
    // None before the first page is shown.
    std::optional<core::HelpTopic> currentTopic() const { return m_current; }

private slots:
    void topicChosen(QListWidgetItem* item);
    void linkClicked(const QUrl& link);
    void indexTyped(const QString& text);

private:
    QTabWidget* m_tabs;
    QListWidget* m_contents;
    QLineEdit* m_indexSearch;
    QListWidget* m_index;
    QTextBrowser* m_page;
    std::optional<core::HelpTopic> m_current;
};

// The help engine of the running program: opens the help window, and closes it when told to quit.
class ProgramHelp final : public platform::HelpEngine {
public:
    ~ProgramHelp() override;

    void showContents() override;
    void showIndex() override;
    void showContext(core::HelpTopic topic) override;
    void quit() override;

    // The open help window, or null.
    HelpWindow* window() const { return m_window; }

private:
    HelpWindow* openWindow();

    QPointer<HelpWindow> m_window;
};

// F1 anywhere in the program: the help of the focused control or its window, or the contents where none is set.
// Lives as long as its parent.
class HelpKey final : public QObject {
    Q_OBJECT
public:
    explicit HelpKey(QObject* parent);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A help context on a menu item, for F1 while the item is highlighted.
void setActionHelpContext(QAction* action, core::HelpTopic topic);

}
