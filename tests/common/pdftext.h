// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

// What a PDF reader finds in a printout: its lines page by page, or its words where they stand.
namespace fixture {

using Qt::StringLiterals::operator""_s;

/// The printed lines of each page of a PDF as a PDF reader finds them, each with its runs of
/// blanks made one and without the empty lines; empty when no reader (pdftotext) is installed.
inline QList<QStringList> pdfPages(const QByteArray &pdf)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("printout.pdf")));
    if (reader.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(reader, {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    QList<QStringList> pages;
    const QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // The text of the last page ends with a page break too.
    for (qsizetype p = 0; p + 1 < texts.size(); ++p) {
        QStringList lines;
        for (const QString &line : texts[p].split(u'\n'))
            if (const QString printed = line.simplified(); !printed.isEmpty())
                lines << printed;
        pages << lines;
    }
    return pages;
}

/// The size of the first page of a PDF made by Qt, in points.
inline QSizeF pdfPageSize(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    const QRegularExpressionMatch found = box.match(QString::fromLatin1(pdf));
    return found.hasMatch() ? QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble()) : QSizeF();
}

/// The lines of pages as pdfPages() reads them back from paper.
inline QList<QStringList> asPrinted(const QList<QStringList> &pages)
{
    QList<QStringList> printed;
    for (const QStringList &page : pages) {
        QStringList lines;
        for (const QString &line : page)
            if (const QString simple = line.simplified(); !simple.isEmpty())
                lines << simple;
        printed << lines;
    }
    return printed;
}

inline int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    // Each page object says "/Type /Page" and the page tree "/Type /Pages".
    return int(pdf.count("/Type /Page")) - int(pdf.count("/Type /Pages"));
}

/// A word where it stands on its page, in points.
struct Word {
    QString text;
    double left;
    double right;
    double top;
};

struct PdfText {
    double pageWidth = 0;
    QList<Word> words;
};

/// The words of each page, in reading order; empty when no reader (pdftotext, of
/// poppler-utils) is installed. Only the first page unless `allPages`.
inline QList<PdfText> readPdfPages(const QString &pdf, bool allPages = true)
{
    const QString reader = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (reader.isEmpty())
        return {};
    QProcess process;
    QStringList arguments {u"-bbox"_s};
    if (!allPages)
        arguments << u"-f"_s << u"1"_s << u"-l"_s << u"1"_s;
    process.start(reader, arguments << pdf << u"-"_s);
    if (!process.waitForFinished(30000))
        return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QList<PdfText> pages;
    const QRegularExpression page(uR"re(<page width="([\d.]+)")re"_s);
    const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"_s);
    const QStringList parts = out.split(u"</page>"_s);
    for (const QString &part : parts) {
        const QRegularExpressionMatch start = page.match(part);
        if (!start.hasMatch())
            continue;
        PdfText text;
        text.pageWidth = start.captured(1).toDouble();
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            text.words.append(
                {m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
        }
        pages.append(text);
    }
    return pages;
}

/// The words of the first page; no words when no reader is installed.
inline PdfText readPdfText(const QString &pdf)
{
    return readPdfPages(pdf, false).value(0);
}

/// The words of the line that begins with the word first, left to right.
inline QList<Word> lineStartingWith(const PdfText &text, const QString &first)
{
    QList<Word> line;
    for (const Word &word : text.words) {
        if (line.isEmpty() && word.text != first)
            continue;
        if (!line.isEmpty() && std::abs(word.top - line.first().top) > 1)
            break;
        line.append(word);
    }
    return line;
}

/// The words' texts, a blank between each.
inline QString joined(const QList<Word> &words)
{
    QStringList texts;
    for (const Word &word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

} // namespace fixture
