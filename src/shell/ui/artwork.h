#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn here rather than kept as files in the source tree.
namespace shell {

// The pictures the program shows at its start are drawn by the draw… functions when the program is built
// (tools/artwork) and kept in its resources, in the file the …File function names: their pixels as they lie in
// memory, in kBuiltPictureFormat, rows without padding. Showing one is then a copy, with no drawing, face or
// image decoder to set up.
inline constexpr QImage::Format kBuiltPictureFormat = QImage::Format_ARGB32_Premultiplied;

// A lottery ball: the program's icon at any size. A size not built is drawn when asked for.
QPixmap programPicture(int size);
QIcon programIcon();
inline constexpr int kProgramIconSizes[] = { 16, 32, 48, 64 };
QPixmap drawProgramPicture(int size);
QString programPictureFile(int size);

// The toolbar's five 16 by 16 pictures, numbered from 1 in button order: generator, tracker, wheeler, odds,
// games. Drawn on light grey, which is then masked out.
QPixmap toolbarPicture(int number);
inline constexpr int kToolbarPictures = 5;
inline constexpr int kToolbarPictureSize = 16;
QPixmap drawToolbarPicture(int number);
QString toolbarPictureFile(int number);

}
