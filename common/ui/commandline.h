// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QCoreApplication;

namespace common {

/// What a program says of itself on its command line.
struct ProgramAbout {
    QString name;
    QString version;
    QString description;
};

/// Answers the command line before the application exists, so that no display is needed:
/// --help and --version on standard output (exit status 0), an argument the program does not
/// take on standard error (exit status 2). Returns the exit status when the program ends
/// there, nothing when it goes on. Qt's own options (-platform, -style, ...) are let through
/// for the application to take; any other option is refused here.
std::optional<int> answerCommandLine(int argc, char **argv, const ProgramAbout &about);

/// The same with what the application left of the command line: what is unknown now is
/// refused.
std::optional<int> answerCommandLine(const QCoreApplication &app, const ProgramAbout &about);

} // namespace common
