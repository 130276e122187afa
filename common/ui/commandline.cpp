// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace common {

namespace {

void write(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

std::optional<int> answer(const QStringList &arguments, const ProgramAbout &about, bool qtOptionsTaken)
{
    QCoreApplication::setApplicationName(about.name);
    QCoreApplication::setApplicationVersion(about.version);

    QCommandLineParser parser;
    parser.setApplicationDescription(about.description);
    // Qt's own options are words after one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption: its --help-all lists Qt's options, which only an application knows.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Displays this help."_s);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    const bool parsed = parser.parse(arguments);
    if (!parsed && !qtOptionsTaken)
        return std::nullopt;
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString why =
            parsed ? u"unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst()) : parser.errorText();
        write(stderr, u"%1: %2\nTry '%1 --help' for more information.\n"_s.arg(about.name, why));
        return 2;
    }
    if (parser.isSet(help)) {
        // Before the application exists the parser knows no program name: the usage line is ours.
        write(stdout, u"Usage: %1 [options]\n%2"_s.arg(about.name, parser.helpText().section(u'\n', 1)));
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, u"%1 %2\n"_s.arg(about.name, about.version));
        return 0;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv, const ProgramAbout &about)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return answer(arguments, about, false);
}

std::optional<int> answerCommandLine(const QCoreApplication &, const ProgramAbout &about)
{
    return answer(QCoreApplication::arguments(), about, true);
}

} // namespace common
