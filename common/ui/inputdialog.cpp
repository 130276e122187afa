// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputdialog.h"

#include "geometry.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace common {

QString inputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText,
                 int leftTwips, int topTwips)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(u"inputbox"_s);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    dialog.setTextValue(defaultText);
    QPoint origin;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    dialog.move(origin + QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips)));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace common
