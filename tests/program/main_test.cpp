#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program as it is built, started where there is no display: a session without X or Wayland, Qt left to
// pick its default platform.
TEST(ProgramStart, WithoutADisplaySaysInOneLineWhatItNeedsAndEnds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    // Were it to start after all, it would keep its files and settings here, not among the user's.
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path() + QStringLiteral("/.config"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(TARVIX_PROGRAM), {});

    // A program that waits on something instead is ended at the deadline, and the test fails.
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(program.readAllStandardError(),
        QByteArray("Tarvix Plenar! needs a graphical display: start it in an X or Wayland session, or start Xvfb and "
                   "set DISPLAY to its display (for example Xvfb :1 & export DISPLAY=:1).\n"));
}

}
