// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every Qt test. A run that CTest starts under a decimal-comma locale names it in
// TEST_DECIMAL_COMMA_LOCALE; before main, the C library takes its locale from the environment,
// as a program's QApplication does, so that a test without an application object meets the
// same locale. When that locale is not the one in effect, or writes no decimal comma, the run
// fails here: it would otherwise pass without having tested anything the C run did not.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool decimalCommaLocaleInEffect()
{
    const char *wanted = std::getenv("TEST_DECIMAL_COMMA_LOCALE");
    if (!wanted || !*wanted)
        return true;
    const char *taken = std::setlocale(LC_ALL, "");
    const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (!taken || !numeric || std::strcmp(numeric, wanted) != 0)
        std::fprintf(stderr,
                     "This test is to run under the locale %s, but the C library has %s in effect: the locale "
                     "is not installed. Generate it (./build.sh test does, with Debian's locales package and "
                     "locale-gen) and run the test again.\n",
                     wanted, numeric ? numeric : "no locale");
    else if (std::strcmp(std::localeconv()->decimal_point, ",") != 0)
        std::fprintf(stderr, "This test is to run under a locale that writes a decimal comma, but %s writes \"%s\".\n",
                     wanted, std::localeconv()->decimal_point);
    else
        return true;
    return false;
}

[[maybe_unused]] const bool localeChecked = [] {
    if (!decimalCommaLocaleInEffect()) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return true;
}();

} // namespace
