/*
 * Runs the program's help. It has three parts: a window with Contents and Index lists beside a
 * page browser, the ProgramHelp object that keeps a single such window, and an application-wide F1
 * filter. Both lists keep each item's HelpTopic in its user data. Choosing an item, following a
 * topic link or asking ProgramHelp for a context all load that page's title and body as HTML.
 * ProgramHelp gives the window the open modal dialog as its parent, so help stays usable there. F1
 * finds the help context of the focused widget, or of the highlighted action in an open menu, and
 * opens that page or the contents.
 */
#include "shell/ui/helpwindow.h"

#include "shell/helptopics.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/hints.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

using core::HelpTopic;

namespace shell {

namespace {

    // Property name under which setActionHelpContext stores an action's topic; HelpKey reads it
    // back from a menu's active action.
    const char* const kActionContext = "tarvixHelpContext";

    QString pageHtml(const HelpPage& page)
    {
        // The page's title becomes a level-two heading above its body. Both are taken from UTF-8.
        return QStringLiteral("<h2>%1</h2>%2").arg(QString::fromUtf8(page.title), QString::fromUtf8(page.body));
    }

    struct IndexEntry {
        QString label;
        HelpTopic topic;
    };

    // One entry per word and page it leads to. A word that several pages share ("generator") would read the
    // same on each of its lines, so the entry names its page; a word that is its page's title needs no more.
    std::vector<IndexEntry> indexEntries()
    {
        // Entries are built page by page from each page's keywords, which are separated by
        // semicolons. Empty pieces are skipped, and each word is trimmed.
        std::vector<IndexEntry> entries;
        for (const HelpPage& page : helpPages()) {
            const QString title = QString::fromUtf8(page.title);
            const QStringList words = QString::fromUtf8(page.keywords).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& keyword : words) {
                const QString word = keyword.trimmed();
                // Example: the keyword "odds" on a page titled "Picking Numbers" gives "odds:
                // Picking Numbers". A keyword that matches its own page title in any case gives
                // just the title.
                const QString label = QString::compare(word, title, Qt::CaseInsensitive) == 0
                    ? title
                    : QStringLiteral("%1: %2").arg(word, title);
                // A label already listed, ignoring case, is not added again, so the first page in
                // helpPages order keeps it.
                const bool listed = std::any_of(entries.begin(), entries.end(),
                    [&](const IndexEntry& e) { return QString::compare(e.label, label, Qt::CaseInsensitive) == 0; });
                if (!listed)
                    entries.push_back({ label, page.topic });
            }
        }
        // Sorted alphabetically, ignoring case, so indexTyped can stop at the first entry that
        // matches.
        std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
            return QString::compare(a.label, b.label, Qt::CaseInsensitive) < 0;
        });
        return entries;
    }

    // Beside the program's work: at the right of the main window's client area, under its menu and toolbar,
    // which stay in reach. Without a main window, in the middle of the screen.
    void placeBesideWork(QWidget* help)
    {
        // Pixels kept clear between the help window and the edges of the client area.
        constexpr int kMargin = 8;
        const QMdiArea* area = platform::ChildWindow::mdiArea();
        // Without a visible MDI area the help window is centred on the primary screen. If there is
        // no screen it stays where it is.
        if (!area || !area->isVisible()) {
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect frame(QPoint(), help->size());
                frame.moveCenter(screen->availableGeometry().center());
                help->move(frame.topLeft());
            }
            return;
        }
        const QRect client(area->mapToGlobal(QPoint(0, 0)), area->size());
        // Room for the frame the window manager adds around it.
        const QSize room = client.size() - QSize(3 * kMargin, 6 * kMargin);
        help->resize(help->size().boundedTo(room));
        help->move(client.right() - kMargin - help->width(), client.top() + kMargin);
    }

    // The list items carry their topic's help context.
    void setItemTopic(QListWidgetItem* item, HelpTopic topic) { item->setData(Qt::UserRole, static_cast<int>(topic)); }
    HelpTopic itemTopic(const QListWidgetItem* item)
    {
        // Reads back the topic number that setItemTopic stored in the item's user data.
        return static_cast<HelpTopic>(item->data(Qt::UserRole).toInt());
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
    // Closing the window destroys it; the next request builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    m_contents->setObjectName(QStringLiteral("helpContents"));
    // Contents list pages in helpPages order, one item per page.
    for (const HelpPage& page : helpPages())
        setItemTopic(new QListWidgetItem(QString::fromUtf8(page.title), m_contents), page.topic);
    connect(m_contents, &QListWidget::itemClicked, this, &HelpWindow::topicChosen);
    connect(m_contents, &QListWidget::itemActivated, this, &HelpWindow::topicChosen);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_indexSearch->setObjectName(QStringLiteral("helpIndexSearch"));
    m_indexSearch->setPlaceholderText(QStringLiteral("Type the first letters of a word"));
    m_index->setObjectName(QStringLiteral("helpIndex"));
    for (const IndexEntry& entry : indexEntries())
        setItemTopic(new QListWidgetItem(entry.label, m_index), entry.topic);
    indexLayout->addWidget(m_indexSearch);
    indexLayout->addWidget(m_index);
    // textEdited fires only for the user's own typing, not for text set in code.
    connect(m_indexSearch, &QLineEdit::textEdited, this, &HelpWindow::indexTyped);
    // Return opens whatever entry the typing has highlighted. Nothing happens if no entry is
    // current.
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
    // The browser does not follow links itself. Each click goes to linkClicked, which handles only
    // topic links.
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    // Extra width goes to the page side when the window grows.
    splitter->setStretchFactor(1, 1);
    // Wide enough for the index entries, which name the page they open.
    splitter->setSizes({ 280, 380 });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(680, 480);
}

