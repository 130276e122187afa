// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/deviceprinter.h"

#include "filesizelimit.h"
#include "pdftext.h"
#include "testscheduler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <list>
#include <memory>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

using fixture::joined;
using fixture::lineStartingWith;
using fixture::PdfText;
using fixture::readPdfText;
using fixture::Word;

// A printer on the default printer of the print service, else into the PDF at path.
PrintoutPlaces placesFor(const QString &path, const QString &fallbackFolder = {})
{
    // The print module comes from the test fixture, so these printers go through the same loading
    // as an installed program. The fallback folder is empty unless a test names one.
    return {fixture::printModule(), path, fallbackFolder};
}

// Sets an environment variable while it lives.
class ScopedVariable {
public:
    // Notes whether the variable was set and its old value before overwriting it, so the
    // destructor can tell an empty value from an unset variable.
    ScopedVariable(const QByteArray &name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name.constData())), m_old(qgetenv(name.constData()))
    {
        qputenv(m_name.constData(), value);
    }
    ~ScopedVariable()
    {
        // Puts back the old value, or removes the variable if it was unset, so that no row's
        // settings reach the next test.
        if (m_wasSet)
            qputenv(m_name.constData(), m_old);
        else
            qunsetenv(m_name.constData());
    }
    // Copying is deleted, which also rules out moving, so a list of these must build them in
    // place.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    QByteArray m_name;
    bool m_wasSet;
    QByteArray m_old;
};

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are included, so a stray dot-file left beside the printout also shows up in
    // the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class TestDevicePrinter : public QObject {
    Q_OBJECT

private slots:
    void withoutAPrinterThePrintoutGoesToAPdf();
    void unwritablePdfIsReported();
    void pdfThatDoesNotFitTheDiskIsReported_data();
    void pdfThatDoesNotFitTheDiskIsReported();
    void characterSizeFitsTheLayoutsWidth_data();
    void characterSizeFitsTheLayoutsWidth();
    void thePdfGoesHomeWhenTheResultsFolderIsGone_data();
    void thePdfGoesHomeWhenTheResultsFolderIsGone();
    void withoutThePrintModuleThePrintoutIsSavedAndToldWhy();
    void aPrinterRemovedBeforeTheJobIsToldByName();
    void theDefaultPrinterIsNamedAsCupsNamesIt_data();
    void theDefaultPrinterIsNamedAsCupsNamesIt();
};

// The printer module finds no default printer here, so the delivery must name the PDF path before
// a single line is printed.
void TestDevicePrinter::withoutAPrinterThePrintoutGoesToAPdf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    {
        DevicePrinter printer(placesFor(path), u"Tellarin"_s);
        QVERIFY(printer.isOpen());
        QCOMPARE(printer.delivery().way, Delivery::Way::savedNoPrinter);
        QCOMPARE(printer.delivery().file, path);
        printer.setFont(u"courier"_s, 10);
        // Each line starts at column 10 and ends with its number, so pages that get lost would
        // show up as missing numbers.
        for (int i = 0; i < 5; ++i)
            printer.line(Tab {10}, u"line ", i);
        printer.newPage();
        // More lines than a page holds: the printer breaks the page by itself.
        for (int i = 0; i < 150; ++i)
            printer.line(Tab {10}, u"line ", i);
        QVERIFY(printer.finish());
    }
    QVERIFY(QFile::exists(path));
    // One page before the explicit break, then at least two for the 150 lines.
    QVERIFY(fixture::pdfPageCount(path) >= 3);
}

void TestDevicePrinter::unwritablePdfIsReported()
{
    QTemporaryDir dir;
    // The folder inside the temporary directory is never created, so opening the file fails with
    // ENOENT and the printer is not open.
    const QString path = dir.filePath(u"missing folder/foodout.pdf"_s);
    DevicePrinter printer(placesFor(path), u"Quenby"_s);
    QVERIFY(!printer.isOpen());
    QCOMPARE(printer.errorString(),
             u"The printout could not be written to %1: %2."_s.arg(path, qt_error_string(ENOENT)));
    // Once the printer is not open, a line is taken without effect. Only finish reports the
    // failure, by returning false.
    printer.line(u"nothing happens, nothing fails");
    QVERIFY(!printer.finish());
}

void TestDevicePrinter::pdfThatDoesNotFitTheDiskIsReported_data()
{
    QTest::addColumn<QByteArray>("earlier"); // foodout.pdf of an earlier run; none when empty
    QTest::newRow("no earlier printout") << QByteArray();
    QTest::newRow("an earlier printout") << QByteArray("%PDF of an earlier run");
}

