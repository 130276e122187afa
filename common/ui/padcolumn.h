// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QObject;
class QRadioButton;
class QWidget;

namespace common {

/// Where a pad column and its buttons go, in twips: the box in its parent, the first
/// button in the box, the next ones `pitch` lower each.
struct PadLayout {
    int left = 0;
    int top = 0;
    int width = 0;
    /// 0: just tall enough for the buttons, with the margin above them repeated below.
    int height = 0;
    int optionLeft = 0;
    int optionTop = 0;
    /// 0: from optionLeft to the right edge of the box.
    int optionWidth = 0;
    int optionHeight = 252;
    int pitch = 300;
    /// The top-left corner of each button in the box, in place of the stack; empty: stacked.
    QList<QPoint> places = {};
};

/// When a button of a pad tells its place: when it becomes selected (by a click, a key or
/// select()), or each time the user picks it (onPicked), also the button already selected.
enum class PadReaction { WhenSelected, OnEveryClick };

struct PadColumnSpec {
    /// The control name of the column's box.
    QString name = {};
    /// Button n is named "Option<n>", in this order from the top.
    QList<int> numbers = {};
    QStringList captions = {};
    PadLayout layout = {};
    /// A frame without caption in this colour; a plain box when none.
    std::optional<QColor> frame = std::nullopt;
    PadReaction reaction = PadReaction::WhenSelected;
    /// What a screen reader calls the column, such as "hundreds of grams".
    QString spokenName = {};
    /// Said after each caption where the screen shows none, such as " min".
    QString spokenSuffix = {};
};

/// One column of a digit pad: option buttons stacked in a box of their own, so that each
/// column is exclusive by itself. A button hands its place in the column (from 0) to the
/// column's handler.
class PadColumn {
public:
    PadColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, std::function<void(int)> picked);

    /// Selects the button at the place and runs the handler with it once, as a click on a
    /// button not yet selected would; a place out of the column changes nothing.
    void select(int place) const;
    /// Leaves no button selected, running no handler.
    void clear() const;
    QRadioButton *option(int place) const { return m_options.at(place); }
    int size() const { return int(m_options.size()); }
    /// The frame the buttons stand in; null for a plain box.
    QGroupBox *frame() const { return m_frame; }
    /// The frame or box the buttons stand in.
    QWidget *box() const { return m_box; }
    /// Renames the column for a screen reader; the screen stays as it is.
    void setSpokenName(const QString &name) const;

private:
    QGroupBox *m_frame = nullptr;
    QWidget *m_box = nullptr;
    QList<QRadioButton *> m_options;
    std::function<void(int)> m_picked;
};

/// A column of a digit pad: its box and buttons, and the place of its digits, which their
/// captions show.
struct DigitColumnSpec {
    QString name = {};
    /// Button n is named "Option<n>", in this order from the top.
    QList<int> numbers = {};
    /// The place: the digits are written with this many zeros after them (2 for the hundreds).
    int zeros = 0;
    /// The digit of the top button; each button below it is one more.
    int firstDigit = 0;
    /// Written after every caption, as " h".
    QString suffix = {};
    /// The unit of the digits in words, as a screen reader names the column by it and by
    /// the place: "hundreds of grams"; empty: the place alone ("hundreds").
    QString unitWords = {};
    PadLayout layout = {};
    std::optional<QColor> frame = std::nullopt;
    PadReaction reaction = PadReaction::WhenSelected;

    /// The column as a pad column: each button captioned with its digit at the place ("300").
    PadColumnSpec padColumn() const;
};

/// Pad columns that compose one whole number, a column for each place (1000, 100, 10, 1):
/// each column holds the digit of its button picked, and the pad's value is the sum of the
/// digits at their places.
class DigitPad {
public:
    /// Adds the column; its button at p picks the digit firstDigit + p at the column's place.
    /// Columns go from the highest place down.
    const PadColumn &addColumn(QWidget *parent, const DigitColumnSpec &spec, QObject *context);
    const PadColumn &column(int index) const { return *m_places.at(std::size_t(index))->column; }
    int size() const { return int(m_places.size()); }

    /// The number the digits compose.
    int value() const;
    /// Sets each column to the digit of number at its place, the highest column taking all
    /// above it; a digit the column has no button for leaves none selected, but counts.
    void setValue(int number);
    /// Sets every digit to 0: its 0 button selected, none in a column without one.
    void reset();
    /// Names each column for a screen reader by its place and the unit in words.
    void setUnitWords(const QString &unitWords);

private:
    struct Place {
        int zeros = 0;
        int worth = 1;
        int firstDigit = 0;
        int digit = 0;
        std::unique_ptr<PadColumn> column;
    };
    void setDigit(Place &place, int digit);

    // Held apart, so that the columns' handlers keep their place as columns are added.
    std::vector<std::unique_ptr<Place>> m_places;
};

/// A column's name for a screen reader: the place of `zeros`, then the unit in words, as
/// "hundreds of grams", "tens of years", "grams" for the units; the place alone without a unit.
QString placeWords(int zeros, const QString &unitWords);

/// A unit as a screen reader says it: "g" as "grams", "ml" as "millilitres"; another unit
/// as it is written.
QString unitInWords(const QString &unit);

/// The numbers first, first + 1, ... of count buttons.
QList<int> optionNumbers(int first, int count);

/// The captions of a column of count digits from firstDigit written in their place: each
/// digit then `zeros` zeros, as "000", "100", "200" for the hundreds.
QStringList digitCaptions(int count, int zeros, const QString &suffix = {}, int firstDigit = 0);

/// A column of count digits from 0 at the place of `zeros`, its buttons numbered from
/// firstOption.
DigitColumnSpec digitColumn(const QString &name, int firstOption, int count, int zeros, const PadLayout &layout,
                            std::optional<QColor> frame = std::nullopt);

/// The layout of a column in a frame of its own: the buttons 120 twips inside it, 300 apart.
PadLayout framedColumnLayout(int left, int top, int width);

/// A column that keeps in `value` the number of the button picked: `first` for the top
/// button, one more for each button below it.
std::unique_ptr<PadColumn> makeValueColumn(QWidget *parent, const PadColumnSpec &spec, QObject *context, int &value,
                                           int first = 0);

} // namespace common
