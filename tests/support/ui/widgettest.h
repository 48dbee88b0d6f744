#pragma once

#include "support/apptest.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class QMainWindow;
class QMdiArea;

namespace testing_support {

// Puts back to a fresh start everything the program keeps for the whole process: every window is closed and
// deleted, the window and dialog registrations, the Keno wheeler's spots hook, the section host, the hint sink
// and the windows' area are forgotten, and the computing state is reset as resetComputingState() does. Returns
// the fakes now in place.
Fakes resetProcessState();

// A test of windows: it starts, and leaves, with no window open, nothing registered and fakes in place.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest();
    ~WidgetTest() override;
    void SetUp() override;
    void TearDown() override;

    // Opens a main window of a known size (1024 x 768) whose area holds the child windows under test, and sends
    // the status line's hints to lastHint. It goes with the test.
    void openMainArea();

    Fakes fakes {};
    QString lastHint;
    std::unique_ptr<QMainWindow> m_main;
    QMdiArea* m_area = nullptr;
};

}
