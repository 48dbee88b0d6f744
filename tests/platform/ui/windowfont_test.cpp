#include "platform/ui/controls.h"
#include "support/ui/widgettest.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextDocument>

namespace {

class WindowFont : public testing_support::WidgetTest { };

// The height of ten lines of text in that font with nothing between them but the face's own spacing.
double tenLines(const QFont& font)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
    return document.size().height();
}

// The substitute face itself has the line pitch the layouts were designed with at each size, so captions, panels
// and entry boxes stand where the design puts them, not only the lists that lock their pitch.
TEST_F(WindowFont, SubstituteHasTheDesignedLinePitch)
{
    const struct {
        double points;
        bool bold;
        int pitch;
    } cases[] = {
        { 8.25, false, 13 },
        { 8.25, true, 13 },
        { 9.75, false, 16 },
        { 9.75, true, 16 },
        { 12, false, 20 },
        { 12, true, 20 },
    };
    for (const auto& c : cases) {
        const QFont font = platform::windowFont(c.points, c.bold);
        EXPECT_EQ(
            QFontInfo(font).family(), c.bold ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"))
            << c.points;
        EXPECT_EQ(QFontInfo(font).bold(), c.bold) << c.points;
        EXPECT_DOUBLE_EQ(tenLines(font), 10.0 * c.pitch) << c.points << (c.bold ? " bold" : "");
        EXPECT_EQ(platform::linePitch(font), c.pitch) << c.points;
    }
}

TEST_F(WindowFont, LettersAndColumnsAreAsWideAsDesigned)
{
    const QFont font = platform::windowFont(8.25);
    EXPECT_NEAR(QFontMetricsF(font).averageCharWidth(), 6.0, 0.6);
    EXPECT_NEAR(QFontMetricsF(platform::windowFont(8.25, true)).averageCharWidth(), 6.0, 0.6) << "bold";
    // Lists and reports line numbers up in columns of blanks laid out for 6-pixel digits and 3-pixel blanks.
    const QFontMetricsF columns(platform::columnFont(font));
    EXPECT_NEAR(columns.horizontalAdvance(QStringLiteral("0123456789")), 60.0, 1.0);
    EXPECT_LE(columns.horizontalAdvance(QStringLiteral("          ")), 30.0);
}

// A box shows the lines it was sized for whatever face the machine gives it: the pitch is the design's even
// for a taller face, after new text and after appended lines.
TEST_F(WindowFont, TextBoxKeepsTheDesignedPitchForAnyFace)
{
    QFont tall = platform::windowFont(8.25);
    // Every DejaVu face has the design's pitch at this size; this one, which `make test` installs, is taller.
    tall.setFamilies({ QStringLiteral("Nimbus Sans") });
    ASSERT_TRUE(QFontInfo(tall).family().startsWith(QStringLiteral("Nimbus Sans"))) << "fonts-urw-base35 is missing";
    ASSERT_GT(tenLines(tall), 130.0) << "the test needs a face taller than the design's";

    platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
    box.setFont(tall);
    box.resize(200, 19 * 13 + 4);
    box.setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"));
    // One pixel of margin above and below the text; the last line feed opens an eleventh line.
    EXPECT_DOUBLE_EQ(box.document()->size().height(), 11 * 13 + 2);
    for (int i = 11; i <= 19; ++i)
        box.appendText(QString::number(i) + QLatin1Char('\n'));
    EXPECT_DOUBLE_EQ(box.document()->size().height(), 20 * 13 + 2);
    box.setText(box.text().trimmed());
    EXPECT_DOUBLE_EQ(box.document()->size().height(), 19 * 13 + 2);
}

}
