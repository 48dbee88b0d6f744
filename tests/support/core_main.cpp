#include "support/systemfiles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Computing code needs an application object for Qt's text and file classes, but no windowing system.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const auto* systemFiles = testing_support::installSystemFilesCheck();
    const int result = RUN_ALL_TESTS();
    return result != 0 || systemFiles->changed() ? 1 : 0;
}
