/*
 * Records a printout in memory as pages of finished lines. newPage and finish first end any line
 * still pending, so that it lands on the page it was written on.
 */
#include "reportprinter.h"

namespace common {

RecordingPrinter::RecordingPrinter()
{
    // Starts with one page, so that lineFinished always has a last page to join.
    m_pages.append(QStringList());
}

void RecordingPrinter::setFont(const QString &name, double pointSize)
{
    m_fontName = name;
    m_fontSize = pointSize;
}

void RecordingPrinter::newPage()
{
    if (!pendingLine().isEmpty())
        endLine();
    m_pages.append(QStringList());
}

bool RecordingPrinter::finish()
{
    if (!pendingLine().isEmpty())
        endLine();
    m_finished = true;
    return true;
}

void RecordingPrinter::lineFinished(const QString &line)
{
    m_pages.last().append(line);
}

} // namespace common
