// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt 6 Widgets program does before its
// first window is on the screen, a main window holding one label, shown as our programs show
// theirs. Given WIDTHxHEIGHT it takes that size first, as a program's window of that size
// does: without a window manager to maximise it, the size decides what the first paint costs.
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
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.showMaximized();
    return app.exec();
}
