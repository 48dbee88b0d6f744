#include <QCoreApplication>

#include <gtest/gtest.h>

// Computing code needs an application object for Qt's text and file classes, but no windowing system.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
