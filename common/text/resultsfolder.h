// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

namespace common {

/// The folder of a run's results files, held by a lock file there from before the first
/// results file is made until the run ends, so that a second start of the same program with
/// the same folder leaves the first run's files alone. A lock left behind by a run that
/// crashed or was killed is taken over, since its process is gone.
class ResultsFolder {
public:
    /// lockName: the name of the lock file, one per program, so that programs that write
    /// different files may run side by side.
    explicit ResultsFolder(QString lockName);
    ~ResultsFolder();
    ResultsFolder(const ResultsFolder &) = delete;
    ResultsFolder &operator=(const ResultsFolder &) = delete;

    enum class Outcome { Created, HeldByAnotherRun, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        /// Created: the folder of the results; HeldByAnotherRun: the folder that run holds.
        QString folder;
        /// Why each folder tried did not take the results, in the order tried.
        QStringList failures;
    };

    /// Puts the results in the first of the folders that takes them. For each in turn it
    /// takes the folder's lock, then runs create(folder), which makes the results files and
    /// returns the empty text, or closes what it made and returns why it failed; the lock is
    /// then let go and the next folder tried. A folder whose lock another run of the program
    /// holds ends the search at once: nothing is created there.
    Result place(const QStringList &folders, const std::function<QString(const QString &folder)> &create);
    /// Only takes the lock of the first folder that takes it, for a program that makes its
    /// results files later; place() then keeps the folder held.
    Result reserve(const QStringList &folders);

    /// The folder whose lock is held, or the empty text.
    const QString &folder() const { return m_folder; }
    /// Lets the lock go, so that another run may take the folder.
    void release();

private:
    enum class Take { Taken, Held, Failed };
    Take take(const QString &folder, QString &failure);

    QString m_lockName;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace common
