# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a temporary root and checks it as a user meets it: the programs,
without a library search path, their read-only data, their menu entries (valid, starting the
program in its data folder), icons, metainfo and manual pages, and the print module; then starts
each installed program as its menu entry would, and from a folder of no data (holding files named
as its libraries), offscreen, and drives its first window with the install probe, and tellarin
once to a printout at its end.

usage: test_installed_programs.py BUILD_FOLDER SOURCE_DATA_FOLDER PROBE_LIBRARY PROBE_SCRIPTS VERSION"""

import filecmp
import glob
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from installtree import (ICON_SIZES, PREFIX, PROGRAMS, Checks, desktop_entry, elf_files, exec_argv, files_under,
                         homepage_missing, install, library_paths, probe_preload)

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def inside(destdir, path):
    """An absolute path of the installed system, inside the temporary root."""
    return os.path.join(destdir, path.lstrip("/"))


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    if head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


# Files named as libraries the programs load, which a start folder may hold: none may be loaded.
LIBRARY_NAMES = ["libQt6Core.so.6", "libQt6Widgets.so.6"]


def plant_libraries(folder):
    """Files named as the programs' libraries, too short to be loaded; their names."""
    for name in LIBRARY_NAMES:
        with open(os.path.join(folder, name), "wb") as planted:
            planted.write(b"not a library\n")
    return set(LIBRARY_NAMES)


def check_files(checks, destdir, source_data, name, spec):
    program = inside(destdir, f"{PREFIX}/bin/{name}")
    checks.expect(os.access(program, os.X_OK), f"{name}: no program in bin/")

    data = inside(destdir, f"{PREFIX}/share/{name}")
    checks.expect(files_under(data) == set(spec["data"]),
                  f"{name}: data folder holds {sorted(files_under(data))}, not {spec['data']}")
    for relative in spec["data"]:
        installed = os.path.join(data, relative)
        if not checks.expect(os.path.isfile(installed), f"{name}: {relative} not installed"):
            continue
        checks.expect(filecmp.cmp(installed, os.path.join(source_data, relative), shallow=False),
                      f"{name}: {relative} differs from the bundled file")
        mode = stat.S_IMODE(os.stat(installed).st_mode)
        checks.expect(mode == 0o644, f"{name}: {relative} has mode {mode:o}, not 644")


def check_library_paths(checks, destdir):
    """No installed program or shared object looks for libraries in a folder of its own."""
    programs = elf_files(inside(destdir, PREFIX))
    checks.expect(len(programs) >= len(PROGRAMS), f"only {len(programs)} ELF files installed")
    for path, paths in library_paths(programs).items():
        checks.expect(not paths, f"the installed {os.path.relpath(path, destdir)} carries {'; '.join(paths)}")


def check_desktop_entry(checks, destdir, name):
    path = inside(destdir, f"{PREFIX}/share/applications/{name}.desktop")
    if not checks.expect(os.path.isfile(path), f"{name}: no desktop entry"):
        return None
    validation = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    checks.expect(validation.returncode == 0 and not validation.stdout.strip(),
                  f"{name}: desktop-file-validate says: {validation.stdout.strip()}")
    entry = desktop_entry(path)
    checks.expect(entry.get("Path") == f"{PREFIX}/share/{name}",
                  f"{name}: the menu entry starts in {entry.get('Path')}, not in its data folder")
    argv = exec_argv(entry.get("Exec", ""))
    checks.expect(argv == [f"{PREFIX}/bin/{name}"], f"{name}: the menu entry runs {argv}")
    checks.expect(entry.get("Terminal") == "false", f"{name}: the menu entry opens a terminal")

    icon = entry.get("Icon", "")
    svg = inside(destdir, f"{PREFIX}/share/icons/hicolor/scalable/apps/{icon}.svg")
    if checks.expect(os.path.isfile(svg), f"{name}: no SVG icon named {icon!r}"):
        drawing = ElementTree.parse(svg).getroot()
        checks.expect(drawing.tag == "{http://www.w3.org/2000/svg}svg", f"{name}: the SVG icon is no SVG")
        shapes = [e for e in drawing.iter() if e.tag.rsplit("}", 1)[-1] in ("path", "ellipse", "polygon", "polyline", "rect", "line", "circle")]
        checks.expect(len(shapes) >= 3, f"{name}: the SVG icon draws {len(shapes)} shapes")
    for size in ICON_SIZES:
        png = inside(destdir, f"{PREFIX}/share/icons/hicolor/{size}x{size}/apps/{icon}.png")
        if checks.expect(os.path.isfile(png), f"{name}: no {size}x{size} icon"):
            checks.expect(png_size(png) == (size, size), f"{name}: the {size}x{size} icon is {png_size(png)}")
    return entry


