// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/reportprinter.h"
#include "common/ui/deviceprinter.h"

#include "pdftext.h"
#include "recordingprinter.h"
#include "testscheduler.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// A printout as the user gets it on paper, beside the lines that the tests record.
namespace fixture {

/// A printout composed twice: recorded page by page, and printed into a PDF of A4 pages as
/// the programs do without a printer, then read back.
struct PrintedTwice {
    QList<QStringList> recorded;
    QList<PdfText> paper; // empty when no PDF reader is installed
};

inline PrintedTwice printTwice(const std::function<void(common::ReportPrinter &)> &compose)
{
    PrintedTwice printed;
    RecordingPrinter recording;
    compose(recording);
    recording.finish();
    printed.recorded = recording.pages();
    // The tests' print service does not answer: the printout goes into the PDF.
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"foodout.pdf"_s);
    {
        common::DevicePrinter printer({printModule(), pdf, folder.path()}, u"printout"_s, QPageSize(QPageSize::A4));
        compose(printer);
        if (!printer.finish())
            return printed;
    }
    printed.paper = readPdfPages(pdf);
    return printed;
}

inline QStringList wordsOf(const QList<QStringList> &pages)
{
    QStringList words;
    for (const QStringList &page : pages)
        for (const QString &line : page)
            words << line.split(u' ', Qt::SkipEmptyParts);
    return words;
}

/// What is wrong with the printout on paper: a recorded line wider than the layout's columns,
/// characters at another size than 10 points, a word beyond the right margin, a word on paper
/// that is not the recorded one.
inline QStringList faultsOnPaper(const PrintedTwice &printed, int columns)
{
    QStringList faults;
    for (const QStringList &page : printed.recorded)
        for (const QString &line : page)
            if (line.size() > columns)
                faults << u"wider than %1 columns: %2"_s.arg(columns).arg(line);
    QStringList onPaper;
    for (const PdfText &page : printed.paper) {
        // The PDF's margins are 10 points.
        const double rightEdge = page.pageWidth - 10;
        // Line by line, left to right: a reader takes columns of words for blocks of text.
        QList<Word> words = page.words;
        std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return std::pair(std::lround(a.top), a.left) < std::pair(std::lround(b.top), b.left);
        });
        for (const Word &word : std::as_const(words)) {
            onPaper << word.text;
            if (word.right > rightEdge + 0.5)
                faults << u"past the margin: %1 ends at %2 of %3"_s.arg(word.text).arg(word.right).arg(rightEdge);
            // A rule: Liberation Mono is 0.6 em wide, DejaVu Sans Mono 0.602, so 6 points a
            // character at 10 points.
            if (word.text.size() > 40 && word.text.count(u'_') == word.text.size()) {
                const double pitch = (word.right - word.left) / word.text.size();
                if (pitch < 5.995 || pitch > 6.03)
                    faults << u"a character %1 points wide, not 6"_s.arg(pitch);
            }
        }
    }
    if (!printed.paper.isEmpty() && onPaper != wordsOf(printed.recorded))
        faults << u"on paper: %1"_s.arg(onPaper.join(u' '));
    return faults;
}

} // namespace fixture
