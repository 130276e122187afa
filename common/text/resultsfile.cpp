// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfile.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// Device and inode together tell the file that create made apart from another file later put at
// the same path.
FileIdentity identityOf(const struct stat &status)
{
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

} // namespace

QString checkFileHolds(const QString &path, qint64 size, const FileIdentity *identity)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!file.exists()) {
        const QString folder = file.absolutePath();
        if (!QFileInfo(folder).isDir())
            return u"the folder %1 is no longer there"_s.arg(QDir::toNativeSeparators(folder));
        return u"%1 is no longer there"_s.arg(shown);
    }
    struct stat status {};
    // A stat that fails counts as another file: with an identity given, only a file shown to be
    // the same one passes.
    if (identity && (::stat(QFile::encodeName(path).constData(), &status) != 0 || !(identityOf(status) == *identity)))
        return u"%1 is another file now, not the one written"_s.arg(shown);
    // The size is compared with what the system took, so a write cut short still passes when
    // nothing else changed.
    if (file.size() != size)
        return u"%1 holds %2 bytes, not the %3 written to it"_s.arg(shown).arg(file.size()).arg(size);
    return {};
}

ResultsFile::~ResultsFile()
{
    close();
}

bool ResultsFile::create(const QString &path)
{
    // Closing first writes a pending line into the previous file. The reset then starts errors,
    // counts and identity afresh; discarding the pending line covers one left while no file was
    // open.
    close();
    m_error.clear();
    m_written = 0;
    m_identity = {};
    m_created = false;
    discardPendingLine();
    m_file.setFileName(path);
    // Unbuffered: each line reaches the system as it is written.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = u"%1 could not be created: %2"_s.arg(QDir::toNativeSeparators(path), m_file.errorString());
        return false;
    }
    // When fstat fails the identity stays all zeros, which checkWhole takes as no identity and so
    // skips the check for a replaced file.
    if (struct stat status {}; ::fstat(m_file.handle(), &status) == 0)
        m_identity = identityOf(status);
    m_created = true;
    return true;
}

QString ResultsFile::checkWhole() const
{
    if (!m_created)
        return m_error.isEmpty() ? u"the results file was never made"_s : m_error;
    return checkFileHolds(m_file.fileName(), m_written, m_identity == FileIdentity {} ? nullptr : &m_identity);
}

bool ResultsFile::close()
{
    // Already closed: only earlier failures are reported, so an explicit close followed by the
    // destructor's close gives the same answer.
    if (!m_file.isOpen())
        return !failed();
    // The unended line goes out without a line end and is then dropped, so it cannot be written
    // twice.
    if (!pendingLine().isEmpty()) {
        write(pendingLine());
        discardPendingLine();
    }
    m_file.close();
    // Only the first error is kept, so a close error never hides an earlier write error.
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
    const bool whole = writeCompletely(m_file, text.toUtf8());
    // Unbuffered, the position is what the system took, also of a write that stopped part-way.
    m_written = m_file.pos();
    if (!whole && m_error.isEmpty())
        m_error =
            u"%1 could not be written: %2"_s.arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
}

bool writeCompletely(QFileDevice &file, QByteArrayView bytes)
{
    // A write that stops part-way (a disk that runs full) returns a short count and leaves
    // no reason; writing the rest then fails with the system's own.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        // A count of zero also ends the loop; otherwise a device taking nothing would repeat
        // forever.
        if (written <= 0)
            return false;
        // The bytes taken are dropped from the front, and the rest is offered again.
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace common
