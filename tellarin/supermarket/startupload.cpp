// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupload.h"

#include "foodfile.h"
#include "referencevalues.h"

#include "common/text/fieldreader.h"
#include "common/text/resultsfile.h"
#include "common/text/resultspaths.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// Why the results files could not be created or the food file loaded, or the empty text.
QString failureOf(Shared &shared, const QString &foodFilePath)
{
    if (!shared.exportFile.create(shared.csvpath))
        return shared.exportFile.errorString();
    if (!shared.summariesFile.create(shared.txtpath))
        return shared.summariesFile.errorString();
    try {
        common::FieldReader foodFile(foodFilePath);
        loadFoodFile(foodFile, shared);
    } catch (const common::DataFileError &error) {
        return error.message();
    }
    return {};
}

void setPaths(Shared &shared, const QString &folder)
{
    shared.csvpath = common::joinPath(folder, u"foodout.csv"_s);
    shared.txtpath = common::joinPath(folder, u"foodout2.txt"_s);
}

} // namespace

StartupOutcome runStartupLoad(Shared &shared, const QString &foodFilePath, const QString &temporaryFolder,
                              const QString &fallbackFolder)
{
    StartupOutcome outcome;
    const common::ResultsFolder::Result placed =
        shared.resultsFolder.place({temporaryFolder, fallbackFolder}, [&](const QString &folder) {
            setPaths(shared, folder);
            const QString failure = failureOf(shared, foodFilePath);
            if (!failure.isEmpty()) {
                shared.exportFile.close();
                shared.summariesFile.close();
            }
            return failure;
        });
    shared.resultsInFallback = !placed.failures.isEmpty();
    outcome.firstFailure = placed.failures.value(0);
    outcome.retryFailure = placed.failures.value(1);
    switch (placed.outcome) {
    case common::ResultsFolder::Outcome::HeldByAnotherRun:
        outcome.runningWithResultsIn = placed.folder;
        return outcome;
    case common::ResultsFolder::Outcome::Failed:
        return outcome;
    case common::ResultsFolder::Outcome::Created:
        break;
    }
    setReferenceValues(shared);
    outcome.ok = true;
    return outcome;
}

} // namespace tellarin
