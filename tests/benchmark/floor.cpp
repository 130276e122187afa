// The floor of the start-up benchmark: the least a Qt 6 Widgets program does before its
// first window is on the screen, a main window holding one label, shown as our programs show
// theirs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Floor"_s);
    window.setCentralWidget(new QLabel(u"A Qt main window with one label"_s));
    window.showMaximized();
    return app.exec();
}
