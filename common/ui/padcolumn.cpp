#include "padcolumn.h"

#include "controls.h"
#include "geometry.h"

#include <QGroupBox>
#include <QRadioButton>

namespace common {

using namespace Qt::StringLiterals;

PadColumn::PadColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, std::function<void(int)> picked)
    : m_picked(std::move(picked))
{
    if (spec.frame) {
        m_frame = makeFrame(parent, spec.name, QString(), *spec.frame);
        m_box = m_frame;
    } else {
        m_box = makeControl<QWidget>(parent, spec.name);
    }
    const PadLayout &at = spec.layout;
    const int count = int(spec.numbers.size());
    const int height = at.height > 0 ? at.height : 2 * at.optionTop + count * at.pitch;
    placeTwips(m_box, at.left, at.top, at.width, height);
    const int optionWidth = at.optionWidth > 0 ? at.optionWidth : at.width - at.optionLeft;

    for (int place = 0; place < count; ++place) {
        QRadioButton *option = makeOption(m_box, u"Option%1"_s.arg(spec.numbers[place]), spec.captions.value(place));
        placeTwips(option, at.optionLeft, at.optionTop + place * at.pitch, optionWidth, at.optionHeight);
        const std::function<void(int)> &handler = m_picked;
        if (spec.reaction == PadReaction::OnEveryClick)
            QObject::connect(option, &QRadioButton::clicked, context, [handler, place] { handler(place); });
        else
            onSelected(option, context, [handler, place] { handler(place); });
        m_options.append(option);
    }
}

void PadColumn::select(int place) const
{
    if (place < 0 || place >= m_options.size())
        return;
    {
        // The handler runs once below, whether the button was selected already or not.
        const QSignalBlocker blocker(m_options[place]);
        m_options[place]->setChecked(true);
    }
    m_picked(place);
}

void PadColumn::clear() const
{
    clearSelection(m_options);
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
    for (int d = 0; d < count; ++d)
        captions.append(QString::number(d) + QString(zeros, u'0') + suffix);
    return captions;
}

PadColumnSpec digitColumn(const QString &name, int firstOption, int count, int zeros, const PadLayout &layout,
                          std::optional<QColor> frame)
{
    return {.name = name,
            .numbers = optionNumbers(firstOption, count),
            .captions = digitCaptions(count, zeros),
            .layout = layout,
            .frame = std::move(frame)};
}

PadLayout framedColumnLayout(int left, int top, int width)
{
    return {.left = left,
            .top = top,
            .width = width,
            .optionLeft = 120,
            .optionTop = 120,
            .optionWidth = width - 180,
            .pitch = 300};
}

std::unique_ptr<PadColumn> makeValueColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, int &value,
                                           int first)
{
    return std::make_unique<PadColumn>(parent, spec, context, [&value, first](int place) { value = first + place; });
}

} // namespace common
