# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package with cpack and checks it with dpkg-deb: one package holding
exactly what cmake --install installs, owned by root with sound modes, programs without a
library search path, menu entries that
name the folders the package installs, and dependencies on the Qt 6 libraries the programs
link and the fonts they use, each of them a package of this system at a version it has.
Then Debian's own checker, lintian, must find no error and no warning in it.

usage: test_package.py BUILD_FOLDER"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from installtree import (PREFIX, PROGRAMS, Checks, desktop_entry, elf_files, exec_argv, files_under, homepage_missing,
                         install, library_paths)

# Each needed dependency, under any of its names: Debian 13 renamed the Qt core library and the
# print service's client library for their 64-bit time (the new packages provide the old names).
# The print service's comes from the print module, which the dependency scan reads as it reads the
# programs.
NEEDED = [("libqt6core6", "libqt6core6t64"), ("libqt6gui6",), ("libqt6widgets6",), ("libcups2", "libcups2t64"),
          ("libstdc++6",), ("libc6",), ("fonts-liberation2",)]


def run(*argv, **options):
    return subprocess.run(argv, check=True, capture_output=True, text=True, **options).stdout


def dependencies(depends):
    """(name, operator, version) of each dependency; alternatives count one by one."""
    found = []
    for clause in depends.split(","):
        for alternative in clause.split("|"):
            match = re.fullmatch(r"\s*([^\s(]+)\s*(?:\(\s*([<>=]+)\s*([^)\s]+)\s*\))?\s*", alternative)
            if match:
                found.append(match.groups())
    return found


def installed_version(package):
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}\t${Version}", package],
                            capture_output=True, text=True)
    if status.returncode != 0 or not status.stdout.startswith("install ok installed"):
        return None
    return status.stdout.split("\t")[1]


def check_control(checks, deb):
    fields = {}
    for name in ("Package", "Architecture", "Section", "Depends", "Description", "Maintainer", "Version"):
        fields[name] = run("dpkg-deb", "-f", deb, name).strip()
    checks.expect(fields["Package"] == "foodprograms", f"package named {fields['Package']}")
    architecture = run("dpkg", "--print-architecture").strip()
    checks.expect(fields["Architecture"] == architecture, f"architecture {fields['Architecture']}")
    checks.expect(fields["Section"] == "education", f"section {fields['Section']}")
    checks.expect("\n" in fields["Description"], "no long description")
    checks.expect(bool(fields["Maintainer"]), "no maintainer")

    depends = dependencies(fields["Depends"])
    names = {name for name, _, _ in depends}
    for needed in NEEDED:
        checks.expect(bool(names & set(needed)), f"no dependency on {' or '.join(needed)}: {fields['Depends']}")
    for name, operator, version in depends:
        have = installed_version(name)
        if not checks.expect(have is not None, f"depends on {name}, which this system does not have"):
            continue
        if operator:
            holds = subprocess.run(["dpkg", "--compare-versions", have, operator, version]).returncode == 0
            checks.expect(holds, f"depends on {name} ({operator} {version}); this system has {have}")


def listing(deb):
    """path -> (mode text, owner) of each entry of the package's file tree."""
    entries = {}
    for line in run("dpkg-deb", "-c", deb).splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        path = path.split(" -> ")[0]
        entries[os.path.normpath(path.lstrip("."))] = (mode, owner)
    return entries


