// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into an installed program (LD_PRELOAD) to drive its windows from inside, as a
// user would: it waits for a window, clicks its controls and checks what they show. The steps
// come from the file named by INSTALL_PROBE_SCRIPT, one a line:
//   window NAME          wait until the window NAME is shown, exposed and active
//   shown NAME...        these controls of the window are visible (waited for)
//   hidden NAME...       these controls of the window exist and are hidden
//   click NAME           click the control with the mouse
//   text NAME TEXT       the label, button or picture box shows exactly TEXT
//   contains NAME TEXT   the label, button or picture box shows TEXT somewhere in its text,
//                        a line break counting as a blank
//   rows NAME [COUNT]    the list holds at least one row (exactly COUNT rows, when given)
//   waitfile PATH        wait until the file PATH exists, for as long as it takes
//   unmapped NAME...     no library whose file name holds NAME is mapped into the program
//   answer TEXT          from now on, type TEXT into each name dialog that opens and confirm it,
//                        and close each message box with Return, writing its text as "told: TEXT"
//   grab FILE            save a picture of the window (into INSTALL_PROBE_GRABS, if set)
// When every step holds the program is ended with exit code 0; at the first that fails, with 1.
// Without INSTALL_PROBE_SCRIPT the probe does nothing.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int waitMs = 20000;

struct Failure {
    QString what;
};

class Probe {
public:
    void run(const QString &scriptPath)
    {
        QFile script(scriptPath);
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            finish(1, u"cannot read %1"_s.arg(scriptPath));
            return;
        }
        QTextStream lines(&script);
        int number = 0;
        try {
            while (!lines.atEnd()) {
                const QString line = lines.readLine().trimmed();
                ++number;
                if (line.isEmpty() || line.startsWith(u'#'))
                    continue;
                step(line);
                std::fprintf(stderr, "install probe: ok: %s\n", qPrintable(line));
            }
        } catch (const Failure &failure) {
            finish(1, u"%1:%2: %3"_s.arg(scriptPath).arg(number).arg(failure.what));
            return;
        }
        finish(0, u"every step holds"_s);
    }

