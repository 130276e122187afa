// SPDX-License-Identifier: GPL-3.0-or-later
#include "padcolumn.h"

#include "controls.h"
#include "geometry.h"

#include <QGroupBox>
#include <QRadioButton>

#include <map>

namespace common {

using namespace Qt::StringLiterals;

// The box is a caption-less frame when the spec gives a colour and a plain widget otherwise; every
// button goes inside it, so each column is a radio group of its own.
PadColumn::PadColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, std::function<void(int)> picked)
    : m_picked(std::move(picked))
{
    QWidget *box = nullptr;
    if (spec.frame) {
        m_frame = makeFrame(parent, spec.name, QString(), *spec.frame);
        box = m_frame;
    } else {
        box = makeControl<QWidget>(parent, spec.name);
    }
    m_box = box;
    box->setAccessibleName(spec.spokenName);
    const PadLayout &at = spec.layout;
    const int count = int(spec.numbers.size());
    // Without a fixed height the box fits its buttons, with the top margin repeated below: a
    // margin of 120 and a pitch of 300 give ten buttons 240 + 3000 = 3240 twips.
    const int height = at.height > 0 ? at.height : 2 * at.optionTop + count * at.pitch;
    placeTwips(box, at.left, at.top, at.width, height);
    const int optionWidth = at.optionWidth > 0 ? at.optionWidth : at.width - at.optionLeft;

    for (int place = 0; place < count; ++place) {
        QRadioButton *option = makeOption(box, u"Option%1"_s.arg(spec.numbers[place]), spec.captions.value(place));
        if (!spec.spokenSuffix.isEmpty())
            option->setAccessibleName(spec.captions.value(place) + spec.spokenSuffix);
        // Listed corners place the first buttons; later ones fall back to the stack, so button 3
        // sits at optionTop + 3 * pitch.
        const QPoint corner =
            place < at.places.size() ? at.places[place] : QPoint(at.optionLeft, at.optionTop + place * at.pitch);
        placeTwips(option, corner.x(), corner.y(), optionWidth, at.optionHeight);
        const std::function<void(int)> &handler = m_picked;
        if (spec.reaction == PadReaction::OnEveryClick)
            onPicked(option, context, [handler, place] { handler(place); });
        else
            onSelected(option, context, [handler, place] { handler(place); });
        m_options.append(option);
    }
}

// The blocker silences the button's signals while it is checked, so the handler runs exactly once,
// from the explicit call below, whether or not the check changed anything.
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

void PadColumn::setSpokenName(const QString &name) const
{
    m_box->setAccessibleName(name);
}

// The column is named for a screen reader by its place and unit: zeros 2 with unit words "grams"
// gives "hundreds of grams".
PadColumnSpec DigitColumnSpec::padColumn() const
{
    return {.name = name,
            .numbers = numbers,
            .captions = digitCaptions(int(numbers.size()), zeros, suffix, firstDigit),
            .layout = layout,
            .frame = frame,
            .reaction = reaction,
            .spokenName = placeWords(zeros, unitWords)};
}

// The handler holds a raw pointer to its Place, which stays valid as the vector grows because only
// the unique pointers move. Worth is 10 to the power zeros, so 3 zeros give 1000.
const PadColumn &DigitPad::addColumn(QWidget *parent, const DigitColumnSpec &spec, QObject *context)
{
    auto held = std::make_unique<Place>();
    Place *kept = held.get();
    kept->zeros = spec.zeros;
    for (int z = 0; z < spec.zeros; ++z)
        kept->worth *= 10;
    kept->firstDigit = spec.firstDigit;
    kept->column = std::make_unique<PadColumn>(parent, spec.padColumn(), context,
                                               [kept](int picked) { kept->digit = kept->firstDigit + picked; });
    m_places.push_back(std::move(held));
    return *kept->column;
}

// The digits are weighed by their places: columns worth 100, 10 and 1 holding 3, 0 and 7 give 307.
int DigitPad::value() const
{
    int number = 0;
    for (const auto &place : m_places)
        number += place->worth * place->digit;
    return number;
}

// A digit with no button, such as 0 where firstDigit is 1 (button -1), clears the column but is
// still stored on the last line, so value() counts it.
void DigitPad::setDigit(Place &place, int digit)
{
    const int button = digit - place.firstDigit;
    if (button >= 0 && button < place.column->size())
        place.column->select(button);
    else
        place.column->clear();
    place.digit = digit;
}

// The first column, the highest place, keeps everything above it: 12345 across places 1000, 100,
// 10 and 1 gives 12, 3, 4 and 5, which value() turns back into 12345.
void DigitPad::setValue(int number)
{
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        Place &place = *m_places[i];
        const int above = number / place.worth;
        setDigit(place, i == 0 ? above : above % 10);
    }
}

void DigitPad::reset()
{
    for (const auto &place : m_places)
        setDigit(*place, 0);
}

void DigitPad::setUnitWords(const QString &unitWords)
{
    for (const auto &place : m_places)
        place->column->setSpokenName(placeWords(place->zeros, unitWords));
}

// Places past the thousands are written as a number: zeros 4 gives "10000s". At the units a unit
// alone names the column, as "grams", not "units of grams".
QString placeWords(int zeros, const QString &unitWords)
{
    static const QStringList places {u"units"_s, u"tens"_s, u"hundreds"_s, u"thousands"_s};
    const QString place = places.value(zeros, u"1"_s + QString(zeros, u'0') + u"s"_s);
    if (unitWords.isEmpty())
        return place;
    return zeros == 0 ? unitWords : place + u" of "_s + unitWords;
}

QString unitInWords(const QString &unit)
{
    static const std::map<QString, QString> words {
        {u"g"_s, u"grams"_s},        {u"kg"_s, u"kilograms"_s},   {u"mg"_s, u"milligrams"_s},
        {u"ml"_s, u"millilitres"_s}, {u"cm"_s, u"centimetres"_s}, {u"kcal"_s, u"kilocalories"_s},
        {u"kJ"_s, u"kilojoules"_s},  {u"h"_s, u"hours"_s},        {u"min"_s, u"minutes"_s},
    };
    // The lookup is exact after trimming and case-sensitive, so " kg " becomes "kilograms" but
    // "KG" stays "KG".
    const auto found = words.find(unit.trimmed());
    return found == words.end() ? unit.trimmed() : found->second;
}

QList<int> optionNumbers(int first, int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(first + i);
    return numbers;
}

// Each caption is the digit, then its zeros, then the suffix: zeros 2 and suffix " g" from digit 0
// give "000 g", "100 g", "200 g".
QStringList digitCaptions(int count, int zeros, const QString &suffix, int firstDigit)
{
    QStringList captions;
    for (int d = firstDigit; d < firstDigit + count; ++d)
        captions.append(QString::number(d) + QString(zeros, u'0') + suffix);
    return captions;
}

DigitColumnSpec digitColumn(const QString &name, int firstOption, int count, int zeros, const PadLayout &layout,
                            std::optional<QColor> frame)
{
    return {.name = name,
            .numbers = optionNumbers(firstOption, count),
            .zeros = zeros,
            .layout = layout,
            .frame = std::move(frame)};
}

// Height 0 lets the column fit its buttons; the button width leaves 120 twips on the left and 60
// on the right, so width 900 gives buttons 720 wide.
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

// The handler captures value by reference, so the int must outlive every button that can still be
// clicked.
std::unique_ptr<PadColumn> makeValueColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, int &value,
                                           int first)
{
    return std::make_unique<PadColumn>(parent, spec, context, [&value, first](int place) { value = first + place; });
}

} // namespace common
