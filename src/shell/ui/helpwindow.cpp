#include "shell/ui/helpwindow.h"

#include "shell/helptopics.h"

#include "platform/ui/hints.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace shell {

namespace {

    const char* const kActionContext = "tarvixHelpContext";

    QString topicPage(const HelpTopic& topic)
    {
        return QStringLiteral("<h2>%1</h2>%2").arg(QString::fromUtf8(topic.title), QString::fromUtf8(topic.body));
    }

    struct IndexEntry {
        QString word;
        int context;
    };

    std::vector<IndexEntry> indexEntries()
    {
        std::vector<IndexEntry> entries;
        for (const HelpTopic& topic : helpTopics()) {
            const QStringList words = QString::fromUtf8(topic.keywords).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& word : words)
                entries.push_back({ word.trimmed(), topic.context });
        }
        std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
            return QString::compare(a.word, b.word, Qt::CaseInsensitive) < 0;
        });
        return entries;
    }

}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_tabs(new QTabWidget)
    , m_contents(new QListWidget)
    , m_indexSearch(new QLineEdit)
    , m_index(new QListWidget)
    , m_page(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tarvix Plenar! Help"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_contents->setObjectName(QStringLiteral("helpContents"));
    for (const HelpTopic& topic : helpTopics()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(topic.title), m_contents);
        item->setData(Qt::UserRole, topic.context);
    }
    connect(m_contents, &QListWidget::itemClicked, this, &HelpWindow::topicChosen);
    connect(m_contents, &QListWidget::itemActivated, this, &HelpWindow::topicChosen);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_indexSearch->setObjectName(QStringLiteral("helpIndexSearch"));
    m_indexSearch->setPlaceholderText(QStringLiteral("Type the first letters of a word"));
    m_index->setObjectName(QStringLiteral("helpIndex"));
    for (const IndexEntry& entry : indexEntries()) {
        auto* item = new QListWidgetItem(entry.word, m_index);
        item->setData(Qt::UserRole, entry.context);
    }
    indexLayout->addWidget(m_indexSearch);
    indexLayout->addWidget(m_index);
    connect(m_indexSearch, &QLineEdit::textEdited, this, &HelpWindow::indexTyped);
    connect(m_indexSearch, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = m_index->currentItem())
            topicChosen(item);
    });
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::topicChosen);
    connect(m_index, &QListWidget::itemClicked, this, &HelpWindow::topicChosen);

    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->addTab(m_contents, QStringLiteral("Contents"));
    m_tabs->addTab(indexPage, QStringLiteral("Index"));

    m_page->setObjectName(QStringLiteral("helpPage"));
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 200, 440 });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(680, 480);
}

void HelpWindow::showTopic(int context)
{
    const HelpTopic* topic = helpTopic(context);
    if (!topic)
        topic = helpTopic(kContentsTopic);
    m_current = topic->context;
    m_page->setHtml(topicPage(*topic));
    for (int row = 0; row < m_contents->count(); ++row) {
        if (m_contents->item(row)->data(Qt::UserRole).toInt() == m_current)
            m_contents->setCurrentRow(row);
    }
    m_tabs->setCurrentWidget(m_contents);
}

void HelpWindow::showIndex()
{
    if (m_current == 0)
        showTopic(kContentsTopic);
    m_tabs->setCurrentIndex(1);
    m_indexSearch->setFocus();
    m_indexSearch->selectAll();
}

void HelpWindow::topicChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    const int context = item->data(Qt::UserRole).toInt();
    m_current = context;
    if (const HelpTopic* topic = helpTopic(context))
        m_page->setHtml(topicPage(*topic));
}

void HelpWindow::linkClicked(const QUrl& link)
{
    if (link.scheme() == QLatin1String("topic"))
        showTopic(link.path().toInt());
}

void HelpWindow::indexTyped(const QString& text)
{
    // The first entry that starts with what is typed so far.
    for (int row = 0; row < m_index->count(); ++row) {
        if (m_index->item(row)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
            m_index->setCurrentRow(row);
            m_index->scrollToItem(m_index->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

ProgramHelp::~ProgramHelp()
{
    // Windows outlive nothing but the application; past its end there is nothing left to close.
    if (QCoreApplication::instance())
        delete m_window;
}

HelpWindow* ProgramHelp::openWindow()
{
    // A modal window blocks every window but its own children; help asked for from one must stay usable.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == m_window)
        modal = nullptr;
    if (!m_window)
        m_window = new HelpWindow(modal);
    else if (modal && m_window->parentWidget() != modal)
        m_window->setParent(modal, Qt::Window);
    return m_window;
}

void ProgramHelp::showContents() { showContext(kContentsTopic); }

void ProgramHelp::showIndex()
{
    HelpWindow* window = openWindow();
    window->show();
    window->raise();
    window->activateWindow();
    window->showIndex();
}

void ProgramHelp::showContext(int context)
{
    HelpWindow* window = openWindow();
    window->showTopic(context);
    window->show();
    window->raise();
    window->activateWindow();
}

void ProgramHelp::quit() { delete m_window; }

HelpKey::HelpKey(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // A key goes first to the control that has the focus, or to the open menu.
    auto* target = static_cast<QWidget*>(watched);
    // Inside the help window F1 has nothing more to show.
    if (qobject_cast<HelpWindow*>(target->window()))
        return false;
    int context = 0;
    if (const auto* menu = qobject_cast<QMenu*>(target)) {
        if (const QAction* action = menu->activeAction())
            context = action->property(kActionContext).toInt();
    } else {
        context = platform::helpContextOf(target);
    }
    if (context > 0)
        platform::services().help->showContext(context);
    else
        platform::services().help->showContents();
    return true;
}

void setActionHelpContext(QAction* action, int context) { action->setProperty(kActionContext, context); }

}
