#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 or 13 machine, builds, and then either runs the tests or starts a program.
#   ./build.sh test               install, check the code's format, build, run the tests: gcc (with the package
#                                 and lintian's check of it), then clang with the sanitizers, and last the fuzz
#                                 targets of the data readers
#   ./build.sh test-gcc           the same checks and the gcc tests alone
#   ./build.sh run tellarin|quenby  install, build, start the program on the bundled data
#   ./build.sh package            install, build, make the Debian package of both programs in build/
#   ./build.sh benchmark [options]  install, build, print the table of what a user waits for
#                                   (on $DISPLAY, or on an Xvfb of its own when none is set)
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev libxcb-damage0-dev fonts-liberation2 python3
    libcups2-dev                                           # the print service's client library
    qt6-svg-dev desktop-file-utils appstream dpkg-dev file # icons, menu entries, the package
    help2man)                                              # the manual pages
# The tests' extras: pdftotext to read a printout back, a print scheduler of their own and its
# commands (cups-daemon, cups-client), lintian to check the package, man to read the manual pages,
# locales for the locales below, lld to link the tests faster; clang-format, whichever version the
# release has; and clang, libFuzzer and clang's sanitizers (libclang-rt-dev brings those of the
# release's clang).
test_packages=(clang-format poppler-utils cups-daemon cups-client lintian man-db locales lld)
clang_packages=(clang libclang-rt-dev)
# The tests run again under these, which write a decimal comma, to show that no number changes.
test_locales=(de_DE.UTF-8 fr_FR.UTF-8)

# The releases whose package names are those above.
supported_releases="Debian 12 (bookworm) and Debian 13 (trixie)"

# BUILD_OS_RELEASE names another file in its place, for the tests of the check below.
os_release=${BUILD_OS_RELEASE:-/etc/os-release}

check_release() { # the packages above exist on this system's release
    local id="" version="" name="an unknown system"
    if [ -r "$os_release" ]; then
        id=$(. "$os_release" && echo "${ID:-}")
        version=$(. "$os_release" && echo "${VERSION_ID:-}")
        name=$(. "$os_release" && echo "${PRETTY_NAME:-${ID:-an unknown system}}")
    fi
    [ "$id" = debian ] && { [ "$version" = 12 ] || [ "$version" = 13 ]; } && return 0
    echo "$0 installs packages on $supported_releases only; this system is $name." >&2
    echo "Install the packages named in build.sh yourself, or use one of those releases." >&2
    return 1
}

install_packages() { # package...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    check_release
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

has_locale() { # locale: locale -a writes de_DE.utf8 for de_DE.UTF-8
    local available
    available=$(locale -a | sed 's/-//g')
    grep -qixF "${1//-/}" <<<"$available"
}

generate_locales() { # locale... (each as name.UTF-8)
    local missing=()
    for l in "$@"; do
        has_locale "$l" || missing+=("$l")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    for l in "${missing[@]}"; do
        # Enabled in /etc/locale.gen, so that a later locale-gen keeps it.
        "${sudo[@]}" sed -i "s/^# *\($l UTF-8\)\$/\1/" /etc/locale.gen
        grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen --keep-existing
    for l in "${missing[@]}"; do
        has_locale "$l" || { echo "The locale $l could not be generated." >&2; return 1; }
    done
}

jobs=$(nproc 2>/dev/null || echo 2)

check_format() { # every C++ file of the tree follows .clang-format
    find common quenby tellarin tests packaging -name '*.cpp' -o -name '*.h' | sort |
        xargs clang-format --dry-run -Werror
}

check_licence_lines() { # every source file names its licence in its first lines
    local unnamed
    unnamed=$(find common quenby tellarin tests packaging tools cmake .ci CMakeLists.txt build.sh \
        -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' \
        -o -name CMakeLists.txt -o -name build.sh -o -name run \) |
        while read -r f; do head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"; done)
    [ -z "$unnamed" ] && return 0
    echo "These source files lack the line SPDX-License-Identifier: GPL-3.0-or-later:" >&2
    echo "$unnamed" >&2
    return 1
}

build() { # folder, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j"$jobs"
}

# The folder build/ is configured alike by every command, so that none of them compiles again
# what another one built. Of the debug information the tests need line tables alone, for the
# backtraces of a crash or a sanitizer; the full information would make each build a quarter
# slower.
gcc_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    -DWARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON)

test_with_gcc() {
    check_format
    check_licence_lines
    build build "${gcc_options[@]}"
    ctest --test-dir build --output-on-failure -j"$jobs"
}

case "${1:-}" in
test-gcc)
    install_packages "${packages[@]}" "${test_packages[@]}"
    generate_locales "${test_locales[@]}"
    test_with_gcc
    ;;
test)
    install_packages "${packages[@]}" "${test_packages[@]}" "${clang_packages[@]}"
    generate_locales "${test_locales[@]}"
    test_with_gcc
    # One clang build serves both: every test under AddressSanitizer and UBSan, and the fuzz
    # targets, whose coverage needs the readers built the same way. The runs again under other
    # locales and at another scale run the same code: the gcc build has run them.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    build build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DFUZZ=ON -DWARNINGS_AS_ERRORS=ON
    ctest --test-dir build-clang --output-on-failure -j"$jobs" -LE 'fuzz-run|locale|scaled'
    ctest --test-dir build-clang --output-on-failure -j"$jobs" -L fuzz-run
    ;;
package)
    install_packages "${packages[@]}"
    build build "${gcc_options[@]}"
    cpack --config build/CPackConfig.cmake -G DEB -B build
    ;;
run)
    program=${2:-tellarin}
    case "$program" in tellarin | quenby) ;; *) echo "usage: $0 run tellarin|quenby" >&2; exit 2 ;; esac
    install_packages "${packages[@]}"
    # The program alone: the tests are built when they are run.
    cmake -S . -B build "${gcc_options[@]}"
    if ! cmake --build build -j"$jobs" --target "$program"; then
        # A newer compiler's new warnings must not keep a user from running the program.
        echo "$0: building $program again, with warnings not counted as errors" >&2
        cmake -S . -B build -DWARNINGS_AS_ERRORS=OFF
        cmake --build build -j"$jobs" --target "$program"
    fi
    cd data
    exec "../build/$program/$program"
    ;;
benchmark)
    shift
    install_packages "${packages[@]}" xvfb
    build build "${gcc_options[@]}"
    if [ -z "${DISPLAY:-}" ]; then
        displayfile=$(mktemp)
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
        xvfb=$!
        trap 'kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
        for _ in $(seq 100); do
            [ -s "$displayfile" ] && break
            sleep 0.1
        done
        [ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
        export DISPLAY=":$(head -n1 "$displayfile")"
    fi
    build/tests/benchmark/benchmark "$@"
    ;;
*)
    echo "usage: $0 test | $0 test-gcc | $0 run tellarin|quenby | $0 package | $0 benchmark [options]" >&2
    exit 2
    ;;
esac