def check_metainfo(checks, destdir, name, spec, version):
    path = inside(destdir, f"{PREFIX}/share/metainfo/{spec['metainfo']}.metainfo.xml")
    if not checks.expect(os.path.isfile(path), f"{name}: no metainfo"):
        return
    validation = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", path],
                                capture_output=True, text=True)
    # Every finding, down to the pedantic ones, is a line "X: id:tag ..."; success says none.
    findings = [line for line in validation.stdout.splitlines() if line[1:3] == ": "]
    unexpected = [line for line in findings if not homepage_missing(line)]
    checks.expect(not unexpected and (validation.returncode == 0 or findings),
                  f"{name}: appstreamcli validate --pedantic says: {validation.stdout.strip()}")
    component = ElementTree.parse(path).getroot()
    checks.expect(component.findtext("id") == spec["metainfo"], f"{name}: metainfo id {component.findtext('id')}")
    checks.expect(component.findtext("metadata_license") == "CC0-1.0", f"{name}: metainfo licence")
    checks.expect(component.findtext("project_license") == "GPL-3.0-or-later",
                  f"{name}: project licence {component.findtext('project_license')}")
    releases = [release.get("version") for release in component.iterfind("releases/release")]
    checks.expect(releases[:1] == [version], f"{name}: metainfo releases {releases}, the newest not {version}")
    for field in ("name", "summary"):
        checks.expect(bool((component.findtext(field) or "").strip()), f"{name}: metainfo has no {field}")
    checks.expect(component.find("description/p") is not None, f"{name}: metainfo has no description")
    developer = component.findtext("developer/name") or component.findtext("developer_name") or ""
    checks.expect(bool(developer.strip()), f"{name}: metainfo names no developer")
    checks.expect(component.findtext("launchable") == f"{name}.desktop",
                  f"{name}: metainfo launches {component.findtext('launchable')}")


def check_manual_page(checks, destdir, name, spec):
    """Installed compressed, it renders without a complaint and names what a user must know:
    the files the program reads and writes, where they go, and its options."""
    path = inside(destdir, f"{PREFIX}/share/man/man1/{name}.1.gz")
    if not checks.expect(os.path.isfile(path), f"{name}: no manual page"):
        return
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    shown = subprocess.run(["man", "--warnings", "-l", path], capture_output=True, text=True, env=env)
    checks.expect(shown.returncode == 0 and not shown.stderr.strip(), f"{name}: man says: {shown.stderr.strip()}")
    words = " ".join(re.sub(r"\u2010\n\s*", "", shown.stdout).split())  # words hyphenated at a line end
    for needed in [name, "--help", "--version", "temp", "foodout.pdf", f"/usr/share/{name}"] + spec["data"] + spec["results"]:
        checks.expect(needed in words, f"{name}: the manual page does not name {needed}")


def start_from_menu(destdir, entry, probe, script, environment, folder=None):
    """Runs the entry's Exec in its Path (or in the folder given), inside the temporary root."""
    argv = exec_argv(entry["Exec"])
    argv[0] = inside(destdir, argv[0])
    env = {k: v for k, v in os.environ.items() if k.lower() != "temp" and k != "TMPDIR"}
    env.update(environment, QT_QPA_PLATFORM="offscreen", LD_PRELOAD=probe_preload(probe),
               INSTALL_PROBE_SCRIPT=script)
    try:
        run = subprocess.run(argv, cwd=folder or inside(destdir, entry["Path"]), env=env, capture_output=True,
                             text=True, timeout=60)
    except subprocess.TimeoutExpired as stuck:
        said = stuck.stderr.decode(errors="replace") if stuck.stderr else ""
        run = subprocess.CompletedProcess(argv, -1, "", said + "\n(still running after 60 s)")
    print(f"{os.path.basename(argv[0])} with {', '.join(f'{k}=...' for k in environment)}:")
    print("".join(f"  {line}\n" for line in run.stderr.splitlines() if line.startswith("install probe:")), end="")
    return run