// The earlier file, when one is given, is written before the printer opens, so the test can check
// that a failed printout leaves it as it was.
void TestDevicePrinter::pdfThatDoesNotFitTheDiskIsReported()
{
    QFETCH(QByteArray, earlier);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    {
        DevicePrinter printer(placesFor(path), u"Tellarin"_s);
        QVERIFY(printer.isOpen());
        for (int i = 0; i < 200; ++i)
            printer.line(Tab {10}, u"a printout larger than the room that is left, line "_s, i);
        // The disk takes the first 4 KiB only.
        const FileSizeLimit limit(4096);
        // The limit is in force only from here, after every line was given, so the failure
        // expected is the one that finish reports, with EFBIG in its message.
        QVERIFY(!printer.finish());
        QCOMPARE(printer.errorString(),
                 u"The printout could not be written to %1: %2."_s.arg(path, qt_error_string(EFBIG)));
    }
    // Nothing half-written under the name, no stray temporary file beside it.
    QCOMPARE(entriesOf(dir.path()), earlier.isEmpty() ? QStringList() : QStringList {u"foodout.pdf"_s});
    // The earlier printout must come back byte for byte: the failed run did not replace or
    // truncate it.
    if (!earlier.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

void TestDevicePrinter::characterSizeFitsTheLayoutsWidth_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("pageSize");
    QTest::addColumn<int>("columns"); // the layout's width, where its rule ends
    QTest::addColumn<bool>("atTenPoints");
    // A4 takes about 95 columns at 10 points between its margins, Letter about 98, A5 about 66.
    QTest::newRow("84 columns on A4") << QPageSize::A4 << 84 << true;
    QTest::newRow("84 columns on Letter") << QPageSize::Letter << 84 << true;
    QTest::newRow("96 columns on Letter") << QPageSize::Letter << 96 << true;
    // 96 columns exceed A4's roughly 95 at 10 points, so the printer must take a smaller size.
    // A5's roughly 66 is short of 84 for the same reason.
    QTest::newRow("96 columns on A4") << QPageSize::A4 << 96 << false;
    QTest::newRow("84 columns on A5") << QPageSize::A5 << 84 << false;
}

void TestDevicePrinter::characterSizeFitsTheLayoutsWidth()
{
    QFETCH(QPageSize::PageSizeId, pageSize);
    QFETCH(int, columns);
    QFETCH(bool, atTenPoints);
    // The longest line of the protein quality section, printed from column 10: wider than
    // every layout here, it continues on the next line and leaves the size as it is.
    const QString longLine = u"Essential amino acids expressed as percentage of requirement for complete "
                             u"utilisation of the protein"_s;
    // The rule is printed from column 10, so with columns - 9 characters it ends exactly in the
    // last column. For 84 columns, that is 75 characters over columns 10 to 84.
    const QString rule = common::rule(columns - 9);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    {
        DevicePrinter printer(placesFor(path), u"Quenby"_s, QPageSize(pageSize));
        printer.setFont(u"courier"_s, 10);
        // The printer chooses its character size from this width. The test reads the size back
        // from the printed rule.
        printer.setLineWidth(columns);
        printer.line(u"margin");
        printer.line(Tab {10}, rule);
        printer.line(Tab {10}, longLine, u"    "); // trailing blanks leave no mark
        printer.line(Tab {10}, u"short");
        QVERIFY(printer.finish());
    }
    const PdfText text = readPdfText(path);
    // An empty word list means pdftotext could not be run, and nothing can then be measured.
    if (text.words.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed PDF");
    // Page width in points must match the requested paper within a point, so the PDF was drawn for
    // that size and not a default one.
    QVERIFY(std::abs(text.pageWidth - QPageSize(pageSize).size(QPageSize::Point).width()) < 1);

    const QList<Word> ruleLine = lineStartingWith(text, rule);
    QCOMPARE(ruleLine.size(), 1);
    // The pitch is the rule's printed width over its character count. For example, 75 characters
    // spanning 450 points give 6 points a character.
    const double pitch = (ruleLine.first().right - ruleLine.first().left) / rule.size();
    const double leftMargin = lineStartingWith(text, u"margin"_s).first().left;
    // Starting 9 pitches right of the line printed at column 1 puts the rule in column 10, within
    // half a point.
    QVERIFY(std::abs(ruleLine.first().left - (leftMargin + 9 * pitch)) < 0.5); // from column 10
    // The right edge is taken as the page width less a right margin equal to the left one.
    const double rightEdge = text.pageWidth - leftMargin;
    for (const Word &word : std::as_const(text.words))
        QVERIFY2(word.right <= rightEdge + 0.5,
                 qPrintable(u"%1 ends at %2 of %3"_s.arg(word.text).arg(word.right).arg(rightEdge)));
    // The long line whole, over two lines from column 10.
    QStringList words;
    bool inLongLine = false;
    for (const Word &word : std::as_const(text.words)) {
        // Collecting starts at "Essential" and stops at "short", across both printed lines. Joined
        // with single spaces, the words must rebuild the long line, so a break inside a word, or a
        // dropped word, fails the comparison.
        inLongLine = (inLongLine || word.text == u"Essential"_s) && word.text != u"short"_s;
        if (inLongLine)
            words << word.text;
    }
    QCOMPARE(words.join(u' '), longLine);
    // The last word of the line that starts the long text must end no further right than the rule,
    // so the wrapped text keeps to the layout's width.
    QVERIFY(lineStartingWith(text, u"Essential"_s).last().right <= ruleLine.first().right + 0.5);
    // Liberation Mono is 0.6 em wide, DejaVu Sans Mono 0.602: 6 points a character at 10 points.
    if (atTenPoints) {
        QVERIFY2(pitch > 5.995 && pitch < 6.03, qPrintable(QString::number(pitch)));
    } else {
        // When the layout is too wide for 10 points, the size shrinks only as far as it must. The
        // rule then ends less than one pitch short of the right edge.
        QVERIFY2(pitch < 5.995, qPrintable(QString::number(pitch)));
        // The largest size that fits: the rule reaches to within a character of the edge.
        QVERIFY2(ruleLine.first().right > rightEdge - pitch, qPrintable(QString::number(ruleLine.first().right)));
    }
}

void TestDevicePrinter::thePdfGoesHomeWhenTheResultsFolderIsGone_data()
{
    QTest::addColumn<bool>("beforeOpening"); // else after the printer was opened, while printing
    QTest::newRow("gone before the printout") << true;
    QTest::newRow("gone while printing") << false;
}

// The results folder is held by a unique pointer so it can be deleted either before the printer
// opens or after it, while lines are being printed.
void TestDevicePrinter::thePdfGoesHomeWhenTheResultsFolderIsGone()
{
    QFETCH(bool, beforeOpening);
    QTemporaryDir home;
    auto results = std::make_unique<QTemporaryDir>();
    const QString beside = results->filePath(u"foodout.pdf"_s);
    if (beforeOpening)
        results.reset();
    // The home folder is the fallback. When the folder of the requested path is gone, the PDF is
    // saved there under the same file name.
    DevicePrinter printer(placesFor(beside, home.path()), u"Quenby"_s);
    QVERIFY(printer.isOpen());
    printer.line(Tab {10}, u"saved all the same");
    // In the row where the folder is already gone, this reset does nothing. In the other row it
    // deletes the folder after opening and before finish.
    results.reset();
    QVERIFY2(printer.finish(), qPrintable(printer.errorString()));
    const QString pdf = home.filePath(u"foodout.pdf"_s);
    QCOMPARE(printer.delivery().way, Delivery::Way::savedNoPrinter);
    QCOMPARE(printer.delivery().file, pdf);
    QCOMPARE(deliveryText(printer.delivery()),
             u"No printer is set up on this computer, so the printout has been saved as\n%1"_s.arg(pdf));
    QFile saved(pdf);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("%PDF"));
}

void TestDevicePrinter::withoutThePrintModuleThePrintoutIsSavedAndToldWhy()
{
    // An install that lost its print module prints nothing, and says why.
    fixture::TestScheduler scheduler;
    // A nonempty failure means the test scheduler could not be set up; the test stops with its
    // message.
    QVERIFY2(scheduler.failure().isEmpty(), qPrintable(scheduler.failure()));
    QTemporaryDir dir;
    // Nothing is ever written at this path, so loading the print module from it must fail, and the
    // reason names the path.
    const QString module = dir.filePath(u"lib/foodprograms/printqueue.so"_s);
    const QString path = dir.filePath(u"foodout.pdf"_s);
    DevicePrinter printer({module, path, QString()}, u"Tellarin"_s);
    QVERIFY(printer.isOpen());
    printer.line(u"a printout");
    QVERIFY(printer.finish());
    const Delivery delivery = printer.delivery();
    QCOMPARE(delivery.way, Delivery::Way::savedNoPrinting);
    QVERIFY2(delivery.reason.contains(module), qPrintable(delivery.reason));
    QCOMPARE(deliveryText(delivery),
             u"Nothing was printed: the program's printing could not be loaded (%1).\n\nThe printout has been saved "
             u"as\n%2"_s.arg(delivery.reason, path));
    QVERIFY(QFile::exists(path));
    // No job reached the print service: the printout went only to the PDF.
    QCOMPARE(scheduler.jobs(), QList<int>());
}

void TestDevicePrinter::aPrinterRemovedBeforeTheJobIsToldByName()
{
    // The default of the print service itself, which is forgotten with its printer.
    fixture::TestScheduler scheduler;
    QVERIFY2(scheduler.failure().isEmpty(), qPrintable(scheduler.failure()));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.pdf"_s);
    DevicePrinter printer(placesFor(path), u"Quenby"_s);
    QVERIFY(printer.isOpen());
    // When the printer opens, it names the print service's default queue.
    QCOMPARE(printer.delivery().printer, scheduler.queue());
    printer.line(Tab {10}, u"printed after the printer went");
    // The queue is removed while the printer is open and before finish, so the job finds its
    // printer gone.
    QVERIFY(scheduler.command(u"lpadmin"_s, {u"-x"_s, scheduler.queue()}));
    QVERIFY2(printer.finish(), qPrintable(printer.errorString()));
    QCOMPARE(printer.delivery().way, Delivery::Way::savedPrinterGone);
    QCOMPARE(deliveryText(printer.delivery()),
             u"The default printer Classroom no longer exists.\n\nThe printout has been saved as\n%1"_s.arg(path));
    const PdfText text = readPdfText(path);
    if (text.words.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed PDF");
    // Drawn for the printer's paper, Letter.
    QVERIFY(std::abs(text.pageWidth - 612) < 1);
    // The text is still drawn into the saved PDF, for Letter paper, as the width check shows.
    QCOMPARE(joined(lineStartingWith(text, u"printed"_s)), u"printed after the printer went"_s);
}

void TestDevicePrinter::theDefaultPrinterIsNamedAsCupsNamesIt_data()
{
    // NAME=value for the environment; a value of a file lands in it (user: ~/.cups/lpoptions,
    // system: lpoptions of the client settings' folder).
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("named"); // empty: none
    QTest::newRow("nothing named") << QStringList() << QString();
    QTest::newRow("LPDEST, with an instance") << QStringList {u"LPDEST=Lab/duplex"_s} << u"Lab"_s;
    QTest::newRow("PRINTER") << QStringList {u"PRINTER=Office"_s} << u"Office"_s;
    QTest::newRow("PRINTER lp names none") << QStringList {u"PRINTER=lp"_s} << QString();
    QTest::newRow("the user's settings") << QStringList {u"user=Default Office/draft"_s} << u"Office"_s;
    QTest::newRow("the system's settings") << QStringList {u"system=Dest Lab\nDefault Hall"_s} << u"Hall"_s;
    QTest::newRow("the user's before the system's")
        << QStringList {u"user=Default Office"_s, u"system=Default Hall"_s} << u"Office"_s;
    QTest::newRow("LPDEST before the settings") << QStringList {u"LPDEST=Lab"_s, u"user=Default Office"_s} << u"Lab"_s;
}

// HOME and CUPS_SERVERROOT point at empty temporary folders, so only the row's own entries can
// name a default printer.
void TestDevicePrinter::theDefaultPrinterIsNamedAsCupsNamesIt()
{
    QFETCH(QStringList, set);
    QFETCH(QString, named);
    // No print service answers: what is named is all there is to tell.
    QTemporaryDir home;
    QTemporaryDir settings;
    const ScopedVariable homeFolder("HOME", QFile::encodeName(home.path()));
    const ScopedVariable clientSettings("CUPS_SERVERROOT", QFile::encodeName(settings.path()));
    // A list builds each variable in place and never moves it, which ScopedVariable's deleted copy
    // requires. The variables live until the end of the test.
    std::list<ScopedVariable> variables;
    for (const QString &entry : set) {
        // The entry is split at its first '=' only, so "system=Dest Lab\nDefault Hall" gives the
        // name "system" and the whole two-line value.
        const QString name = entry.section(u'=', 0, 0);
        const QByteArray value = entry.section(u'=', 1).toUtf8();
        if (name == u"user" || name == u"system") {
            if (name == u"user")
                QVERIFY(QDir(home.path()).mkpath(u".cups"_s));
            QFile file(name == u"user" ? home.filePath(u".cups/lpoptions"_s) : settings.filePath(u"lpoptions"_s));
            // The write must take every byte of the value plus its newline, or the row would test
            // a partly written settings file.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(value + '\n') == value.size() + 1);
        } else {
            variables.emplace_back(name.toLatin1(), value);
        }
    }
    DevicePrinter printer(placesFor(home.filePath(u"foodout.pdf"_s)), u"Quenby"_s);
    const Delivery delivery = printer.delivery();
    // Because no print service answers, a named printer gives savedNoService, and no name gives
    // savedNoPrinter.
    QCOMPARE(delivery.way, named.isEmpty() ? Delivery::Way::savedNoPrinter : Delivery::Way::savedNoService);
    QCOMPARE(delivery.printer, named);
}

QTEST_MAIN(TestDevicePrinter)
#include "test_deviceprinter.moc"
