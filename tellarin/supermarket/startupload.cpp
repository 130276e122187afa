#include "startupload.h"

#include "foodfile.h"
#include "referencevalues.h"

#include "common/text/fieldreader.h"
#include "common/text/resultspaths.h"

namespace tellarin {

namespace {

void openResultsAndLoad(Shared &shared, const QString &foodFilePath)
{
    if (!shared.exportFile.create(shared.csvpath))
        throw common::DataFileError(shared.exportFile.errorString());
    if (!shared.summariesFile.create(shared.txtpath))
        throw common::DataFileError(shared.summariesFile.errorString());
    common::FieldReader foodFile(foodFilePath);
    loadFoodFile(foodFile, shared);
}

void setPaths(Shared &shared, const QString &folder)
{
    shared.csvpath = common::joinPath(folder, QStringLiteral("foodout.csv"));
    shared.txtpath = common::joinPath(folder, QStringLiteral("foodout2.txt"));
}

} // namespace

StartupOutcome runStartupLoad(Shared &shared, const QString &foodFilePath, const QString &temporaryFolder,
                              const QString &fallbackFolder)
{
    StartupOutcome outcome;
    setPaths(shared, temporaryFolder);
    try {
        openResultsAndLoad(shared, foodFilePath);
    } catch (const common::DataFileError &first) {
        outcome.retried = true;
        outcome.firstFailure = first.message();
        shared.exportFile.close();
        shared.summariesFile.close();
        setPaths(shared, fallbackFolder);
        try {
            openResultsAndLoad(shared, foodFilePath);
        } catch (const common::DataFileError &retry) {
            outcome.retryFailure = retry.message();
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
