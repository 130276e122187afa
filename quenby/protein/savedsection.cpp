#include "savedsection.h"

namespace quenby::savedsection {

void fittedTab(common::TextOutput &out, int column)
{
    if (out.currentColumn() > column)
        out.print(QStringLiteral(" "));
    else
        out.tab(column);
}

QString append(common::ResultsFile &file, const QStringList &lines)
{
    for (const QString &line : lines)
        file.line(line);
    if (file.failed())
        return file.errorString();
    if (!file.isOpen())
        return QStringLiteral("The results file is not open");
    return {};
}

QString failureMessage(const QString &error)
{
    return QStringLiteral("These results could not be saved to print: ") + error;
}

} // namespace quenby::savedsection
