#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn here rather than kept as files in the source tree.
namespace shell {

// A lottery ball: the program's icon at any size. The sizes it is shown at are drawn by drawProgramPicture when
// the program is built (tools/artwork) and kept in its resources, in programPictureFile(size); any other size is
// drawn when asked for.
QPixmap programPicture(int size);
QIcon programIcon();
inline constexpr int kProgramIconSizes[] = { 16, 32, 48, 64 };
QPixmap drawProgramPicture(int size);
QString programPictureFile(int size);

// The toolbar's five 16 by 16 pictures, numbered from 1 in button order: generator, tracker, wheeler, odds,
// games. Drawn on light grey, which is then masked out.
QPixmap toolbarPicture(int number);

}