def check_contents(checks, deb, build, scratch):
    entries = listing(deb)
    packaged = {path.lstrip("/") for path, (mode, _) in entries.items() if not mode.startswith("d")}
    destdir = os.path.join(scratch, "installed")
    install(build, destdir)
    installed = files_under(destdir)
    checks.expect(packaged == installed,
                  f"the package differs from cmake --install: only packaged {sorted(packaged - installed)}, "
                  f"only installed {sorted(installed - packaged)}")

    for path, (mode, owner) in entries.items():
        checks.expect(owner == "root/root", f"{path} owned by {owner}")
        if mode.startswith("d"):
            checks.expect(mode == "drwxr-xr-x", f"folder {path} has mode {mode}")
        elif path.startswith(f"{PREFIX}/bin/"):
            checks.expect(mode == "-rwxr-xr-x", f"program {path} has mode {mode}")
        else:
            checks.expect(mode == "-rw-r--r--", f"file {path} has mode {mode}")

    unpacked = os.path.join(scratch, "unpacked")
    run("dpkg-deb", "-x", deb, unpacked)
    # No program or shared object of the package looks for libraries in a folder of its own.
    programs = elf_files(unpacked)
    for name in PROGRAMS:
        checks.expect(os.path.join(unpacked, f"{PREFIX}/bin/{name}".lstrip("/")) in programs,
                      f"the package's {name} is no ELF program")
    for path, paths in library_paths(programs).items():
        checks.expect(not paths, f"the package's {os.path.relpath(path, unpacked)} carries {'; '.join(paths)}")
    for name in PROGRAMS:
        entry_path = os.path.join(unpacked, f"{PREFIX}/share/applications/{name}.desktop".lstrip("/"))
        if not checks.expect(os.path.isfile(entry_path), f"no menu entry for {name}"):
            continue
        entry = desktop_entry(entry_path)
        folder, argv = entry.get("Path", ""), exec_argv(entry.get("Exec", ""))
        checks.expect(folder == f"{PREFIX}/share/{name}" and entries.get(folder, ("",))[0].startswith("d"),
                      f"{name}: the menu entry starts in {folder}, which the package does not hold")
        checks.expect(len(argv) == 1 and entries.get(argv[0], ("",))[0] == "-rwxr-xr-x",
                      f"{name}: the menu entry runs {argv}, which the package does not hold")


def appstream_says_only_homepage_missing(deb, scratch):
    """Whether AppStream's check of the package's tree, the one lintian runs, finds nothing but
    the missing homepage."""
    unpacked = os.path.join(scratch, "appstream-tree")
    run("dpkg-deb", "-x", deb, unpacked)
    verdict = subprocess.run(["appstreamcli", "validate-tree", "--no-net", unpacked], capture_output=True, text=True)
    # The findings are the lines "X: id:tag ...", indented under each file's name.
    findings = [line.strip() for line in verdict.stdout.splitlines() if line.strip()[1:3] == ": "]
    return bool(findings) and all(homepage_missing(line) for line in findings)


def check_lintian(checks, deb, scratch):
    if not checks.expect(shutil.which("lintian") is not None, "lintian is not installed"):
        return
    verdict = subprocess.run(["lintian", "--fail-on", "error,warning", deb],
                             capture_output=True, text=True)
    tags = [line for line in verdict.stdout.splitlines() if line[:2] in ("E:", "W:")]
    # Debian 13's lintian fails the metainfo for any finding of AppStream's, the missing homepage
    # too (see homepage_missing): that one tag is accepted when AppStream finds nothing else.
    failed_appstream = [tag for tag in tags if tag.split()[2:3] == ["appstream-metadata-validation-failed"]]
    if failed_appstream and appstream_says_only_homepage_missing(deb, scratch):
        tags = [tag for tag in tags if tag not in failed_appstream]
    checks.expect(not tags and (verdict.returncode == 0 or failed_appstream),
                  f"lintian (exit status {verdict.returncode}) says:\n{verdict.stdout}{verdict.stderr}")


def main():
    build = os.path.abspath(sys.argv[1])
    checks = Checks()
    scratch = tempfile.mkdtemp(prefix="package-")
    try:
        output = os.path.join(scratch, "output")
        run("cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "DEB", "-B", output)
        debs = glob.glob(os.path.join(output, "*.deb"))
        if checks.expect(len(debs) == 1, f"cpack made {debs}"):
            print("built", os.path.basename(debs[0]))
            check_control(checks, debs[0])
            check_contents(checks, debs[0], build, scratch)
            check_lintian(checks, debs[0], scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return checks.report("Debian package")


if __name__ == "__main__":
    sys.exit(main())