def check_start(checks, destdir, name, spec, entry, probe, script, scratch):
    data = inside(destdir, entry["Path"])
    data_before = {p: os.stat(os.path.join(data, p)).st_mtime_ns for p in files_under(data)}

    def start_with_results_in(variable, started, told, folder):
        """Starts the program with the variable naming a new folder; the results must go there."""
        results = tempfile.mkdtemp(dir=scratch)
        home = tempfile.mkdtemp(dir=scratch)
        run = start_from_menu(destdir, entry, probe, script, {variable: results, "HOME": home})
        checks.expect(run.returncode == 0, f"{name}: started {started}, the probe says:\n{run.stderr}")
        checks.expect(files_under(results) == set(spec["results"]),
                      f"{name}: {told}, the {folder} holds {sorted(files_under(results))}")
        return home

    # As set up for the class: temp names the results folder.
    start_with_results_in("temp", "from its menu entry", "with temp set", "results folder")

    # Started from the menu with no temp: the results go to the system's temporary folder.
    home = start_with_results_in("TMPDIR", "with no temp set", "with no temp set", "temporary folder")
    checks.expect(not files_under(home), f"{name}: with no temp set, results went home: {sorted(files_under(home))}")

    # Typed in a terminal in a folder of no data, such as the home folder: the program finds
    # its data in the data folder installed beside it. Files there named as its libraries are
    # not loaded.
    results = tempfile.mkdtemp(dir=scratch)
    empty = tempfile.mkdtemp(dir=scratch)
    planted = plant_libraries(empty)
    run = start_from_menu(destdir, entry, probe, script, {"temp": results, "HOME": empty}, folder=empty)
    checks.expect(run.returncode == 0, f"{name}: started in a folder of no data, the probe says:\n{run.stderr}")
    checks.expect(files_under(results) == set(spec["results"]),
                  f"{name}: started in a folder of no data, the results folder holds {sorted(files_under(results))}")
    checks.expect(files_under(empty) == planted,
                  f"{name}: started in a folder of no data, it wrote {sorted(files_under(empty) - planted)}")

    data_after = {p: os.stat(os.path.join(data, p)).st_mtime_ns for p in files_under(data)}
    checks.expect(data_after == data_before, f"{name}: the data folder changed while the program ran")


def check_printout(checks, destdir, entry, probe, scripts, scratch):
    """The installed tellarin prints at its end through the print module it finds beside it:
    with no print service, the printout is saved beside the results and the box names it."""
    results = tempfile.mkdtemp(dir=scratch)
    home = tempfile.mkdtemp(dir=scratch)
    run = start_from_menu(destdir, entry, probe, os.path.join(scripts, "tellarin-print.probe"),
                          {"temp": results, "HOME": home})
    checks.expect(run.returncode == 0, f"tellarin: printing at its end, the probe says:\n{run.stderr}")
    told = f"install probe: told: No printer is set up on this computer, so the printout has been saved as " \
           f"{results}/foodout.pdf"
    checks.expect(told in run.stderr.splitlines(), f"tellarin: the printout was not told as saved:\n{run.stderr}")
    pdf = os.path.join(results, "foodout.pdf")
    head = b""
    if os.path.isfile(pdf):
        with open(pdf, "rb") as printout:
            head = printout.read(5)
    checks.expect(head == b"%PDF-", f"tellarin: no printout in {pdf}")


def check_print_module(checks, destdir):
    """The print module lies in the package's private folder, readable, not executable, and links the
    print service's client library, which the programs themselves do not link."""
    modules = glob.glob(inside(destdir, f"{PREFIX}/lib/*/foodprograms/printqueue.so"))
    if not checks.expect(len(modules) == 1, f"not one print module in lib/<architecture>/foodprograms: {modules}"):
        return
    module = modules[0]
    mode = stat.S_IMODE(os.stat(module).st_mode)
    checks.expect(mode == 0o644, f"the print module has mode {mode:o}, not 644")
    needed = subprocess.run(["objdump", "-p", module], capture_output=True, text=True).stdout
    checks.expect(re.search(r"NEEDED\s+libcups\.so", needed) is not None, "the print module does not link libcups")
    for name in PROGRAMS:
        linked = subprocess.run(["objdump", "-p", inside(destdir, f"{PREFIX}/bin/{name}")], capture_output=True,
                                text=True).stdout
        for library in ("libcups", "libQt6PrintSupport"):
            checks.expect(library not in linked, f"{name} links {library}")


def main():
    build, source_data, probe, scripts = (os.path.abspath(argument) for argument in sys.argv[1:5])
    version = sys.argv[5]
    if not os.path.isfile(probe):
        print("no install probe at", probe)
        return 1
    checks = Checks()
    scratch = tempfile.mkdtemp(prefix="installed-programs-")
    try:
        destdir = os.path.join(scratch, "root")
        install(build, destdir)
        check_library_paths(checks, destdir)
        for name, spec in PROGRAMS.items():
            check_files(checks, destdir, source_data, name, spec)
            entry = check_desktop_entry(checks, destdir, name)
            check_metainfo(checks, destdir, name, spec, version)
            check_manual_page(checks, destdir, name, spec)
            if entry and entry.get("Exec") and entry.get("Path"):
                check_start(checks, destdir, name, spec, entry, probe,
                            os.path.join(scripts, f"{name}.probe"), scratch)
                if name == "tellarin":
                    check_printout(checks, destdir, entry, probe, scripts, scratch)
        check_print_module(checks, destdir)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return checks.report("installed programs")


if __name__ == "__main__":
    sys.exit(main())
