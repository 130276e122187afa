#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QRadioButton;
class QWidget;

namespace quenby {

/// One column of a digit pad: option buttons stacked in a box of their own, so that each
/// column is exclusive by itself. A button's click hands its place in the column (from 0)
/// to the column's handler.
class PadColumn {
public:
    /// Buttons named "Option<n>" for the numbers, with the captions, from the top left
    /// corner (twips) of the column in its parent, `pitch` twips apart.
    PadColumn(QWidget *parent, const QString &name, int left, int top, int width, const QList<int> &numbers,
              const QStringList &captions, QObject *context, std::function<void(int)> picked, int pitch = 300);

    /// Selects the button at the place, which runs the column's handler.
    void select(int place) const;
    /// Leaves no button selected, running no handler.
    void clear() const;
    QRadioButton *option(int place) const { return m_options.at(place); }
    int size() const { return int(m_options.size()); }
    QWidget *box() const { return m_box; }

private:
    QWidget *m_box;
    QList<QRadioButton *> m_options;
};

/// The numbers first, first + 1, ... of count buttons.
QList<int> optionNumbers(int first, int count);

/// The captions of a column of digits 0..count-1 written in their place: "0", "10", "200";
/// zeros fill the places below the digit.
QStringList digitCaptions(int count, int zeros, const QString &suffix = {});

} // namespace quenby
