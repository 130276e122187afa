// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace common {

/// Where a run reads its data files: the current folder when it holds any of the program's
/// data files, so that a teacher's own data in a folder of their own win, else the data
/// folder installed with the program. Every data file of the run comes from that one folder.
struct DataFolder {
    /// The folder chosen; empty when neither holds a data file.
    QString path;
    /// When none does: which files were looked for, and in which folders.
    QString failure;

    bool found() const { return !path.isEmpty(); }
};

/// Chooses the data folder of a run by its data files. Any one of them in the current folder
/// chooses that folder, even when it cannot be read or the others are not there, so that the
/// load refuses what is wrong; the installed data are never mixed in.
DataFolder findDataFolder(const QStringList &dataFiles, const QString &currentFolder, const QString &installedFolder);

/// The data folder installed with a program: share/<program> beside the folder that holds
/// the executable, as /usr/bin/<program> finds /usr/share/<program>. The build lays out the
/// same share/<program> beside its program folders.
QString installedDataFolder(const QString &executableFolder, const QString &program);

} // namespace common
