// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace quenby {

/// An option button whose caption wraps onto further lines within its width; a click
/// anywhere on it selects it.
class WrappingOption : public QRadioButton {
    Q_OBJECT

public:
    WrappingOption(QWidget *parent, const QString &name, const QString &caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect captionRect() const;
};

} // namespace quenby
