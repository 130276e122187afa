// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt 6 Widgets program does before its
// first window is on the screen, shown as our programs show theirs.
//   startup_floor [WIDTHxHEIGHT]   a main window holding one label. Given a size it takes that
//                                  size first, as a program's window of that size does: without
//                                  a window manager to maximise it, the size decides what the
//                                  first paint costs.
//   startup_floor --texts FILE     a main window showing the texts that FILE describes (as the
//                                  benchmark writes it of a program's first window), in plain
//                                  Qt widgets, at that window's size; group box frames are
//                                  drawn without Fusion's image file (floorstyle.h).
#include "floorstyle.h"
#include "floorwidgets.h"
#include "windowtexts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Floor"_s);
    if (argc > 2 && std::strcmp(argv[1], "--texts") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        QString error = u"cannot be read"_s;
        const std::optional<benchmark::WindowTexts> texts =
            file.open(QIODevice::ReadOnly) ? benchmark::readWindowTexts(file.readAll(), &error) : std::nullopt;
        if (!texts) {
            std::fprintf(stderr, "startup_floor: %s: %s\n", argv[2], qPrintable(error));
            return 1;
        }
        QApplication::setStyle(new benchmark::FloorStyle);
        QApplication::setFont(benchmark::floorFont(texts->font));
        auto *central = new QWidget;
        benchmark::addFloorWidgets(central, *texts);
        window.setCentralWidget(central);
        window.setWindowTitle(texts->title);
        window.resize(texts->size);
    } else {
        window.setCentralWidget(new QLabel(u"A Qt main window with one label"_s));
        if (argc > 1) {
            const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
            if (size.size() == 2)
                window.resize(size[0].toInt(), size[1].toInt());
        }
    }
    window.showMaximized();
    return app.exec();
}
