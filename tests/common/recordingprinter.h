// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/reportprinter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fixture {

/// A printer that keeps what is printed, page by page.
class RecordingPrinter : public common::ReportPrinter {
public:
    RecordingPrinter()
    {
        m_pages.append(QStringList());
        m_continued.append(0);
    }

    void setFont(const QString &name, double pointSize = 0) override
    {
        m_fontName = name;
        m_fontSize = pointSize;
    }
    void newPage() override
    {
        if (!pendingLine().isEmpty())
            endLine();
        m_pages.append(QStringList());
        m_continued.append(0);
    }
    bool finish() override
    {
        if (!pendingLine().isEmpty())
            endLine();
        m_finished = true;
        return true;
    }
    QString errorString() const override { return {}; }
    bool isOpen() const override { return true; }
    /// Nothing leaves the recording; it counts as printed.
    common::Delivery delivery() const override { return {}; }

    const QList<QStringList> &pages() const { return m_pages; }
    /// How many lines of each page continue a line too long for the printout's width.
    const QList<qsizetype> &continuedLines() const { return m_continued; }
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool isFinished() const { return m_finished; }

protected:
    void lineFinished(const QString &line) override
    {
        m_pages.last().append(line);
        if (continuesLine())
            ++m_continued.last();
    }

private:
    QList<QStringList> m_pages;
    QList<qsizetype> m_continued;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_finished = false;
};

} // namespace fixture
