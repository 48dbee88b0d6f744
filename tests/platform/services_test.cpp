#include "platform/services.h"
#include "support/apptest.h"

#include <gtest/gtest.h>

#include <optional>

using platform::MsgAnswer;
using platform::msgBox;
using platform::MsgStyle;
using platform::NoticeHold;

namespace {

class Notices : public testing_support::AppTest {
protected:
    QStringList shown() const
    {
        QStringList prompts;
        for (const testing_support::ShownMessage& box : fakes.messages->shown)
            prompts << box.prompt + QLatin1Char('/') + box.title;
        return prompts;
    }
};

// Notices wait for the hold in the order they came, answered OK at once; a question is asked and answered while
// they wait, so it comes up first.
TEST_F(Notices, WaitInOrderWhileQuestionsGoStraightThrough)
{
    NoticeHold hold;
    EXPECT_EQ(msgBox(QStringLiteral("first"), MsgStyle::Exclamation), MsgAnswer::Ok);
    fakes.messages->answer(MsgAnswer::Yes);
    EXPECT_EQ(
        msgBox(QStringLiteral("asked"), MsgStyle::YesNoQuestion, QStringLiteral("Just Checking")), MsgAnswer::Yes);
    EXPECT_EQ(msgBox(QStringLiteral("asked too"), MsgStyle::YesNoExclamation), MsgAnswer::No);
    msgBox(QStringLiteral("second"), MsgStyle::Information, QStringLiteral("Copy Made"));
    msgBox(QStringLiteral("third"));
    EXPECT_EQ(
        shown(), (QStringList { QStringLiteral("asked/Just Checking"), QStringLiteral("asked too/Tarvix Plenar!") }));

    hold.release();
    EXPECT_EQ(shown(),
        (QStringList { QStringLiteral("asked/Just Checking"), QStringLiteral("asked too/Tarvix Plenar!"),
            QStringLiteral("first/Tarvix Plenar!"), QStringLiteral("second/Copy Made"),
            QStringLiteral("third/Tarvix Plenar!") }));
    ASSERT_EQ(fakes.messages->shown.size(), 5u);
    EXPECT_EQ(fakes.messages->shown[2].style, MsgStyle::Exclamation);
    EXPECT_EQ(fakes.messages->shown[3].style, MsgStyle::Information);
    EXPECT_EQ(fakes.messages->shown[4].style, MsgStyle::Plain);

    msgBox(QStringLiteral("after"));
    EXPECT_EQ(shown().size(), 6);
}

// Held notices show when the last hold goes, whichever goes last and however it goes; a second release of one
// hold does not end another's.
TEST_F(Notices, ShowOnlyOnceNoHoldIsLeft)
{
    std::optional<NoticeHold> outer(std::in_place);
    {
        NoticeHold inner;
        msgBox(QStringLiteral("held"));
        inner.release();
        inner.release();
        EXPECT_TRUE(shown().isEmpty());
    }
    EXPECT_TRUE(shown().isEmpty()) << "the outer hold still holds";
    outer.reset();
    EXPECT_EQ(shown(), QStringList { QStringLiteral("held/Tarvix Plenar!") });
}

// A reset of the services drops the notices held and every hold: one made before it releases nothing after.
TEST_F(Notices, ResetDropsWhatIsHeld)
{
    std::optional<NoticeHold> before(std::in_place);
    msgBox(QStringLiteral("dropped"));
    fakes = testing_support::resetComputingState();
    msgBox(QStringLiteral("not held"));
    NoticeHold after;
    msgBox(QStringLiteral("held"));
    before.reset();
    EXPECT_EQ(shown(), QStringList { QStringLiteral("not held/Tarvix Plenar!") });
    after.release();
    EXPECT_EQ(
        shown(), (QStringList { QStringLiteral("not held/Tarvix Plenar!"), QStringLiteral("held/Tarvix Plenar!") }));
}

}
