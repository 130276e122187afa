// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultspaths.h"

#include <QDir>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace common {

QString temporaryFolder()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty value names no folder: it counts as unset, never as the root folder.
    // Prefer the exact lower-case name, then any other spelling.
    if (const QString temp = environment.value(u"temp"_s); !temp.isEmpty())
        return temp;
    QStringList names = environment.keys();
    names.sort();
    for (const QString &name : names) {
        const QString value = environment.value(name);
        if (name.compare(u"temp", Qt::CaseInsensitive) == 0 && !value.isEmpty())
            return value;
    }
    if (const QString tmpdir = environment.value(u"TMPDIR"_s); !tmpdir.isEmpty())
        return tmpdir;
    return u"/tmp"_s;
}

QString fallbackFolder()
{
    return QDir::homePath();
}

QString joinPath(const QString &folder, const QString &fileName)
{
    if (folder.endsWith(u'/'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

} // namespace common
