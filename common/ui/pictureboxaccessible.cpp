// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureboxaccessible.h"

#include "picturebox.h"

#include <algorithm>

namespace common {

namespace {

// Only the exact PictureBox class name, on an object that is a widget, gets this interface; any
// other name or object gets null, which leaves it to Qt's other factories.
QAccessibleInterface *pictureBoxAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(PictureBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox *>(object));
    return nullptr;
}

} // namespace

void installPictureBoxAccessibility()
{
    // The function-local static is initialised once, even with concurrent callers, so however
    // often this runs the factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(pictureBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// StaticText is only the starting role; role() answers from the box each time it is asked.
PictureBoxAccessible::PictureBoxAccessible(PictureBox *box) : QAccessibleWidget(box, QAccessible::StaticText)
{
}

const PictureBox *PictureBoxAccessible::box() const
{
    // The cast holds because the constructor accepts only a PictureBox as the widget.
    return static_cast<const PictureBox *>(widget());
}

QString PictureBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // Never the object name: a box without a name of its own is known by its role.
        return box()->accessibleName();
    case QAccessible::Description:
        // A box without a description is described by its spoken text, so a screen reader asking
        // for either field hears the words.
        return box()->description().isEmpty() ? box()->spokenText() : box()->description();
    case QAccessible::Value:
        return box()->spokenText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role PictureBoxAccessible::role() const
{
    return box()->isPicture() ? QAccessible::Graphic : QAccessible::StaticText;
}

QAccessible::State PictureBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The text is never editable, and it counts as multi-line as soon as the spoken text holds a
    // line break.
    state.readOnly = true;
    state.multiLine = box()->spokenText().contains(u'\n');
    return state;
}

void *PictureBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Handing out the text interface lets a screen reader read the spoken text by character
    // offsets.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// No selection exists, so both offsets are 0 for any index.
void PictureBoxAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString PictureBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString spoken = box()->spokenText();
    // Offsets are clamped into the text, and end never falls before start; a negative end means up
    // to the end. For "abcdef", text(2, 10) gives "cdef", text(4, 1) gives "" and text(-3, -1)
    // gives the whole text.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, spoken.size());
    const qsizetype end = endOffset < 0 ? spoken.size() : std::clamp<qsizetype>(endOffset, start, spoken.size());
    return spoken.mid(start, end - start);
}

int PictureBoxAccessible::characterCount() const
{
    // The count is the spoken text's length, the same range that text() accepts as offsets.
    return int(box()->spokenText().size());
}

QString PictureBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    // One run without attributes: the text is plain.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace common
