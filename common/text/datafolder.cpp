// SPDX-License-Identifier: GPL-3.0-or-later
#include "datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace common {

DataFolder findDataFolder(const QString &firstFile, const QString &currentFolder, const QString &installedFolder)
{
    QStringList tried;
    QStringList searched;
    for (const auto &[folder, role] : {std::pair {currentFolder, u"the current folder"_s},
                                       std::pair {installedFolder, u"the program's data folder"_s}}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir::cleanPath(folder);
        if (tried.contains(path))
            continue;
        tried << path;
        if (QFileInfo::exists(QDir(path).filePath(firstFile)))
            return {path, {}};
        searched << u"  %1 (%2)"_s.arg(QDir::toNativeSeparators(path), role);
    }
    return {{}, u"%1 is in none of the folders looked in:\n%2"_s.arg(firstFile, searched.join(u'\n'))};
}

QString installedDataFolder(const QString &executableFolder, const QString &program)
{
    return QDir::cleanPath(executableFolder + u"/../share/"_s + program);
}

} // namespace common
