/*
 * Checks the enum-keyed HelpPage table and the help window driven through ProgramHelp. Every topic
 * from 1 to 21 except 14 and 19 must have a page whose topic matches its key, and each page's link
 * name must map back to that same page. Bodies may link only with href="topic:name", and each name
 * must resolve. The widget tests cover switching topics, index search and anchor clicks, the
 * index's labels, the parent chosen under a modal dialog, and where the window opens inside the
 * MDI workspace.
 */
#include "shell/helptopics.h"
#include "shell/ui/helpwindow.h"

#include "platform/ui/childwindow.h"
#include "support/ui/widgettest.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

using core::HelpTopic;

namespace {

using testing_support::WidgetTest;

class Help : public WidgetTest { };

TEST(HelpTopics, EveryHelpContextOfTheProgramHasItsTopicAndEveryLinkLeadsSomewhere)
{
    // Every number a window may carry, and none between them.
    for (int context = 1; context <= 21; ++context) {
        // 14 and 19 are the only numbers in 1..21 without a page, which is why helpPages must hold
        // exactly 19 entries below.
        const bool unused = context == 14 || context == 19;
        const shell::HelpPage* page = shell::helpPage(static_cast<HelpTopic>(context));
        EXPECT_EQ(page == nullptr, unused) << context;
        if (page) {
            EXPECT_EQ(static_cast<int>(page->topic), context);
        }
    }
    EXPECT_EQ(shell::helpPages().size(), 19U);

    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const shell::HelpPage& page : shell::helpPages()) {
        // Each page's link name must lead back to the very same page object, so two pages sharing
        // one link name fail here.
        EXPECT_EQ(shell::linkedPage(page.link), &page) << page.title;
        auto links = link.globalMatch(QString::fromUtf8(page.body));
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            // Every href must use the topic: scheme, and the ASSERT stops at the first one that
            // does not; mid(6) then drops the six characters of "topic:" to leave the link name.
            ASSERT_TRUE(target.startsWith(QStringLiteral("topic:")))
                << page.title << " links to " << target.toStdString();
            EXPECT_NE(shell::linkedPage(target.mid(6).toStdString()), nullptr)
                << page.title << " links to " << target.toStdString();
        }
    }
}

TEST(HelpTopics, TheDisclaimersQuestionSixIsThere)
{
    const shell::HelpPage* questions = shell::helpPage(HelpTopic::QuestionsAndAnswers);
    ASSERT_NE(questions, nullptr);
    const QString body = QString::fromUtf8(questions->body);
    const qsizetype six = body.indexOf(QStringLiteral("<b>6. "));
    ASSERT_GE(six, 0);
    EXPECT_TRUE(body.indexOf(QStringLiteral("guarantee"), six) > 0 || body.indexOf(QStringLiteral("promise"), six) > 0);
    EXPECT_LT(body.indexOf(QStringLiteral("<b>5. ")), six);
}

TEST_F(Help, OpensTopicsTheIndexAndQuits)
{
    shell::ProgramHelp help;
    help.showContext(HelpTopic::ChoosingAGame);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.window()->currentTopic(), HelpTopic::ChoosingAGame);

    // A number no topic has shows the contents.
    help.showContext(static_cast<HelpTopic>(999));
    EXPECT_EQ(help.window()->currentTopic(), HelpTopic::Contents);

    help.showIndex();
    auto* tabs = help.window()->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
    // Tab 1 is the index tab, and showIndex must select it.
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Typing the start of a word finds its entry.
    auto* search = help.window()->findChild<QLineEdit*>(QStringLiteral("helpIndexSearch"));
    // keyClicks types the four letters one by one, and afterwards the current entry must start
    // with "lucky", case ignored; Return then opens that entry's page.
    QTest::keyClicks(search, QStringLiteral("luck"));
    auto* index = help.window()->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    ASSERT_NE(index->currentItem(), nullptr);
    EXPECT_TRUE(index->currentItem()->text().startsWith(QStringLiteral("lucky"), Qt::CaseInsensitive));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(help.window()->currentTopic(), HelpTopic::LuckyNumber);

    help.showContents();
    EXPECT_EQ(help.window()->currentTopic(), HelpTopic::Contents);
    // The pages link to each other by name.
    auto* page = help.window()->findChild<QTextBrowser*>(QStringLiteral("helpPage"));
    // anchorClicked is emitted directly, as a link click emits it, and the part after topic: is a
    // page's link name rather than its number.
    emit page->anchorClicked(QUrl(QStringLiteral("topic:lucky-number")));
    EXPECT_EQ(help.window()->currentTopic(), HelpTopic::LuckyNumber);
    help.quit();
    EXPECT_EQ(help.window(), nullptr);
}

