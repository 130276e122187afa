// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace common {

DataFolder findDataFolder(const QStringList &dataFiles, const QString &currentFolder, const QString &installedFolder)
{
    QStringList tried;
    QStringList searched;
    // The current folder is tried before the installed one. The first folder that holds any one
    // listed file wins at once, and the other files are not looked for.
    for (const auto &[folder, role] : {std::pair {currentFolder, u"the current folder"_s},
                                       std::pair {installedFolder, u"the program's data folder"_s}}) {
        if (folder.isEmpty())
            continue;
        // Cleaning makes the same folder written two ways count once, so it is searched and listed
        // only once.
        const QString path = QDir::cleanPath(folder);
        if (tried.contains(path))
            continue;
        tried << path;
        for (const QString &file : dataFiles)
            if (QFileInfo::exists(QDir(path).filePath(file)))
                return {path, {}};
        searched << u"  %1 (%2)"_s.arg(QDir::toNativeSeparators(path), role);
    }
    const QString looked = searched.join(u'\n');
    // One name stands alone; longer lists join the last name with "and", so a, b, c reads a, b and
    // c.
    if (dataFiles.size() < 2)
        return {{}, u"%1 is in none of the folders looked in:\n%2"_s.arg(dataFiles.join(u", "_s), looked)};
    const QString files = dataFiles.sliced(0, dataFiles.size() - 1).join(u", "_s) + u" and "_s + dataFiles.constLast();
    return {{}, u"None of %1 is in the folders looked in:\n%2"_s.arg(files, looked)};
}

QString installedDataFolder(const QString &executableFolder, const QString &program)
{
    // An executable folder of /usr/bin with program p gives /usr/share/p.
    return QDir::cleanPath(executableFolder + u"/../share/"_s + program);
}

} // namespace common
