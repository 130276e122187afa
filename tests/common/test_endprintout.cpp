// SPDX-License-Identifier: GPL-3.0-or-later
#include "filefixture.h"
#include "recordingprinter.h"

#include "common/ui/endprintout.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Declaring the metatype lets PrintoutFailure be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(common::PrintoutFailure)

namespace {

// A recording printer that can fail to open or to finish, or print into a file.
class TestPrinter : public fixture::RecordingPrinter {
public:
    // The opener sets these on each printer it makes, before handing the printer over.
    bool open = true;
    bool finishes = true;
    bool toFile = false;

    // The base finish is called even when failing, so pending lines are flushed and the pages stay
    // recorded for the test to read.
    bool finish() override
    {
        RecordingPrinter::finish();
        return finishes;
    }
    bool isOpen() const override { return open; }
    // Not opening and not finishing give the same text, which the failure rows expect as why.
    QString errorString() const override { return open && finishes ? QString() : u"the paper ran out"_s; }
    // Without toFile the default delivery is returned, which the recording printer treats as
    // printed.
    common::Delivery delivery() const override
    {
        common::Delivery delivery;
        if (toFile) {
            delivery.way = common::Delivery::Way::savedNoPrinter;
            delivery.file = u"/saved/foodout.pdf"_s;
        }
        return delivery;
    }
};

// With unset, openPrinter is never assigned; none returns no printer; closed returns a printer
// that is not open; failing returns one whose finish returns false.
enum class Opener { unset, none, closed, open, failing };

// A saved results file of two lines, the printer that the opener gives, and what reached it.
struct Run {
    // When readable is false, no file is written, so the saved path names a file that does not
    // exist.
    explicit Run(Opener opener = Opener::open, bool readable = true, bool toFile = false)
    {
        saved = temp.filePath(u"foodout.txt"_s);
        if (readable)
            fixture::writeFile(saved, "first line\nsecond line\n");
        if (opener != Opener::unset)
            printout.openPrinter = [this, opener, toFile]() -> std::unique_ptr<common::ReportPrinter> {
                ++opened;
                if (opener == Opener::none)
                    return nullptr;
                auto made = std::make_unique<TestPrinter>();
                made->open = opener != Opener::closed;
                made->finishes = opener != Opener::failing;
                made->toFile = toFile;
                // The Run keeps a raw pointer while ownership goes to the caller. The test later
                // compares it with the printer handed back.
                printer = made.get();
                return made;
            };
        printout.savedPath = saved;
        printout.prepare = [this](common::ReportPrinter &p) {
            steps << u"prepare"_s;
            p.setFont(u"courier"_s, 10);
        };
        // Every line is printed before the throw, so a compose failure leaves those lines on the
        // printer.
        printout.compose = [this](common::ReportPrinter &p, common::FieldReader &results) {
            steps << u"compose"_s;
            while (!results.atEnd())
                p.line(results.readLine());
            if (composeFails)
                throw common::DataFileError(u"foodout.txt, line 3: a section was expected"_s);
        };
    }

    common::PrintoutResult print() { return common::printAtTheEnd(&window, u"Program"_s, printout); }

    QTemporaryDir temp;
    QString saved;
    QWidget window;
    common::EndPrintout printout;
    bool composeFails = false;
    int opened = 0;
    TestPrinter *printer = nullptr;
    QStringList steps;
};

} // namespace

class TestEndPrintout : public QObject {
    Q_OBJECT

private slots:
    void printsTheSavedResultsAndKeepsThePrinter();
    void failures_data();
    void failures();
    void aPrintoutInAFileIsToldWithTheNormalPointer();
};

void TestEndPrintout::printsTheSavedResultsAndKeepsThePrinter()
{
    Run run;
    const common::PrintoutResult result = run.print();
    QCOMPARE(result.failure, common::PrintoutFailure::none);
    QCOMPARE(result.why, QString());
    // The printer handed back is the very one the opener made, now owned by the result.
    QCOMPARE(result.printer.get(), run.printer);
    QCOMPARE(run.steps, (QStringList {u"prepare"_s, u"compose"_s}));
    QCOMPARE(run.printer->fontName(), u"courier"_s);
    QCOMPARE(run.printer->pages(), QList<QStringList> {(QStringList {u"first line"_s, u"second line"_s})});
    QVERIFY(run.printer->isFinished());
}

