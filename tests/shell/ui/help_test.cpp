/*
 * Tests the context-numbered help topic table and the help window driven through ProgramHelp. Each
 * context number a window can carry must resolve to a topic, and each topic:N link in a topic body
 * must resolve as well. The window opened through ProgramHelp must switch topics, select the index
 * tab, find an index entry from typed letters and close on quit. Help asked for while a modal
 * dialog runs must open with that dialog as its parent.
 */
#include "shell/helptopics.h"
#include "shell/ui/helpwindow.h"
#include "support/ui/widgettest.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using testing_support::WidgetTest;

class Help : public WidgetTest { };

TEST(HelpTopics, EveryHelpContextOfTheProgramHasItsTopicAndEveryLinkLeadsSomewhere)
{
    // The numbers the windows carry.
    for (const int context : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21 })
        EXPECT_NE(shell::helpTopic(context), nullptr) << context;
    // Context 14 must have no topic at all, while 19 is only left out of the loop above.
    EXPECT_EQ(shell::helpTopic(14), nullptr);

    // Links take the form topic:N, and each captured N is looked up the same way as a context
    // number, so a link to 14 or to an unknown number fails the test.
    const QRegularExpression link(QStringLiteral("topic:(\\d+)"));
    for (const shell::HelpTopic& topic : shell::helpTopics()) {
        auto links = link.globalMatch(QString::fromUtf8(topic.body));
        while (links.hasNext()) {
            const int target = links.next().captured(1).toInt();
            EXPECT_NE(shell::helpTopic(target), nullptr) << topic.title << " links to " << target;
        }
    }
}

TEST(HelpTopics, TheDisclaimersQuestionSixIsThere)
{
    const shell::HelpTopic* questions = shell::helpTopic(21);
    ASSERT_NE(questions, nullptr);
    const QString body = QString::fromUtf8(questions->body);
    const qsizetype six = body.indexOf(QStringLiteral("<b>6. "));
    ASSERT_GE(six, 0);
    // indexOf starting at six returns -1 when the word is absent, so > 0 checks both that the
    // answer exists and that it comes after the question's heading.
    EXPECT_TRUE(body.indexOf(QStringLiteral("guarantee"), six) > 0 || body.indexOf(QStringLiteral("promise"), six) > 0);
    EXPECT_LT(body.indexOf(QStringLiteral("<b>5. ")), six);
}

TEST_F(Help, OpensTopicsTheIndexAndQuits)
{
    shell::ProgramHelp help;
    help.showContext(12);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.window()->currentTopic(), 12);

    // No topic has the number 999, so the window falls back to the contents topic instead of
    // keeping 12.
    help.showContext(999);
    EXPECT_EQ(help.window()->currentTopic(), shell::kContentsTopic);

    help.showIndex();
    auto* tabs = help.window()->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Typing the start of a word finds its entry.
    auto* search = help.window()->findChild<QLineEdit*>(QStringLiteral("helpIndexSearch"));
    QTest::keyClicks(search, QStringLiteral("luck"));
    auto* index = help.window()->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    ASSERT_NE(index->currentItem(), nullptr);
    EXPECT_TRUE(index->currentItem()->text().startsWith(QStringLiteral("lucky"), Qt::CaseInsensitive));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(help.window()->currentTopic(), 6);

    help.showContents();
    EXPECT_EQ(help.window()->currentTopic(), shell::kContentsTopic);
    help.quit();
    EXPECT_EQ(help.window(), nullptr);
}

TEST_F(Help, HelpAskedForFromAModalWindowCanBeUsed)
{
    shell::ProgramHelp help;
    QDialog dialog;
    QWidget* parentWhileOpen = nullptr;
    // A zero-delay timer fires only once exec has started the dialog's modal loop, so showContext
    // runs while the dialog is modal; accept then ends that loop so exec returns.
    QTimer::singleShot(0, &dialog, [&] {
        help.showContext(21);
        parentWhileOpen = help.window()->parentWidget();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(parentWhileOpen, &dialog);
}

}
