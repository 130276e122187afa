// SPDX-License-Identifier: GPL-3.0-or-later
#include "describewindow.h"

#include "quenby/mainwindow/wrappingoption.h"

#include "common/ui/controls.h"
#include "common/ui/picturebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace benchmark {

namespace {

// Packs the font's family, fractional point size, numeric weight and italic flag into a TextFont,
// in that order.
TextFont described(const QFont &font)
{
    return {font.family(), font.pointSizeF(), int(font.weight()), font.italic()};
}

// The colour a widget fills its own background with, or an invalid QColor when it does not fill it
// and its parent's ground shows through.
QColor groundOf(const QWidget &widget)
{
    return widget.autoFillBackground() ? widget.palette().color(QPalette::Window) : QColor();
}

// The kind, the text and the colours of a widget the floor builds; false for any other.
bool describeKind(QWidget &widget, TextWidget &w)
{
    // Every kind starts from the palette's window-text colour and the widget's ground; the
    // branches below override or clear what does not apply, an invalid QColor meaning none.
    const QPalette &palette = widget.palette();
    w.textColor = palette.color(QPalette::WindowText);
    w.fill = groundOf(widget);
    // The order of the casts matters wherever one kind derives from another, since qobject_cast
    // matches subclasses too.
    if (auto *box = qobject_cast<common::PictureBox *>(&widget)) {
        w.kind = TextWidget::Kind::Picture;
        w.textColor = {};
        if (box->hasBorder())
            w.outline = common::colour::outline;
        // Only the text primitives of the box's drawing are kept, each at the origin the box
        // prints it from, with its font and colour.
        for (const common::Primitive &p : box->drawing())
            if (p.kind == common::Primitive::Kind::Text)
                w.printed.push_back({box->textOrigin(p), described(p.font), p.color, p.text});
    } else if (auto *shape = qobject_cast<common::Shape *>(&widget)) {
        w.kind = TextWidget::Kind::Frame;
        w.textColor = {};
        // A fully transparent fill or outline counts as none.
        w.fill = shape->fill().alpha() > 0 ? shape->fill() : QColor();
        w.outline = shape->outline().alpha() > 0 ? shape->outline() : QColor();
    } else if (auto *box = qobject_cast<QGroupBox *>(&widget)) {
        w.kind = TextWidget::Kind::GroupBox;
        w.text = box->title();
    } else if (auto *option = qobject_cast<QRadioButton *>(&widget)) {
        w.kind = TextWidget::Kind::RadioButton;
        w.text = option->text();
        w.checked = option->isChecked();
        // Word wrap is set only for quenby's WrappingOption; any other radio button records false.
        w.wordWrap = qobject_cast<quenby::WrappingOption *>(option) != nullptr;
    } else if (auto *box = qobject_cast<QCheckBox *>(&widget)) {
        w.kind = TextWidget::Kind::CheckBox;
        w.text = box->text();
        w.checked = box->isChecked();
    } else if (auto *button = qobject_cast<QPushButton *>(&widget)) {
        w.kind = TextWidget::Kind::PushButton;
        w.text = button->text();
        w.textColor = palette.color(QPalette::ButtonText);
        // The face: a button takes the colour of the frame it stands on.
        w.fill = palette.color(QPalette::Button);
    } else if (auto *label = qobject_cast<QLabel *>(&widget)) {
        w.kind = TextWidget::Kind::Label;
        w.text = label->text();
        // The Qt::Alignment flags are stored as a plain int.
        w.alignment = int(label->alignment());
        w.wordWrap = label->wordWrap();
    } else {
        // Even an unknown kind is recorded as a frame, so that its children, described after it,
        // still find a parent at this index.
        w.kind = TextWidget::Kind::Frame;
        w.textColor = {};
        // A plain container draws nothing of its own; any other kind is told.
        return widget.metaObject() == &QWidget::staticMetaObject;
    }
    return true;
}

// Walks depth first in child order, appending each widget before its children, so a parent always
// precedes them in texts.widgets: a group box holding two buttons gives index 0 with parent -1,
// then 1 and 2 with parent 0. Separate windows and hidden widgets are skipped with all they
// contain.
void describeChildren(QWidget &parent, int parentIndex, WindowTexts &texts, QStringList *left)
{
    for (QObject *child : parent.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        TextWidget w;
        w.parent = parentIndex;
        // The geometry is relative to the parent widget, matching the parent index recorded above.
        w.geometry = widget->geometry();
        w.font = described(widget->font());
        // A kind the floor does not build is still kept, and is named in left only when a list was
        // given.
        if (!describeKind(*widget, w) && left)
            left->append(QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName());
        texts.widgets.push_back(std::move(w));
        describeChildren(*widget, int(texts.widgets.size()) - 1, texts, left);
    }
}

} // namespace

WindowTexts describeWindow(QWidget &window, QStringList *left)
{
    WindowTexts texts;
    texts.title = window.windowTitle();
    texts.size = window.size();
    // The application's font is recorded, since the floor makes it its own application font.
    texts.font = described(QApplication::font());
    texts.background = groundOf(window);
    describeChildren(window, -1, texts, left);
    return texts;
}

} // namespace benchmark
