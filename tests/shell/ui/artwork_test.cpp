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
        const QString file = shell::programPictureFile(size);
        ASSERT_TRUE(QFile::exists(file));
        const QImage drawn = pixelsOf(shell::drawProgramPicture(size));
        EXPECT_EQ(pixelsOf(QPixmap(file)), drawn);
        EXPECT_EQ(pixelsOf(shell::programPicture(size)), drawn);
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
