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

// The options that Qt's application, its platform plugins and its widgets take for themselves,
// so that an option that is none of them is refused before an application, and so a display,
// is needed. Those with a value, then the flags.
constexpr const char16_t *qtValueOptions[] = {u"platform",      u"platformpluginpath",
                                              u"platformtheme", u"plugin",
                                              u"qmljsdebugger", u"qwindowgeometry",
                                              u"qwindowicon",   u"qwindowtitle",
                                              u"session",       u"display",
                                              u"geometry",      u"title",
                                              u"name",          u"visual",
                                              u"ncols",         u"cmap",
                                              u"style",         u"stylesheet"};
constexpr const char16_t *qtFlagOptions[] = {u"reverse", u"widgetcount", u"nograb", u"dograb", u"sync"};

void addQtOptions(QCommandLineParser &parser)
{
    for (const char16_t *name : qtValueOptions) {
        QCommandLineOption option(QString::fromUtf16(name), QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char16_t *name : qtFlagOptions) {
        QCommandLineOption option(QString::fromUtf16(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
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

    if (!qtOptionsTaken)
        addQtOptions(parser);

    const bool parsed = parser.parse(arguments);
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
