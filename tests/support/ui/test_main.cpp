#include "platform/ui/programstyle.h"
#include "support/systemfiles.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// LeakSanitizer cannot see a window that is never deleted: Qt's posted-event queue keeps a stale pointer to
// every object that ever received a posted event, and every widget does, so a lost widget still counts as
// reachable. Every test therefore has to leave no top-level widget behind once the deferred deletions ran;
// a window that is still alive then has no owner any more.
class WidgetLeakCheck final : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (alreadyReported(w))
                continue;
            m_reported.emplace_back(w);
            std::fprintf(stderr, "Widget leak: %s.%s left %s \"%s\" (\"%s\") alive\n", test.test_suite_name(),
                test.name(), w->metaObject()->className(), qPrintable(w->objectName()), qPrintable(w->windowTitle()));
        }
    }

    bool leaked() const { return !m_reported.empty(); }

private:
    bool alreadyReported(const QWidget* w) const
    {
        for (const QPointer<QWidget>& seen : m_reported) {
            if (seen == w)
                return true;
        }
        return false;
    }

    std::vector<QPointer<QWidget>> m_reported;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows are tested in the look they are shown in: the program's style and its default font.
    platform::installProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    auto* leakCheck = new WidgetLeakCheck; // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(leakCheck);
    const auto* systemFiles = testing_support::installSystemFilesCheck();
    const int result = RUN_ALL_TESTS();
    return result != 0 || leakCheck->leaked() || systemFiles->changed() ? 1 : 0;
}
