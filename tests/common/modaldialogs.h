// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace fixture {

/// While it lives, answers each modal dialog that opens as the user does: types the name into
/// the name dialog and confirms it, closes a message box with Return and anything else with
/// Escape. It keeps each one's objectName, a message box's text, and a count the test chose (how
/// often the program had ended) while it was open. Living no longer than the test, it never
/// answers another test's dialogs.
class ModalDialogs {
public:
    explicit ModalDialogs(
        const QString &name = QString(), std::function<int()> countWhileOpen = [] { return 0; })
        : m_name(name), m_count(std::move(countWhileOpen))
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            // A window that takes all input is no dialog to answer.
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || modal == m_answered)
                return;
            m_answered = modal;
            names << modal->objectName();
            auto *box = qobject_cast<QMessageBox *>(modal);
            texts << (box ? box->text() : QString());
            counts << m_count();
            if (auto *edit = modal->findChild<QLineEdit *>(); edit && modal->objectName() == u"inputbox") {
                QTest::keyClicks(edit, m_name);
                QTest::keyClick(modal, Qt::Key_Return);
            } else {
                QTest::keyClick(modal, box ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        m_poll.start(10);
    }

    /// The message boxes' texts, without the name dialog's.
    QStringList told() const
    {
        QStringList boxes;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i] != u"inputbox")
                boxes << texts[i];
        return boxes;
    }

    QStringList names;
    QStringList texts;
    QList<int> counts;

private:
    QString m_name;
    std::function<int()> m_count;
    QTimer m_poll;
    QPointer<QDialog> m_answered;
};

/// Whether the text is what was expected, where %1 in it stands for the path given and %2 for the
/// print service's words (in the user's language) that name the printer.
inline bool says(const QString &text, const QString &expected, const QString &path, const QString &printer)
{
    static const QRegularExpression placeholder(QStringLiteral("%[12]"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(expected); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        pattern += QRegularExpression::escape(expected.mid(at, found.capturedStart() - at));
        pattern += found.captured() == u"%1"
            ? QRegularExpression::escape(path)
            : QStringLiteral("[^\\n]*%1[^\\n]*").arg(QRegularExpression::escape(printer));
        at = found.capturedEnd();
    }
    pattern += QRegularExpression::escape(expected.mid(at));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace fixture
