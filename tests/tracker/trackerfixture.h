#pragma once

#include "shell/appstate.h"
#include "support/fakes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>

namespace tracker_testing {

// Every test works in a folder of its own, which is the current folder while it runs: the tracker files are
// named without one.
class InTempFolder : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override
    {
        AppTest::TearDown();
        QDir::setCurrent(m_previous);
    }

    static QByteArray fileBytes(const char* name)
    {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

inline EntryList entries(std::initializer_list<const char*> texts)
{
    EntryList list;
    std::size_t k = 0;
    for (const char* t : texts)
        list[k++] = t;
    return list;
}

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}
