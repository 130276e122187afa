// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputdialog.h"

#include "geometry.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// A tab or a line end pasted into the field would move or break the line it is printed in.
QString withBlanksForControls(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    return text;
}

} // namespace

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
    return withBlanksForControls(dialog.textValue());
}

} // namespace common
