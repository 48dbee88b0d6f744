// The yardstick of the start-up benchmark: a bare Qt program with what the main window starts with (a main
// window over the whole screen, an MDI area and five menu titles) and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    for (const char* title : { "&File", "&Configure", "&Display", "&Accessories", "&Help" })
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
