/*
 * Builds the window's message for a failed save from the subject and the file's error text,
 * warning when an earlier write had failed.
 */
#include "savefailure.h"

namespace quenby {

QString saveFailure(const common::ResultsFile &file, bool failedBefore, const QString &subject)
{
    if (failedBefore)
        return QStringLiteral("%1 may not have been saved in full, as an earlier write failed (%2)")
            .arg(subject, file.errorString());
    return QStringLiteral("%1 could not be saved (%2)").arg(subject, file.errorString());
}

} // namespace quenby
