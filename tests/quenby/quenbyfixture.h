// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/mainwindow/resultssections.h"
#include "quenby/program.h"
#include "quenby/shared.h"
#include "quenby/windownames.h"

#include "common/ui/form.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include "../common/programfixture.h"
#include "quenbydata.h"

#include "../common/recordingprinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <map>
#include <memory>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// A printer for the program that puts what it is given into a recording printer that the
/// test keeps.
class RecordingProxy : public common::ReportPrinter {
public:
    explicit RecordingProxy(fixture::RecordingPrinter &target) : m_target(target) {}
    void setFont(const QString &name, double pointSize) override { m_target.setFont(name, pointSize); }
    void newPage() override
    {
        if (!pendingLine().isEmpty())
            endLine();
        m_target.newPage();
    }
    bool finish() override
    {
        if (!pendingLine().isEmpty())
            endLine();
        return m_target.finish();
    }
    QString errorString() const override { return m_target.errorString(); }
    bool isOpen() const override { return m_target.isOpen(); }
    common::Delivery delivery() const override { return m_target.delivery(); }

protected:
    void lineFinished(const QString &line) override { m_target.line(line); }

private:
    fixture::RecordingPrinter &m_target;
};

/// Runs the action on the next modal dialog that opens within a few seconds; with a name,
/// on the next one of that objectName.
template<typename Action> void onNextModal(Action action, const QString &objectName = {})
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, tries, objectName] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
            timer->deleteLater();
            action(modal);
        } else if (++*tries > 500) {
            timer->deleteLater();
        }
    });
    timer->start(10);
}

/// Types the name into the name dialog and confirms it; a null name cancels the dialog.
inline void answerName(QWidget *dialog, const QString &name)
{
    if (name.isNull()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    if (auto *edit = dialog->findChild<QLineEdit *>())
        QTest::keyClicks(edit, name);
    QTest::keyClick(dialog, Qt::Key_Return);
}

/// Answers the name dialog with the name when it opens.
inline void answerNameDialog(const QString &name)
{
    onNextModal([name](QWidget *dialog) { answerName(dialog, name); }, u"inputbox"_s);
}

/// The whole program on data files of its own: a data folder (the current folder while it
/// lives), a temporary folder for the results and a home folder for the fallback.
class Program : public ProgramRun<quenby::Shared> {
public:
    explicit Program(const QByteArray &largeFoods = compositionFile({food(1), food(2), food(3)}),
                     const QByteArray &smallFoods = compositionFile({food(1), food(2)}))
    {
        writeFile(data.filePath(u"mtwcomp.csv"_s), largeFoods);
        writeFile(data.filePath(u"food.csv"_s), smallFoods);
        writeFile(data.filePath(u"rdatab.csv"_s), referenceFile());
        writeFile(data.filePath(u"aacomp.csv"_s), aminoAcidFile());
        quenby::defineWindows(*windows, shared);
        shared.openPrinter = [this]() -> std::unique_ptr<common::ReportPrinter> {
            ++printersOpened;
            return std::make_unique<RecordingProxy>(printed);
        };
    }
    ~Program()
    {
        // A window may still hold a printer that writes into `printed`.
        windows.reset();
        flushUnloaded();
    }

    common::Form *start() { return windows->show(quenby::window::Form1); }

    void click(const QString &window, const QString &name) const
    {
        QAbstractButton *button = control<QAbstractButton>(window, name);
        QVERIFY2(button, qPrintable(window + u'.' + name));
        QVERIFY2(button->isVisible(), qPrintable(window + u'.' + name + u" is hidden"_s));
        button->click();
    }

    /// Starts the program and takes the two choices (1 or 2, 1 to 3), which runs the data load.
    void load(int dbchoice = 2, int refset = 1)
    {
        start();
        click(quenby::window::Form1, dbchoice == 2 ? u"Option1"_s : u"Option2"_s);
        click(quenby::window::Form1, u"Command4"_s);
        click(quenby::window::Form1, u"Option%1"_s.arg(2 + refset));
        click(quenby::window::Form1, u"Command5"_s);
    }

    fixture::RecordingPrinter printed;
    int printersOpened = 0;
};

/// Appends a section as a study would: its code line, its lines, two blank lines.
inline void saveSection(quenby::Shared &shared, int code, const QString &text)
{
    quenby::section::begin(shared.resultsFile, code);
    for (int k = 1; k <= quenby::section::length(code); ++k)
        shared.resultsFile.line(u"%1 %2"_s.arg(text).arg(k));
    shared.resultsFile.line();
    shared.resultsFile.line();
}

/// The text of the main window's picture box of that name, or a note that there is none.
inline QString mainWindowText(const Program &program, const QString &name)
{
    const auto *box = program.control<common::PictureBox>(quenby::window::Form1, name);
    return box ? box->text() : u"(no %1)"_s.arg(name);
}

} // namespace fixture