private:
    void step(const QString &line)
    {
        const QString command = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1).trimmed();
        const QStringList names = rest.split(u' ', Qt::SkipEmptyParts);
        if (command == u"window")
            waitForWindow(rest);
        else if (command == u"shown")
            // A control may appear a moment after its window (tellarin loads after its first
            // paint): wait for it as a user would.
            for (const QString &name : names)
                expect(QTest::qWaitFor([&] { return control(name)->isVisible(); }, waitMs),
                       u"%1 is hidden"_s.arg(name));
        else if (command == u"hidden")
            for (const QString &name : names)
                expect(!control(name)->isVisible(), u"%1 is shown"_s.arg(name));
        else if (command == u"click")
            click(rest);
        else if (command == u"text")
            expect(
                shownText(rest.section(u' ', 0, 0)) == rest.section(u' ', 1),
                u"%1 shows \"%2\", not \"%3\""_s.arg(names.value(0), shownText(names.value(0)), rest.section(u' ', 1)));
        else if (command == u"contains")
            // A picture box wraps its text into lines: a line break counts as a blank.
            expect(shownText(rest.section(u' ', 0, 0)).simplified().contains(rest.section(u' ', 1).simplified()),
                   u"%1 shows \"%2\", without \"%3\""_s.arg(names.value(0), shownText(names.value(0)),
                                                            rest.section(u' ', 1)));
        else if (command == u"rows")
            expectRows(names.value(0), names.size() > 1 ? names[1].toInt() : -1);
        else if (command == u"waitfile")
            // The test that started the program says when to go on.
            while (!QFile::exists(rest))
                QTest::qWait(50);
        else if (command == u"grab")
            grab(rest);
        else if (command == u"unmapped")
            expectUnmapped(names);
        else if (command == u"answer")
            answerDialogs(rest);
        else
            throw Failure {u"unknown step \"%1\""_s.arg(command)};
    }

    static void expect(bool holds, const QString &otherwise)
    {
        if (!holds)
            throw Failure {otherwise};
    }

    static QWidget *shownWindow(const QString &name)
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        return nullptr;
    }

    static QString shownWindowNames()
    {
        QStringList names;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                names << (widget->objectName().isEmpty() ? widget->windowTitle() : widget->objectName());
        return names.isEmpty() ? u"none"_s : names.join(u", "_s);
    }

    void waitForWindow(const QString &name)
    {
        QWidget *found = nullptr;
        const bool shown = QTest::qWaitFor([&] { return (found = shownWindow(name)) != nullptr; }, waitMs);
        expect(shown, u"the window %1 is not shown (shown: %2)"_s.arg(name, shownWindowNames()));
        expect(QTest::qWaitForWindowExposed(found, waitMs), u"the window %1 is not exposed"_s.arg(name));
        found->activateWindow();
        expect(QTest::qWaitForWindowActive(found, waitMs), u"the window %1 is not active"_s.arg(name));
        m_window = found;
    }

    QWidget *control(const QString &name) const
    {
        expect(!m_window.isNull(), u"no window is waited for"_s);
        auto *found = m_window->findChild<QWidget *>(name);
        expect(found, u"the window %1 has no control %2"_s.arg(m_window->objectName(), name));
        return found;
    }

    void click(const QString &name) const
    {
        QWidget *target = control(name);
        expect(target->isVisible() && target->isEnabled(), u"%1 cannot be clicked"_s.arg(name));
        // The label of a stretched option button starts at its left edge.
        const QPoint where =
            qobject_cast<QRadioButton *>(target) ? QPoint(8, target->height() / 2) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
        QTest::qWait(50);
    }

    QString shownText(const QString &name) const
    {
        QWidget *target = control(name);
        if (auto *label = qobject_cast<QLabel *>(target))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            return button->text();
        // A picture box tells its printed lines as its text.
        if (const QVariant text = target->property("text"); text.isValid())
            return text.toString();
        throw Failure {u"%1 shows no text"_s.arg(name)};
    }

    void expectRows(const QString &name, int count) const
    {
        auto *view = qobject_cast<QAbstractItemView *>(control(name));
        expect(view && view->model(), u"%1 is no list"_s.arg(name));
        const int rows = view->model()->rowCount();
        expect(rows > 0, u"%1 is empty"_s.arg(name));
        expect(count < 0 || rows == count, u"%1 holds %2 rows, not %3"_s.arg(name).arg(rows).arg(count));
        std::fprintf(stderr, "install probe: %s holds %d rows\n", qPrintable(name), rows);
    }

    static void expectUnmapped(const QStringList &names)
    {
        QFile maps(u"/proc/self/maps"_s);
        expect(maps.open(QIODevice::ReadOnly), u"cannot read /proc/self/maps"_s);
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QString file = QString::fromLocal8Bit(line).section(u'/', -1);
            for (const QString &name : names)
                expect(!file.contains(name), u"%1 is mapped: %2"_s.arg(name, QString::fromLocal8Bit(line)));
        }
    }

    static void answerDialogs(const QString &name)
    {
        auto *poll = new QTimer(QCoreApplication::instance());
        QObject::connect(poll, &QTimer::timeout, poll, [name] {
            static QPointer<QDialog> answered;
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == answered)
                return;
            answered = dialog;
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                std::fprintf(stderr, "install probe: told: %s\n", qPrintable(box->text().replace(u'\n', u' ')));
            else if (auto *edit = dialog->findChild<QLineEdit *>())
                QTest::keyClicks(edit, name);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        poll->start(10);
    }

    void grab(const QString &file) const
    {
        const QString folder = qEnvironmentVariable("INSTALL_PROBE_GRABS");
        if (folder.isEmpty())
            return;
        expect(!m_window.isNull(), u"no window is waited for"_s);
        const QString path = QDir(folder).filePath(file);
        expect(m_window->grab().save(path), u"cannot save %1"_s.arg(path));
    }

    static void finish(int code, const QString &message)
    {
        std::fprintf(stderr, "install probe: %s\n", qPrintable(message));
        QCoreApplication::exit(code);
    }

    QPointer<QWidget> m_window;
};

void startProbe()
{
    const QString script = qEnvironmentVariable("INSTALL_PROBE_SCRIPT");
    if (script.isEmpty())
        return;
    // Runs once the program's event loop has started, with its first window on its way.
    const auto run = [script] { Probe().run(script); };
    QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
