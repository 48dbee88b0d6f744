#include "shell/ui/artwork.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage pixelsOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The program shows the pictures drawn while it was built: one missing from the link, or left over from an
// older drawing, would show what the drawing code no longer draws.
TEST(ProgramPicture, EverySizeShownIsBuiltAsTheDrawingMakesIt)
{
    // The icon's sizes, and the welcome and About windows' 540 twips.
    for (const int size : { 16, 32, 36, 48, 64 }) {
        SCOPED_TRACE(size);
        // A file of the wrong length would be passed over for a drawing, so the comparison alone would not see it.
        const QString file = shell::programPictureFile(size);
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(QFile(file).size(), qint64(size) * size * 4);
        EXPECT_EQ(pixelsOf(shell::programPicture(size)), pixelsOf(shell::drawProgramPicture(size)));
    }
}

TEST(ToolbarPicture, EveryPictureIsBuiltAsTheDrawingMakesIt)
{
    for (int number = 1; number <= shell::kToolbarPictures; ++number) {
        SCOPED_TRACE(number);
        const QString file = shell::toolbarPictureFile(number);
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(QFile(file).size(), qint64(shell::kToolbarPictureSize) * shell::kToolbarPictureSize * 4);
        const QImage drawn = pixelsOf(shell::drawToolbarPicture(number));
        EXPECT_EQ(pixelsOf(shell::toolbarPicture(number)), drawn);
        // The grey it was drawn on is see-through, as the mask made it.
        EXPECT_EQ(drawn.pixel(0, 0), 0u);
    }
}

TEST(ProgramPicture, ASizeNotBuiltIsDrawn)
{
    ASSERT_FALSE(QFile::exists(shell::programPictureFile(20)));
    const QPixmap picture = shell::programPicture(20);
    EXPECT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(pixelsOf(picture), pixelsOf(shell::drawProgramPicture(20)));
}

TEST(ProgramIcon, OffersEveryIconSizeAsBuilt)
{
    const QIcon icon = shell::programIcon();
    QList<QSize> sizes;
    for (const int size : shell::kProgramIconSizes)
        sizes << QSize(size, size);
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const int size : shell::kProgramIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(pixelsOf(icon.pixmap(QSize(size, size))), pixelsOf(shell::drawProgramPicture(size)));
    }
}

}
