/*
 * Checks the INI reader and writer in platform/settingsfile against Qt's QSettings on the same
 * bytes. The fixture writes each text to a new numbered file in a temporary directory and asks
 * QSettings for one key. The first test requires iniValue to agree with Qt across comments,
 * quoting, escapes, line continuations, repeated keys and sections, case, percent-encoding, line
 * endings and malformed headers. The second pins down exactly what withIniValue changes. The third
 * requires every written value to read back the same through both readers.
 */
#include "platform/settingsfile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::iniValue;
using platform::withIniValue;

// What Qt's own settings classes read from the same bytes: the files the program read before it read them
// itself, and the files the users of earlier versions have.
class SettingsText : public ::testing::Test {
protected:
    // Each call writes to a fresh path named from the counter, so no case reads a file written by
    // an earlier one.
    QString qtReads(const std::string& text, const QString& key = QStringLiteral("Settings/Color"))
    {
        const QString path = m_dir.filePath(QString::number(++m_files) + QStringLiteral(".conf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        // A key Qt does not find gives an invalid QVariant, which turns into an empty string here.
        return QSettings(path, QSettings::IniFormat).value(key).toString();
    }

private:
    // The directory and every file written into it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(SettingsText, ReadsWhatQtsSettingsRead)
{
    // Nothing here states an expected value: for each text, the expected result is whatever
    // QSettings returns.
    const std::string cases[] = {
        "[Settings]\nColor=8421504\n",
        "[Settings]\nColor = 8421504 \n",
        "[Settings]\n;Color=1\nColor=2\n",
        "[Settings]\n#Color=1\n",
        "[Settings]\nColor=\"  5 \"\n",
        "[Settings]\nColor= \" 5\" \n",
        "[Settings]\nColor=1,2\n",
        "[Settings]\nColor=\"1,2\"\n",
        "[Settings]\nColor=\"a,b\",c\n",
        "[Settings]\nColor=a,\n",
        "[Settings]\nColor=@@x\n",
        "[Settings]\nColor=@foo\n",
        "[Settings]\nColor=@Invalid()\n",
        "[Settings]\nColor=@ByteArray(12)\n",
        "[Settings]\nColor=@Rect(1 2 3 4)\n",
        "[Settings]\nColor=a\\tb\n",
        "[Settings]\nColor=1\\\n2\n",
        "[Settings]\nColor=1\\\r\n2\r\n",
        "[Settings]\nColor=1\\n2\n",
        "[Settings]\nColor=\\x41\n",
        "[Settings]\nColor=\\x41g\n",
        "[Settings]\nColor=\\0101\n",
        "[Settings]\nColor=a\\zb\n",
        "[Settings]\nColor=1\\;2\n",
        "[Settings]\nColor=\\\"12\\\"\n",
        "[Settings]\nColor=\"a\\\"b\"\n",
        "[Settings]\nColor=\"a\"b\n",
        "[Settings]\nColor=\"12\n",
        "[Settings]\nColor=8;comment\n",
        "[Settings]\nColor=x=y\n",
        "[Settings]\nColor=\n",
        "[Settings]\nColor\n",
        "[Settings]\nA=1\nColor\nB=2\n",
        "[Settings]\nColor=1\nColor=2\n",
        "[Settings]\nColor=1\n[Other]\nColor=3\n",
        "[Settings]\n[Settings]\nColor=2\n",
        "[Settings]\nColor=1\n[Other]\n[Settings]\nColor=4\n",
        "[settings]\nColor=3\n",
        "[Settings]\ncolor=3\n",
        "[Set%74ings]\n%43olor=4\n",
        "[Settings]\n%U0043olor=5\n",
        "[ Settings ]\nColor=9\n",
        "[Settings]]\nColor=1\n",
        "[Settings];c\nColor=2\n",
        "[Settings\nColor=15\n",
        "[Settings]x\nColor=16\n",
        "Color=6\n[Settings]\n",
        "[General]\nColor=7\n",
        "[Settings/Sub]\nColor=1\n",
        "[Settings]\nSub\\Color=2\n",
        "[Settings]\r\nColor=13\r\n",
        "[Settings]\rColor=14\r",
        "[Settings]\nColor=15",
        "\xEF\xBB\xBF[Settings]\nColor=10\n",
        "[Settings]\n  Color=11\n",
        "[Settings]\n\tColor\t=\t12\t\n",
        "[Settings]\nColor=caf\xC3\xA9\n",
        "[Settings]\nColor=\xFF\xFE\n",
        "x\n[Settings]\nColor=2\n",
        "",
        "[Settings]\nColor=\\\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // value_or(QString()) turns "not found" into the empty string, because that is all Qt
        // reports for a missing key.
        EXPECT_EQ(
            iniValue(text, QStringLiteral("Settings"), QStringLiteral("Color")).value_or(QString()), qtReads(text));
    }
    // The two checks below tell apart what the comparison with Qt cannot: a key with an empty
    // value gives an empty string, and a missing key gives nullopt.
    EXPECT_EQ(iniValue("[Settings]\nColor=\n", QStringLiteral("Settings"), QStringLiteral("Color")), QString());
    EXPECT_EQ(iniValue("[Settings]\nA=1\n", QStringLiteral("Settings"), QStringLiteral("Color")), std::nullopt);
}

// A change rewrites one line and leaves every other byte as it was; the new line closes its section.
TEST_F(SettingsText, AChangeRewritesOnlyItsOwnLine)
{
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        { "empty file", "", "[Settings]\nColor=255\n" },
        { "replaced in place of the old line", "[Settings]\nA=1\nColor=5\nZ=2\n", "[Settings]\nA=1\nZ=2\nColor=255\n" },
        { "every old line goes", "[Settings]\nColor=1\n[Settings]\nColor=2\nB=3\n",
            "[Settings]\n[Settings]\nB=3\nColor=255\n" },
        { "other sections and comments stay",
            "; mine\r\n[Other]\r\nColor=9\r\n\r\n[Settings]\r\nA = 1 ; why\r\n[Other2]\r\n",
            "; mine\r\n[Other]\r\nColor=9\r\n\r\n[Settings]\r\nA = 1 ; why\r\nColor=255\n[Other2]\r\n" },
        { "section added at the end", "[Other]\nA=1", "[Other]\nA=1\n\n[Settings]\nColor=255\n" },
        { "header alone", "[Settings]\n", "[Settings]\nColor=255\n" },
        { "continued line goes whole", "[Settings]\nColor=1\\\n2\nB=3\n", "[Settings]\nB=3\nColor=255\n" },
    };
    // Per the table, every old Color line in the section is removed, including a continued line as
    // a whole. A single new line ending in "\n" goes after the last line of the last matching
    // section, even in a CRLF file. With no matching section, the text gets a closing newline if
    // it lacks one, then a blank line, the header and the key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withIniValue(c.before, QStringLiteral("Settings"), QStringLiteral("Color"), QStringLiteral("255")),
            c.after);
    }
    // Both texts end with a value still open, an unclosed quote or a trailing backslash, and
    // withIniValue returns nullopt for them instead of a rewrite.
    for (const std::string open : { "[Settings]\nA=\"1", "[Settings]\nA=1\\" }) {
        SCOPED_TRACE(open);
        EXPECT_EQ(
            withIniValue(open, QStringLiteral("Settings"), QStringLiteral("Color"), QStringLiteral("1")), std::nullopt);
    }
}

