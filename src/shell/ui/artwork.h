#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn here rather than kept as files.
namespace shell {

// A lottery ball: the program's icon at any size.
QPixmap programPicture(int size);
QIcon programIcon();

// The toolbar's five 16 by 16 pictures, numbered from 1 in button order: generator, tracker, wheeler, odds,
// games. Drawn on light grey, which is then masked out.
QPixmap toolbarPicture(int number);

}
