// Draws the program's pictures into PNG files while the program is built, with the program's own drawing code,
// so that the program reads them at its start instead of drawing them.
//
//     tarvix-draw-artwork FOLDER SIZE...

#include "shell/ui/artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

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
        // Named as the program looks the picture up in its resources. Stored unpacked (quality 100 is zlib's
        // level 0): reading then copies rows instead of inflating them, for some 25 KB more in the program.
        const QString file = folder.filePath(QFileInfo(shell::programPictureFile(size)).fileName());
        if (!shell::drawProgramPicture(size).save(file, "PNG", 100)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
