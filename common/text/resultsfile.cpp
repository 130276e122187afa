// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace common {

ResultsFile::~ResultsFile()
{
    close();
}

bool ResultsFile::create(const QString &path)
{
    close();
    m_error.clear();
    discardPendingLine();
    m_file.setFileName(path);
    // Unbuffered: each line reaches the system as it is written.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = u"%1 could not be created: %2"_s.arg(QDir::toNativeSeparators(path), m_file.errorString());
        return false;
    }
    return true;
}

bool ResultsFile::close()
{
    if (!m_file.isOpen())
        return !failed();
    if (!pendingLine().isEmpty()) {
        write(pendingLine());
        discardPendingLine();
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError && m_error.isEmpty())
        m_error =
            u"%1 could not be closed: %2"_s.arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    return !failed();
}

void ResultsFile::lineFinished(const QString &line)
{
    write(line + u'\n');
}

void ResultsFile::write(const QString &text)
{
    if (!m_file.isOpen()) {
        if (m_error.isEmpty())
            m_error = u"%1 is already closed; nothing more can be written to it"_s.arg(
                QDir::toNativeSeparators(m_file.fileName()));
        return;
    }
    if (!writeCompletely(m_file, text.toUtf8()) && m_error.isEmpty())
        m_error =
            u"%1 could not be written: %2"_s.arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
}

bool writeCompletely(QFileDevice &file, QByteArrayView bytes)
{
    // A write that stops part-way (a disk that runs full) returns a short count and leaves
    // no reason; writing the rest then fails with the system's own.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace common
