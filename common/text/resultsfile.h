// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textoutput.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace common {

/// Which file a path named when it was looked at: its device and inode.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

/// Why the file at path does not hold the size bytes written to it (naming the folder when that
/// is gone, the file when it is gone or of another size), or the empty text. With an identity,
/// another file put at the path counts as not whole too.
QString checkFileHolds(const QString &path, qint64 size, const FileIdentity *identity = nullptr);

/// A results file written line by line. Every finished line goes straight to the file,
/// so nothing written is lost however the program ends; the file is closed when this
/// object is destroyed.
class ResultsFile : public TextOutput {
public:
    ResultsFile() = default;
    ~ResultsFile() override;
    ResultsFile(const ResultsFile &) = delete;
    ResultsFile &operator=(const ResultsFile &) = delete;

    /// Creates the file empty (replacing one of that name) and opens it for writing.
    bool create(const QString &path);
    /// Writes a line not yet ended, then closes the file. Returns false if that failed.
    bool close();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

    /// True once a write has failed since the file was created.
    bool failed() const { return !m_error.isEmpty(); }
    /// What went wrong first, naming the file.
    const QString &errorString() const { return m_error; }

    /// The bytes that reached the file since it was created.
    qint64 bytesWritten() const { return m_written; }
    /// Why the file is not what was written to it: gone from its path (or its folder gone),
    /// replaced by another, or of another size. Empty when it is still there, whole.
    QString checkWhole() const;

protected:
    void lineFinished(const QString &line) override;

private:
    void write(const QString &text);

    QFile m_file;
    QString m_error;
    qint64 m_written = 0;
    bool m_created = false;
    // The file that create() made, told apart from another one later put at its path.
    FileIdentity m_identity;
};

/// Writes all of bytes to an unbuffered file. False when that failed; the file's
/// errorString() then gives the system's reason, also when part of the bytes were written.
bool writeCompletely(QFileDevice &file, QByteArrayView bytes);

} // namespace common
