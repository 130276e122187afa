#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions each program runs from the start of its process (the dynamic linker
# included) to its first paint: the first call of QBackingStore::flush, which hands the first
# painted window to the X server. Unlike milliseconds, the counts hold on a loaded machine.
#   tests/benchmark/count-startup-instructions.sh [build folder] [LABEL=PROGRAM ...]   (more programs, each
#   compared with the floors listed last before it)
# Needs valgrind and an X server on $DISPLAY; keeps the profiles for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
[ $# -gt 0 ] && shift
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: start an X server first (Xvfb :99 &, DISPLAY=:99)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

# Each program is compared with the floors at the size of its window, as in the benchmark: the
# one with one label, and the one showing the same texts as its first window, which the
# benchmark describes to it.
floor=$build/tests/benchmark/startup_floor
profiles=$(mktemp -d)
scratch=$(mktemp -d)
chmod 700 "$scratch"
for program in tellarin quenby; do
    "$build/tests/benchmark/benchmark" --first-window-texts $program "$scratch/$program-first-window.txt" \
        --data "$PWD/data" --results "$scratch"
done
programs=("floor-tellarin-size=$floor 1025x737" "floor-tellarin-texts=$floor --texts $scratch/tellarin-first-window.txt"
    "tellarin=$build/tellarin/tellarin" "floor-quenby-size=$floor 640x456"
    "floor-quenby-texts=$floor --texts $scratch/quenby-first-window.txt" "quenby=$build/quenby/quenby" "$@")

count() { # label program [argument]: prints the instructions to the first paint
    local label=$1 program arguments=("${@:3}")
    program=$(realpath "$2")
    (cd data && temp=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb \
        exec valgrind --tool=callgrind --dump-before='QBackingStore::flush*' \
        --callgrind-out-file="$profiles/$label.%p" "$program" "${arguments[@]}" >/dev/null 2>"$profiles/$label.log") &
    local pid=$!
    for _ in $(seq 1200); do
        [ -s "$profiles/$label.$pid.1" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$profiles/$label.$pid.1" ] || { echo "$label: no first paint" >&2; return 1; }
    mv "$profiles/$label.$pid.1" "$profiles/$label.first-paint"
    sed -n 's/^summary: //p' "$profiles/$label.first-paint"
}

ratio() { awk -v n="$1" -v f="$2" 'BEGIN { if (f) printf "%.3fx", n / f }'; }
base= textbase=
printf '%-20s %14s %8s %8s\n' "" instructions ratio texts
echo "(ratio: to the one-label floor before it; texts: to the floor showing the same texts before it)"
for entry in "${programs[@]}"; do
    label=${entry%%=*}
    read -r -a command <<<"${entry#*=}"
    n=$(count "$label" "${command[@]}")
    case "$label" in
    floor*-texts) printf '%-20s %14s %8s\n' "$label" "$n" "$(ratio "$n" "$base")"; textbase=$n; continue ;;
    floor*) base=$n textbase= ;;
    esac
    printf '%-20s %14s %8s %8s\n' "$label" "$n" "$(ratio "$n" "$base")" "$(ratio "$n" "$textbase")"
done
echo "profiles to the first paint: $profiles/*.first-paint (callgrind_annotate --inclusive=yes FILE)"
rm -rf "$scratch"
