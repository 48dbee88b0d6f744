#include "shellfixture.h"

#include "shell/ui/disclaimerwindow.h"

#include "platform/ui/controls.h"

#include <QImage>

#include <algorithm>

namespace {

using shell_testing::ShellTest;

class DisclaimerWindowTest : public ShellTest { };

// The disclaimer is set in dark grey, 404040, not in the black of the other windows' text: its darkest ink, where
// the letters are solid, is that grey.
TEST_F(DisclaimerWindowTest, ItsTextIsDarkGrey)
{
    shell::DisclaimerWindow splash(nullptr);
    splash.show();
    auto* text = splash.findChild<platform::RichTextBox*>(QStringLiteral("txtSplash"));
    ASSERT_NE(text, nullptr);
    const QImage painted = text->viewport()->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb pixel = painted.pixel(x, y);
            darkest = std::min({ darkest, qRed(pixel), qGreen(pixel), qBlue(pixel) });
        }
    }
    EXPECT_EQ(darkest, 0x40);
}

}
