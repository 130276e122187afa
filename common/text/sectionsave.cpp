// SPDX-License-Identifier: GPL-3.0-or-later
#include "sectionsave.h"

#include <QDir>

namespace common {

using namespace Qt::StringLiterals;

namespace {

// Why nothing may be appended to the file, or the empty text when it may.
QString refusal(const ResultsFile &file)
{
    if (file.failed()) {
        // A file that could not even be created has nothing of its own to lose.
        if (!file.isOpen())
            return file.errorString();
        return u"an earlier write failed, so nothing more is added: %1"_s.arg(file.errorString());
    }
    if (!file.isOpen()) {
        if (file.path().isEmpty())
            return u"the results file is not open"_s;
        return u"%1 is not open"_s.arg(QDir::toNativeSeparators(file.path()));
    }
    return {};
}

} // namespace

QString appendSection(ResultsFile &file, const std::function<void(TextOutput &)> &write)
{
    if (QString why = refusal(file); !why.isEmpty())
        return why;
    write(file);
    return file.errorString();
}

QString appendSection(ResultsFile &file, const QStringList &lines)
{
    return appendSection(file, [&lines](TextOutput &out) {
        for (const QString &line : lines)
            out.line(line);
    });
}

QString saveFailure(const QString &subject, const QString &reason)
{
    return u"%1 could not be saved (%2)"_s.arg(subject, reason);
}

} // namespace common
