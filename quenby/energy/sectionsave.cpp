/*
 * Runs the caller's writer against the results file, refusing first when an earlier write failed
 * or the file is not open, and afterwards returning the file's error text if writing failed.
 */
#include "sectionsave.h"

namespace quenby {

QString appendSection(common::ResultsFile &file, const std::function<void(common::TextOutput &)> &write)
{
    if (file.failed())
        return QStringLiteral("Nothing more can be saved: ") + file.errorString();
    if (!file.isOpen())
        return QStringLiteral("Nothing can be saved: the results file is not open.");
    write(file);
    if (file.failed())
        return file.errorString();
    return {};
}

} // namespace quenby
