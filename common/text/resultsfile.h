// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textoutput.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace common {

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

protected:
    void lineFinished(const QString &line) override;

private:
    void write(const QString &text);

    QFile m_file;
    QString m_error;
};

/// Writes all of bytes to an unbuffered file. False when that failed; the file's
/// errorString() then gives the system's reason, also when part of the bytes were written.
bool writeCompletely(QFileDevice &file, QByteArrayView bytes);

} // namespace common
