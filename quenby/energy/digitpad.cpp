/*
 * Builds digit pad columns from radio buttons and makes the number and caption lists they use.
 * Each PadColumn puts its buttons in a box widget of its own, so the buttons of one column exclude
 * each other but not those of other columns. Each button hands its place to the column's single
 * handler.
 */
#include "digitpad.h"

#include "common/ui/controls.h"
#include "common/ui/geometry.h"

namespace quenby {

PadColumn::PadColumn(QWidget *parent, const QString &name, int left, int top, int width, const QList<int> &numbers,
                     const QStringList &captions, QObject *context, std::function<void(int)> picked, int pitch)
    : m_box(common::makeControl<QWidget>(parent, name))
{
    // The box is as tall as its buttons: pitch twips per number. For example, 6 numbers at 300
    // give 1800.
    common::placeTwips(m_box, left, top, width, pitch * int(numbers.size()));
    for (int place = 0; place < numbers.size(); ++place) {
        // The button name comes from the number and the caption from the place. captions.value
        // gives an empty caption when there are fewer captions than numbers.
        QRadioButton *option =
            common::makeOption(m_box, QStringLiteral("Option%1").arg(numbers[place]), captions.value(place));
        common::placeTwips(option, 0, place * pitch, width, 252);
        // The place is captured by value, so each button reports its own index.
        common::onSelected(option, context, [picked, place] { picked(place); });
        m_options.append(option);
    }
}

void PadColumn::select(int place) const
{
    // A place outside the column is ignored.
    if (place >= 0 && place < m_options.size())
        common::setSelected(m_options[place]);
}

void PadColumn::clear() const
{
    common::clearSelection(m_options);
}

QList<int> optionNumbers(int first, int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(first + i);
    return numbers;
}

QStringList digitCaptions(int count, int zeros, const QString &suffix)
{
    QStringList captions;
    // The digit is followed by `zeros` zeros. For example, digitCaptions(3, 2) gives "000", "100"
    // and "200".
    for (int d = 0; d < count; ++d)
        captions.append(QString::number(d) + QString(zeros, u'0') + suffix);
    return captions;
}

} // namespace quenby
