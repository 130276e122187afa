// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace fixture {

/// While it lives, closes each message box that opens as the user does, with Return, and keeps
/// its name, its text and a count the test chose (how often the program had ended) while it
/// was open.
class MessageBoxes {
public:
    explicit MessageBoxes(std::function<int()> countWhileOpen = [] { return 0; }) : m_count(std::move(countWhileOpen))
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_answered)
                return;
            m_answered = box;
            names << box->objectName();
            texts << box->text();
            counts << m_count();
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_poll.start(10);
    }

    QStringList names;
    QStringList texts;
    QList<int> counts;

private:
    std::function<int()> m_count;
    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
};

} // namespace fixture
