#include "resultspaths.h"

#include <QDir>
#include <QProcessEnvironment>

namespace common {

QString temporaryFolder()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList names = environment.keys();
    names.sort();
    // Prefer the exact lower-case name, then any other spelling.
    if (environment.contains(QStringLiteral("temp")))
        return environment.value(QStringLiteral("temp"));
    for (const QString &name : names)
        if (name.compare(u"temp", Qt::CaseInsensitive) == 0)
            return environment.value(name);
    const QString tmpdir = environment.value(QStringLiteral("TMPDIR"));
    if (!tmpdir.isEmpty())
        return tmpdir;
    return QStringLiteral("/tmp");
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
