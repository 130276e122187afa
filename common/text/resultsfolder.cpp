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

} // namespace

ResultsFolder::ResultsFolder(QString lockName) : m_lockName(std::move(lockName))
{
}

ResultsFolder::~ResultsFolder() = default;

void ResultsFolder::release()
{
    m_lock.reset();
    m_folder.clear();
}

ResultsFolder::Take ResultsFolder::take(const QString &folder, QString &failure)
{
    if (m_lock && m_folder == folder)
        return Take::Taken;
    const QString path = joinPath(folder, m_lockName);
    auto lock = std::make_unique<QLockFile>(path);
    // A run holds its folder as long as it runs: a lock is stale only when its process is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // The folder held before is let go only once this one is held.
        m_lock = std::move(lock);
        m_folder = folder;
        return Take::Taken;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        failure = whyNotCreated(path);
        return Take::Failed;
    }
    // On a shared temporary folder another user's run holds it: ours cannot go there.
    if (QFileInfo(path).ownerId() != ::getuid()) {
        failure = u"%1 is held by a run of another user"_s.arg(QDir::toNativeSeparators(folder));
        return Take::Failed;
    }
    return Take::Held;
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