TEST_F(SettingsText, WrittenValuesReadBackHereAndInQt)
{
    // The values need escaping or quoting to survive: leading space, comma, a leading @,
    // semicolon, quote, backslash, tab, equals sign, non-ASCII text, a control character and a
    // newline, plus the empty string.
    const QString values[] = { QStringLiteral("8421504"), QStringLiteral("-1"), QString(), QStringLiteral(" 5"),
        QStringLiteral("a,b"), QStringLiteral("@x"), QStringLiteral("x;y"), QStringLiteral("a\"b"),
        QStringLiteral("1\\2"), QStringLiteral("a\tb"), QStringLiteral("x=y"), QStringLiteral("caf\u00e9"),
        QStringLiteral("\u0001"
                       "1"),
        QStringLiteral("line\nend") };
    // Z holds a quoted value with a leading space, so the checks on Z and A show the rewrite left
    // the neighbouring lines readable.
    const std::string base = "[Settings]\nA=1\nZ=\" 2\"\n";
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        // If the write is refused, the text is empty and the checks below fail instead of
        // crashing.
        const std::string text
            = withIniValue(base, QStringLiteral("Settings"), QStringLiteral("Color"), value).value_or(std::string());
        EXPECT_EQ(iniValue(text, QStringLiteral("Settings"), QStringLiteral("Color")), value);
        EXPECT_EQ(qtReads(text), value);
        EXPECT_EQ(iniValue(text, QStringLiteral("Settings"), QStringLiteral("Z")), QStringLiteral(" 2"));
        EXPECT_EQ(qtReads(text, QStringLiteral("Settings/A")), QStringLiteral("1"));
    }
}

}