void TestEndPrintout::failures_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("composeFails");
    QTest::addColumn<common::PrintoutFailure>("failure");
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("kept"); // the printer handed back, finished

    using F = common::PrintoutFailure;
    const QStringList none;
    const QStringList both {u"prepare"_s, u"compose"_s};
    // The file is read before anything else: a printer is not even opened.
    QTest::newRow("unreadable file") << Opener::open << false << false << F::unreadable << u"foodout.txt"_s << 0 << none
                                     << false;
    // With no opener, no printer can be asked for: opened stays 0 and the failure is noPrinter.
    QTest::newRow("no opener") << Opener::unset << true << false << F::noPrinter << u"no printer is available."_s << 0
                               << none << false;
    QTest::newRow("no printer") << Opener::none << true << false << F::noPrinter << u"no printer is available."_s << 1
                                << none << false;
    // A printer that is not open counts as no printer, and its errorString becomes why. Neither
    // prepare nor compose runs.
    QTest::newRow("printer not open") << Opener::closed << true << false << F::noPrinter << u"the paper ran out"_s << 1
                                      << none << false;
    // Only a failing finish still hands the printer back, with both steps run and the failure
    // unfinished.
    QTest::newRow("printer fails at the end")
        << Opener::failing << true << false << F::unfinished << u"the paper ran out"_s << 1 << both << true;
    // What was printed before the file read wrong is sent; the file's failure is told.
    QTest::newRow("file reads wrong while printing")
        << Opener::failing << true << true << F::unreadable << u"foodout.txt, line 3: a section was expected"_s << 1
        << both << true;
}

void TestEndPrintout::failures()
{
    QFETCH(Opener, opener);
    QFETCH(bool, readable);
    QFETCH(bool, composeFails);
    QFETCH(common::PrintoutFailure, failure);
    QFETCH(QString, why);
    QFETCH(int, opened);
    QFETCH(QStringList, steps);
    QFETCH(bool, kept);

    Run run(opener, readable);
    run.composeFails = composeFails;
    const common::PrintoutResult result = run.print();
    QCOMPARE(result.failure, failure);
    // Only containment is checked, since why can carry more text around the expected words.
    QVERIFY2(result.why.contains(why), qPrintable(result.why));
    QCOMPARE(run.opened, opened);
    QCOMPARE(run.steps, steps);
    QCOMPARE(result.printer != nullptr, kept);
    if (kept) {
        QVERIFY(run.printer->isFinished());
        // value() gives an empty string if no page or line exists, so a missing first line fails
        // the comparison instead of reading out of range.
        QCOMPARE(run.printer->pages().value(0).value(0), u"first line"_s);
    }
}

void TestEndPrintout::aPrintoutInAFileIsToldWithTheNormalPointer()
{
    Run run(Opener::open, true, true);
    // The printout itself runs under the busy pointer.
    run.printout.prepare = [](common::ReportPrinter &) { QGuiApplication::setOverrideCursor(Qt::WaitCursor); };
    run.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    QString told;
    bool busyWhileTold = true;
    QTimer poll;
    // The message box blocks print() in its own event loop. This timer, polled every 10 ms, finds
    // the box by its object name, records its text and the pointer state, and closes it with
    // Return.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != u"printoutfile"_s)
            return;
        poll.stop();
        told = box->text();
        busyWhileTold = QGuiApplication::overrideCursor() != nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(10);
    const common::PrintoutResult result = run.print();
    QCOMPARE(result.failure, common::PrintoutFailure::none);
    QVERIFY2(told.contains(u"/saved/foodout.pdf"_s), qPrintable(told));
    // The file message must be shown with no override pointer in force.
    QVERIFY(!busyWhileTold);
}

QTEST_MAIN(TestEndPrintout)
#include "test_endprintout.moc"
