#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and then either runs the tests or starts a program.
#   ./build.sh test               install, build, run the tests (normal build and sanitizer build)
#   ./build.sh run tellarin|quenby  install, build, start the program on the bundled data
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qt6-base-dev fonts-liberation2 python3)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() { # folder, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j"$jobs"
}

case "${1:-}" in
test)
    install_packages
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
    ctest --test-dir build --output-on-failure -j"$jobs"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWARNINGS_AS_ERRORS=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
    ;;
run)
    program=${2:-tellarin}
    case "$program" in tellarin | quenby) ;; *) echo "usage: $0 run tellarin|quenby" >&2; exit 2 ;; esac
    install_packages
    # A newer compiler's new warnings must not keep a user from running the program.
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DWARNINGS_AS_ERRORS=OFF
    cd data
    exec "../build/$program/$program"
    ;;
*)
    echo "usage: $0 test | $0 run tellarin|quenby" >&2
    exit 2
    ;;
esac