void HelpWindow::showTopic(HelpTopic topic)
{
    // An unknown topic falls back to the Contents page. This relies on the Contents page existing.
    const HelpPage* page = helpPage(topic);
    if (!page)
        page = helpPage(HelpTopic::Contents);
    m_current = page->topic;
    m_page->setHtml(pageHtml(*page));
    // The matching Contents row becomes current, and the Contents tab is brought to the front.
    for (int row = 0; row < m_contents->count(); ++row) {
        if (itemTopic(m_contents->item(row)) == m_current)
            m_contents->setCurrentRow(row);
    }
    m_tabs->setCurrentWidget(m_contents);
}

void HelpWindow::showIndex()
{
    // If no page is shown yet, the Contents page is loaded first so the browser is not empty.
    if (!m_current)
        showTopic(HelpTopic::Contents);
    m_tabs->setCurrentIndex(1);
    m_indexSearch->setFocus();
    // The search text is selected, so the next letters typed replace the last search.
    m_indexSearch->selectAll();
}

void HelpWindow::topicChosen(QListWidgetItem* item)
{
    if (!item)
        return;
    // Unlike showTopic, this leaves the list selection and the current tab as they are.
    m_current = itemTopic(item);
    if (const HelpPage* page = helpPage(*m_current))
        m_page->setHtml(pageHtml(*page));
}

void HelpWindow::linkClicked(const QUrl& link)
{
    // Only links with the topic scheme lead anywhere. A link whose path names no page opens
    // Contents.
    if (link.scheme() != QLatin1String("topic"))
        return;
    const HelpPage* page = linkedPage(link.path().toStdString());
    showTopic(page ? page->topic : HelpTopic::Contents);
}

void HelpWindow::indexTyped(const QString& text)
{
    // The first entry that starts with what is typed so far.
    for (int row = 0; row < m_index->count(); ++row) {
        // Example: typing "o" highlights the first entry that starts with o and scrolls it to the
        // top. Text that matches nothing leaves the highlight where it was. Empty text matches the
        // first entry.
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
    // If the help window is itself the active modal widget, it is not made its own parent.
    if (modal == m_window)
        modal = nullptr;
    if (!m_window) {
        // The first window is made a child of the open modal dialog, if there is one, and placed
        // beside the work.
        m_window = new HelpWindow(modal);
        placeBesideWork(m_window);
    } else if (modal && m_window->parentWidget() != modal)
        m_window->setParent(modal, Qt::Window);
    return m_window;
}

void ProgramHelp::showContents() { showContext(HelpTopic::Contents); }

void ProgramHelp::showIndex()
{
    HelpWindow* window = openWindow();
    // The window is shown before showIndex, so focus can go to the search field.
    window->show();
    window->raise();
    window->activateWindow();
    window->showIndex();
}

void ProgramHelp::showContext(HelpTopic topic)
{
    HelpWindow* window = openWindow();
    // The topic is loaded before the window shows, so it never appears with the previous page.
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

void ProgramHelp::quit() { delete m_window; }

HelpKey::HelpKey(QObject* parent)
    : QObject(parent)
{
    // The filter sits on the application, so it sees key presses meant for every object.
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    // Only F1 pressed with no modifier, on a widget, is handled. Every other event goes on as
    // usual.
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
    std::optional<HelpTopic> topic;
    // In an open menu, the highlighted action's stored topic is used. If there is no action or no
    // topic, Contents opens.
    if (const auto* menu = qobject_cast<QMenu*>(target)) {
        const QAction* action = menu->activeAction();
        if (const QVariant context = action ? action->property(kActionContext) : QVariant(); context.isValid())
            topic = static_cast<HelpTopic>(context.toInt());
    } else {
        // Any other widget gives its own help context, found by platform::helpContextOf.
        topic = platform::helpContextOf(target);
    }
    if (topic)
        platform::services().help->showContext(*topic);
    else
        platform::services().help->showContents();
    // F1 is consumed here, so the focused control never receives it.
    return true;
}

void setActionHelpContext(QAction* action, HelpTopic topic)
{
    // Stored as an int under kActionContext; HelpKey turns it back into a topic.
    action->setProperty(kActionContext, static_cast<int>(topic));
}

}
