// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windowtexts.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace benchmark {

/// The programs' environment for a run in the scratch folder, as NAME=value: their results
/// files and runtime folder there, on the X server.
QStringList programEnvironment(const QString &scratch);

/// Makes the first window of the program ("tellarin" or "quenby") as the program does at its
/// start, in this process, on the X server, and writes what the window shows at its first
/// paint into the file (windowtexts.h), for the floor that shows the same texts. It makes the
/// process's QApplication. Returns the exit status: 0 when the file was written.
int writeFirstWindowTextsHere(int &argc, char **argv, const QString &program, const QString &file,
                              const QString &dataFolder, const QString &scratch);

/// The same in a fresh process of this program, as a program's start is a fresh process;
/// returns what the file holds, read as the floor reads it, or nothing when none was written.
std::optional<WindowTexts> writeFirstWindowTexts(const QString &program, const QString &file, const QString &dataFolder,
                                                 const QString &scratch);

} // namespace benchmark
