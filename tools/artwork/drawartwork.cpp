// Draws the program's pictures into files while the program is built, with the program's own drawing code, so
// that the program takes them at its start instead of drawing them: the icon at each size asked for, and the
// toolbar's pictures. Each file holds the picture's pixels as they lie in memory (shell::kBuiltPictureFormat,
// rows without padding), so it is only read on the machine it was built for.
//
//     tarvix-draw-artwork FOLDER SIZE...

#include "shell/ui/artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Writes `picture` to the file of `folder` named as the program looks it up in its resources.
bool write(const QDir& folder, const QString& resource, const QPixmap& picture)
{
    const QString name = folder.filePath(QFileInfo(resource).fileName());
    const QImage pixels = picture.toImage().convertToFormat(shell::kBuiltPictureFormat);
    QFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    const qint64 length = qint64(pixels.width()) * 4;
    for (int row = 0; written && row < pixels.height(); ++row)
        written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(row)), length) == length;
    if (!written || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    // No window is shown: the pictures are drawn the same whatever display the build has, or none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: tarvix-draw-artwork FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (qsizetype index = 2; index < arguments.size(); ++index) {
        bool isNumber = false;
        const int size = arguments.at(index).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(arguments.at(index)));
            return 2;
        }
        if (!write(folder, shell::programPictureFile(size), shell::drawProgramPicture(size)))
            return 1;
    }
    for (int number = 1; number <= shell::kToolbarPictures; ++number) {
        if (!write(folder, shell::toolbarPictureFile(number), shell::drawToolbarPicture(number)))
            return 1;
    }
    return 0;
}