TEST_F(Help, HelpAskedForFromAModalWindowCanBeUsed)
{
    shell::ProgramHelp help;
    QDialog dialog;
    QWidget* parentWhileOpen = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        help.showContext(HelpTopic::QuestionsAndAnswers);
        parentWhileOpen = help.window()->parentWidget();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(parentWhileOpen, &dialog);
}

TEST_F(Help, IndexListsEachEntryOnceAndSaysWhereItLeads)
{
    shell::ProgramHelp help;
    help.showIndex();
    auto* index = help.window()->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    ASSERT_NE(index, nullptr);
    QStringList labels;
    for (int row = 0; row < index->count(); ++row) {
        const QListWidgetItem* item = index->item(row);
        // Each item keeps its page's topic number under Qt::UserRole, so the label can be checked
        // against the title of the page it really opens.
        const shell::HelpPage* page = shell::helpPage(static_cast<HelpTopic>(item->data(Qt::UserRole).toInt()));
        ASSERT_NE(page, nullptr) << item->text().toStdString();
        // The label ends with the title of the page it opens.
        EXPECT_TRUE(item->text().endsWith(QString::fromUtf8(page->title))) << item->text().toStdString();
        // Duplicates are judged case-insensitively, so two labels differing only in case would
        // fail.
        EXPECT_FALSE(labels.contains(item->text(), Qt::CaseInsensitive)) << item->text().toStdString();
        labels << item->text();
    }
    // Words that several pages share, one line for each of their pages.
    for (const char* label : { "generator: Pick 3 and Pick 4 generator", "generator: Pick 5 and Pick 6 generator",
             "generator: PowerBall generator", "generator: Keno generator", "generator: The Custom generator",
             "Custom: Setting up a Custom game", "Custom: The Custom generator", "Statistics", "Constants" })
        EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;
    // A word that several pages share never stands alone; instead each of its pages gets a "word:
    // title" line, as in the list above.
    EXPECT_FALSE(labels.contains(QStringLiteral("generator")));
}

TEST_F(Help, OpensBesideTheWorkClearOfTheMenuAndToolbar)
{
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("Games"));
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.setGeometry(0, 0, 1024, 768);
    main.show();
    // The help window's placement is checked against this registered area, which is cleared again
    // at the end because main owns the area and is destroyed when the test returns.
    platform::ChildWindow::setMdiArea(area);

    shell::ProgramHelp help;
    help.showContents();
    const QRect window = help.window()->frameGeometry();
    // The workspace's rectangle is built in global coordinates so it can be compared with the
    // frame geometry, which must lie wholly inside it.
    const QRect client(area->mapToGlobal(QPoint(0, 0)), area->size());
    EXPECT_TRUE(client.contains(window)) << window.x() << "," << window.y();
    // A left edge beyond the centre minus the window's width puts the window toward the right
    // half: with a centre at x 512 and a width of 300, left must exceed 212.
    EXPECT_GT(window.left(), client.center().x() - window.width()) << "towards the right, beside the work";
    for (QWidget* bar : { static_cast<QWidget*>(main.menuBar()), static_cast<QWidget*>(main.findChild<QToolBar*>()) })
        EXPECT_FALSE(window.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    platform::ChildWindow::setMdiArea(nullptr);
}

}
