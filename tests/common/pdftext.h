// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace fixture {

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

} // namespace fixture
