// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolder.h"

#include "resultspaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// Why a lock file could not be made: QLockFile tells only the kind of failure, so the
// system's reason comes from making the file once more.
QString whyNotCreated(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.remove();
        return u"%1 could not be created"_s.arg(QDir::toNativeSeparators(path));
    }
    return u"%1 could not be created: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString());
}

std::unique_ptr<QLockFile> lockAt(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // A run holds its folder as long as it runs: a lock is stale only when its process is gone.
    lock->setStaleLockTime(0);
    return lock;
}

bool ownedByAnotherUser(const QString &path)
{
    return QFileInfo(path).ownerId() != ::getuid();
}

QString heldByAnotherUser(const QString &folder)
{
    return u"%1 is held by a run of another user"_s.arg(QDir::toNativeSeparators(folder));
}

// Who holds the folder's lock that this run could not take: the lock file names the process.
QString heldBy(const QLockFile &lock, const QString &folder, const QString &path)
{
    if (ownedByAnotherUser(path))
        return heldByAnotherUser(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program) && !program.isEmpty())
        return u"%1 is in use: %2 (process %3) keeps its results there"_s.arg(shown, program).arg(pid);
    return u"%1 is in use: another program keeps its results there"_s.arg(shown);
}

} // namespace

const QString ResultsFolder::folderLockName = u"foodout.lock"_s;

ResultsFolder::ResultsFolder(QString lockName) : m_lockName(std::move(lockName))
{
}

ResultsFolder::~ResultsFolder()
{
    release();
}

void ResultsFolder::release()
{
    m_folderLock.reset();
    m_programLock.reset();
    m_folder.clear();
}

ResultsFolder::Take ResultsFolder::take(const QString &folder, QString &failure)
{
    if (m_folderLock && m_folder == folder)
        return Take::Taken;
    const QString programPath = joinPath(folder, m_lockName);
    std::unique_ptr<QLockFile> programLock = lockAt(programPath);
    if (!programLock->tryLock(0)) {
        if (programLock->error() != QLockFile::LockFailedError) {
            failure = whyNotCreated(programPath);
            return Take::Failed;
        }
        // On a shared temporary folder another user's run holds it: ours cannot go there.
        if (ownedByAnotherUser(programPath)) {
            failure = heldByAnotherUser(folder);
            return Take::Failed;
        }
        return Take::Held;
    }
    const QString folderPath = joinPath(folder, folderLockName);
    std::unique_ptr<QLockFile> folderLock = lockAt(folderPath);
    if (!folderLock->tryLock(0)) {
        // The program's lock is let go with programLock: nothing of this run stays there.
        failure = folderLock->error() == QLockFile::LockFailedError ? heldBy(*folderLock, folder, folderPath)
                                                                    : whyNotCreated(folderPath);
        return Take::Failed;
    }
    // The folder held before is let go only once this one is held.
    release();
    m_programLock = std::move(programLock);
    m_folderLock = std::move(folderLock);
    m_folder = folder;
    return Take::Taken;
}

ResultsFolder::Result ResultsFolder::place(const QStringList &folders,
                                           const std::function<QString(const QString &folder)> &create)
{
    Result result;
    for (const QString &folder : folders) {
        QString failure;
        switch (take(folder, failure)) {
        case Take::Held:
            result.outcome = Outcome::HeldByAnotherRun;
            result.folder = folder;
            return result;
        case Take::Failed:
            break;
        case Take::Taken:
            failure = create(folder);
            if (failure.isEmpty()) {
                result.outcome = Outcome::Created;
                result.folder = folder;
                return result;
            }
            release();
            break;
        }
        result.failures << failure;
    }
    return result;
}

ResultsFolder::Result ResultsFolder::reserve(const QStringList &folders)
{
    return place(folders, [](const QString &) { return QString(); });
}

} // namespace common
