# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built programs as a user at a shell would: --help and --version answer on standard
output and exit 0 with no display at all (so no window can open), Qt's own options are still
taken, and what a program does not take is refused on standard error with exit status 2.

usage: test_command_line.py VERSION PROGRAM..."""

import os
import subprocess
import sys

from installtree import Checks

# (arguments, with a display, exit status, what standard output starts with, what standard error holds)
# A display is only needed where the application is made, for Qt's options; anything else is
# answered or refused before.
CASES = [
    (["--version"], False, 0, "{name} {version}\n", ""),
    (["-v"], False, 0, "{name} {version}\n", ""),
    (["--help"], False, 0, "Usage: {name} [options]\n", ""),
    (["-h"], False, 0, "Usage: {name} [options]\n", ""),
    (["-platform", "offscreen", "--version"], False, 0, "{name} {version}\n", ""),
    (["-style", "fusion", "--help"], True, 0, "Usage: {name} [options]\n", ""),
    (["--bogus"], True, 2, "", "{name}: Unknown option 'bogus'."),
    (["--bogus"], False, 2, "", "{name}: Unknown option 'bogus'."),
    (["-platformx", "offscreen"], False, 2, "", "{name}: Unknown option 'platformx'."),
    (["-qwindowtitle", "Food", "--version"], False, 0, "{name} {version}\n", ""),
    (["-platform", "offscreen", "--versionx"], False, 2, "", "{name}: Unknown option 'versionx'."),
    (["foodout.csv"], False, 2, "", "{name}: unexpected argument 'foodout.csv'."),
]


def run(program, arguments, display):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    if display:
        env["QT_QPA_PLATFORM"] = "offscreen"
    try:
        return subprocess.run([program] + arguments, env=env, capture_output=True, text=True, timeout=30,
                              stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return None


def main():
    version, programs = sys.argv[1], sys.argv[2:]
    checks = Checks()
    for program in programs:
        name = os.path.basename(program)
        for arguments, display, status, out, err in CASES:
            out, err = out.format(name=name, version=version), err.format(name=name)
            said = f"{name} {' '.join(arguments)}"
            answer = run(program, arguments, display)
            if not checks.expect(answer is not None, f"{said}: still running after 30 s"):
                continue
            checks.expect(answer.returncode == status, f"{said}: exit status {answer.returncode}, not {status}; "
                                                       f"it said: {answer.stdout}{answer.stderr}")
            checks.expect(answer.stdout.startswith(out) and (out or not answer.stdout),
                          f"{said}: standard output is {answer.stdout!r}")
            checks.expect(err in answer.stderr, f"{said}: standard error is {answer.stderr!r}, not {err!r}")
            if status == 2:
                checks.expect(f"Try '{name} --help'" in answer.stderr, f"{said}: no pointer to --help")
        help_text = run(program, ["--help"], False)
        if help_text is not None:
            for option in ("-h, --help", "-v, --version"):
                checks.expect(option in help_text.stdout, f"{name} --help does not list {option}")
    return checks.report("command line")


if __name__ == "__main__":
    sys.exit(main())
