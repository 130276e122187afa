# SPDX-License-Identifier: GPL-3.0-or-later
"""What the install tests share: installing the build into a temporary root, and reading
desktop entries."""

import os
import re
import subprocess

# What each program installs besides itself, and what it writes at its first window.
PROGRAMS = {
    "tellarin": {
        "metainfo": "org.foodprograms.tellarin",
        "data": ["tellarindata.csv"],
        "results": ["foodout2.txt", "foodout.csv"],
    },
    "quenby": {
        "metainfo": "org.foodprograms.quenby",
        "data": ["food.csv", "mtwcomp.csv", "rdatab.csv", "aacomp.csv",
                 "KRLcomp/mtnum.doc", "KRLcomp/mtwnum.doc"],
        "results": ["foodout.txt", "foodout.csv"],
    },
}
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
PREFIX = "/usr"


def homepage_missing(finding):
    """The one finding accepted: the project has no public homepage to name, and AppStream 1.0
    warns of that (0.16 does not); any other finding, of any level, is a fault."""
    return re.fullmatch(r"W: [^:\s]+:~: url-homepage-missing", finding.strip()) is not None


def probe_preload(probe):
    """The probe, behind the sanitizer runtime when the build uses one (it must load first)."""
    libraries = subprocess.run(["ldd", probe], capture_output=True, text=True).stdout
    runtime = [line.split("=>")[1].split()[0] for line in libraries.splitlines()
               if "libasan.so" in line and "=>" in line]
    return " ".join(runtime + [probe])


def elf_files(root, skip=()):
    """Every program and shared object below root (ELF files that the loader runs or loads),
    as paths; folders named in skip are passed over."""
    found = []
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in skip]
        for name in files:
            path = os.path.join(folder, name)
            if os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as held:
                head = held.read(18)
            # e_type: 2 an executable, 3 a shared object or a position-independent executable.
            if head[:4] == b"\x7fELF" and int.from_bytes(head[16:18], "little") in (2, 3):
                found.append(path)
    return sorted(found)


def library_paths(paths):
    """path -> the RPATH and RUNPATH entries of each ELF file's dynamic section, as readelf -d
    shows them (one readelf for all)."""
    found = {path: [] for path in paths}
    if not paths:
        return found
    shown = subprocess.run(["readelf", "-d", "--", *paths], capture_output=True, text=True, check=True).stdout
    current = paths[0]
    for line in shown.splitlines():
        if line.startswith("File: "):
            current = line[len("File: "):].strip()
        elif "(RPATH)" in line or "(RUNPATH)" in line:
            found.setdefault(current, []).append(line.strip())
    return found


def install(build, destdir):
    """cmake --install into DESTDIR under the prefix the package uses."""
    env = dict(os.environ, DESTDIR=destdir)
    subprocess.run(["cmake", "--install", build, "--prefix", PREFIX], env=env, check=True,
                   stdout=subprocess.DEVNULL)


def files_under(root):
    """Every file and link below root, as paths relative to it."""
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    keys = {}
    group = None
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                group = line[1:-1]
            elif group == "Desktop Entry" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key.strip()] = value.strip()
    return keys


def exec_argv(exec_value):
    """The program and arguments of an Exec key, without field codes (%f, %U, ...)."""
    return [word for word in exec_value.split() if not (len(word) == 2 and word.startswith("%"))]


class Checks:
    """Collects failures so that one run reports all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, holds, what):
        if not holds:
            self.failures.append(what)
            print("FAIL:", what, flush=True)
        return holds

    def report(self, name):
        if self.failures:
            print(f"{name}: {len(self.failures)} failures")
            return 1
        print(f"{name}: every check holds")
        return 0
