// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

namespace common {

/// The folder of a run's results files, held from before the first results file is made until
/// the run ends by two lock files there: the program's own, so that a second start of the same
/// program is told that it is running, and the folder's, which every program that writes its
/// results there takes (their files share names), so that no run touches the files of another.
/// A lock left behind by a run that crashed or was killed is taken over, since its process is
/// gone.
class ResultsFolder {
public:
    /// The lock file of the folder, whichever program holds it.
    static const QString folderLockName;

    /// lockName: the name of the program's own lock file.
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
    /// then let go and the next folder tried. A folder held by a run of another program is
    /// passed over like one that cannot take the files; one held by another run of the same
    /// program ends the search at once, and nothing is created anywhere.
    Result place(const QStringList &folders, const std::function<QString(const QString &folder)> &create);
    /// Only takes the lock of the first folder that takes it, for a program that makes its
    /// results files later; place() then keeps the folder held.
    Result reserve(const QStringList &folders);

    /// The folder whose lock is held, or the empty text.
    const QString &folder() const { return m_folder; }
    /// Lets the locks go, so that another run may take the folder.
    void release();

private:
    enum class Take { Taken, Held, Failed };
    Take take(const QString &folder, QString &failure);

    QString m_lockName;
    QString m_folder;
    // The folder's lock is taken after the program's and let go before it, so that a run
    // holding the folder's lock always holds its program's too.
    std::unique_ptr<QLockFile> m_programLock;
    std::unique_ptr<QLockFile> m_folderLock;
};

} // namespace common
