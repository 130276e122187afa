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
    shared.resultsInFallback = false;
    setPaths(shared, temporaryFolder);
    outcome.firstFailure = failureOf(shared, foodFilePath);
    if (!outcome.firstFailure.isEmpty()) {
        shared.resultsInFallback = true;
        shared.exportFile.close();
        shared.summariesFile.close();
        setPaths(shared, fallbackFolder);
        outcome.retryFailure = failureOf(shared, foodFilePath);
        if (!outcome.retryFailure.isEmpty()) {
            shared.exportFile.close();
            shared.summariesFile.close();
            return outcome;
        }
    }
    setReferenceValues(shared);
    outcome.ok = true;
    return outcome;
}

} // namespace tellarin
