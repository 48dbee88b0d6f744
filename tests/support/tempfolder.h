#pragma once

#include "core/appstate.h"
#include "support/apptest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>

namespace testing_support {

// Every test works in a folder of its own, which is the current folder while it runs: the tracker files are
// named without one. The base is the kind of test, of computing code or of windows.
template <typename Base> class InTempFolderOf : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override
    {
        Base::TearDown();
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

using InTempFolder = InTempFolderOf<testing_support::AppTest>;

inline core::EntryList entries(std::initializer_list<const char*> texts)
{
    core::EntryList list;
    std::size_t k = 0;
    for (const char* t : texts)
        list[k++] = t;
    return list;
}

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}
