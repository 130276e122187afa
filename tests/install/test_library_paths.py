# SPDX-License-Identifier: GPL-3.0-or-later
"""Every program and shared object that the build makes carries no library search path (RPATH or
RUNPATH): the loader reads an empty entry, or one relative to the program, as a folder to load
libraries from, so a program started in a folder of one's own would load a library of that
folder. The installed programs and the package are checked by their own tests.

usage: test_library_paths.py BUILD_FOLDER"""

import os
import sys

from installtree import Checks, elf_files, library_paths


def main():
    build = os.path.abspath(sys.argv[1])
    checks = Checks()
    # CMake's own probes of the compiler are no part of the build's output.
    found = elf_files(build, skip=("CMakeFiles",))
    relative = {os.path.relpath(path, build) for path in found}
    for program in ("tellarin/tellarin", "quenby/quenby", "tests/install/libinstallprobe.so"):
        checks.expect(program in relative, f"the build made no {program} among {len(found)} ELF files")
    for path, paths in library_paths(found).items():
        checks.expect(not paths, f"{os.path.relpath(path, build)} carries {'; '.join(paths)}")
    print(f"{len(found)} programs and shared objects looked at")
    return checks.report("library search paths")


if __name__ == "__main__":
    sys.exit(main())
