# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the built programs as a newcomer at a shell would, offscreen, driven by the install
probe: from an empty folder they find the data the build lays out beside them; a folder of
one's own data is used over those (and files there named as the programs' libraries are not
loaded), and a faulty first data file there is refused, not passed over, leaving an earlier
run's results files as they were, and so is a folder of some of quenby's data files without
the one it needs; a second
start with the same results folder leaves the first run's files as they are; the other program
started with that folder passes it over for the home folder, and with both held cannot start,
and touches no file; a start after a killed run works; a results folder removed while a program
runs is told as gone at its end.

usage: test_start_folders.py SOURCE_DATA_FOLDER PROBE_LIBRARY PROBE_SCRIPTS TELLARIN QUENBY"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from installtree import PROGRAMS, Checks, files_under, probe_preload

# Two foods of the bundled files, on tellarin's first shelf and at the head of quenby's list.
OWN_TELLARIN_FOODS = 2
OWN_QUENBY_FOODS = 2

# What each program shows when another run holds its results folder.
REFUSED = {
    "tellarin": "window a1browse\nshown startupfailure\nhidden Frame1\n"
                "contains startupfailure Tellarin is already running\n",
    "quenby": "window Form1\nshown Picture1\nhidden Frame1 Frame2\n",
}
# Each program with its data loaded and its results files made, then waiting for the test's word.
# Where the other program's results go when the first holds the temporary folder: the home
# folder, which its window names.
IN_HOME = {
    "tellarin": "window a1browse\nshown Frame1\nclick end\nwindow zendform\ncontains Picture1 {home}\n",
    "quenby": "window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\nshown gobrowse\n"
              "contains Picture8 {home}/foodout.txt and {home}/foodout.csv\n",
}
# What the other program shows when runs of the first hold both the temporary and the home folder.
NOWHERE = {
    "tellarin": "window a1browse\nshown startupfailure\nhidden Frame1\n"
                "contains startupfailure Tellarin cannot start.\n"
                "contains startupfailure {temp} is in use: {holder} (process\n"
                "contains startupfailure {home} is in use: {holder} (process\n",
    "quenby": "window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\n"
              "shown Picture1\nhidden gobrowse\ncontains Picture1 The results files could not be created\n"
              "contains Picture1 {temp} is in use: {holder} (process\n"
              "contains Picture1 {home} is in use: {holder} (process\n",
}
HOLDING = {
    "tellarin": "window a1browse\nshown Frame1\nwaitfile {release}\n",
    "quenby": "window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\nshown gobrowse\n"
              "waitfile {release}\n",
}
# What each program says at its end when the folder of its results was removed while it ran.
VANISHED = {
    "tellarin": HOLDING["tellarin"] + "click end\nwindow zendform\n"
                "contains endmessage The foods of the meals could not be saved (the folder {results} is no longer "
                "there).\ncontains endmessage The saved results are not kept (the folder {results} is no longer "
                "there), so they cannot be printed.\n",
    "quenby": HOLDING["quenby"] + "click Command1\nshown Frame3\n"
              "contains Picture8 The results you saved to print are not kept: the folder {results} is no longer "
              "there.\n",
}


class Runs:
    def __init__(self, probe, scripts, scratch):
        self.probe, self.scripts, self.scratch = probe, scripts, scratch

    def script(self, text):
        handle, path = tempfile.mkstemp(suffix=".probe", dir=self.scratch)
        with os.fdopen(handle, "w") as script:
            script.write(text)
        return path

    def environment(self, script, results, home):
        env = {k: v for k, v in os.environ.items() if k.lower() != "temp" and k != "TMPDIR"}
        env.update(QT_QPA_PLATFORM="offscreen", LD_PRELOAD=probe_preload(self.probe), INSTALL_PROBE_SCRIPT=script,
                   temp=results, HOME=home or tempfile.mkdtemp(dir=self.scratch))
        return env

    def start(self, program, folder, script, results, home=None):
        return subprocess.Popen([program], cwd=folder, env=self.environment(script, results, home),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def run(self, program, folder, script, results, home=None):
        """Runs the program to its end; (exit status, what the probe said)."""
        process = self.start(program, folder, script, results, home)
        try:
            _, said = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            _, said = process.communicate()
            return -1, said + "\n(still running after 60 s)"
        return process.returncode, said

    def folder(self):
        return tempfile.mkdtemp(dir=self.scratch)


def wait_for(condition, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


def contents(folder):
    """The files of folder itself with their bytes (a home folder may gain caches below it)."""
    found = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as held:
                found[name] = held.read()
    return found


def own_data(source, name, folder):
    """A complete data set of one's own: the bundled files with a shorter food list."""
    for relative in PROGRAMS[name]["data"]:
        if "/" not in relative:
            shutil.copy(os.path.join(source, relative), folder)
    first = PROGRAMS[name]["data"][0]
    with open(os.path.join(source, first), encoding="utf-8") as bundled:
        lines = bundled.readlines()
    if name == "tellarin":
        kept = lines[:OWN_TELLARIN_FOODS] + ["-999" + ",0" * 41 + "\n"]
    else:
        kept = lines[:1 + OWN_QUENBY_FOODS] + ["9000" + ",0" * 36 + "\n"]
    with open(os.path.join(folder, first), "w", encoding="utf-8") as own:
        own.writelines(kept)


def check_data_folders(checks, runs, source, name, program):
    # From an empty folder, as from the repository's root: the data laid out beside the build.
    empty, results = runs.folder(), runs.folder()
    status, said = runs.run(program, empty, os.path.join(runs.scripts, f"{name}.probe"), results)
    checks.expect(status == 0, f"{name}: started in an empty folder, the probe says:\n{said}")
    checks.expect(files_under(results) == set(PROGRAMS[name]["results"]),
                  f"{name}: started in an empty folder, the results folder holds {sorted(files_under(results))}")
    checks.expect(not files_under(empty), f"{name}: started in an empty folder, it wrote {sorted(files_under(empty))}")

    # A folder of one's own data wins over the program's; files there named as the program's
    # libraries are not loaded.
    own = runs.folder()
    own_data(source, name, own)
    for library in ("libQt6Core.so.6", "libQt6Widgets.so.6"):
        with open(os.path.join(own, library), "wb") as planted:
            planted.write(b"not a library\n")
    if name == "tellarin":
        script = ("window a1browse\nshown Frame1\nclick Option2\nclick Command1\nclick greengrocery\n"
                  f"window greengroceryform\nclick command1\nwindow xselection\nrows List1 {OWN_TELLARIN_FOODS}\n")
    else:
        script = ("window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\n"
                  f"text Label1 You have information about the composition of {OWN_QUENBY_FOODS} foods\n")
    status, said = runs.run(program, own, runs.script(script), runs.folder())
    checks.expect(status == 0, f"{name}: started in a folder of its own data, the probe says:\n{said}")

    # A faulty first data file there is refused, not passed over for the program's own, and
    # the results an earlier run left in the temporary folder and in the home folder stay as
    # they were, byte for byte.
    faulty = runs.folder()
    with open(os.path.join(faulty, PROGRAMS[name]["data"][0]), "w", encoding="utf-8") as broken:
        broken.write("1,\"a food cut short\"\n")
    if name == "tellarin":
        script = ("window a1browse\nshown startupfailure\nhidden Frame1\n"
                  "contains startupfailure tellarindata.csv, line 2: the file ends\n")
    else:
        script = ("window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\n"
                  "shown Picture1\nhidden gobrowse\ncontains Picture1 could not be read into memory\n")
    results, home = runs.folder(), runs.folder()
    earlier = {results_file: f"saved by an earlier run of {name}\r\n".encode() for results_file in
               PROGRAMS[name]["results"]}
    for folder in (results, home):
        for results_file, saved in earlier.items():
            with open(os.path.join(folder, results_file), "wb") as written:
                written.write(saved)
    status, said = runs.run(program, faulty, runs.script(script), results, home)
    checks.expect(status == 0, f"{name}: started on a faulty data file, the probe says:\n{said}")
    for folder in (results, home):
        checks.expect(contents(folder) == earlier,
                      f"{name}: started on a faulty data file, {folder} holds {contents(folder)}, not {earlier}")

    if name == "quenby":
        # Any of its data files makes the folder quenby's data folder: one it needs and lacks is
        # refused, naming it there, not taken from the installed data.
        partial = runs.folder()
        own_data(source, name, partial)
        os.remove(os.path.join(partial, "food.csv"))
        script = ("window Form1\nclick Option2\nclick Command4\nclick Option3\nclick Command5\n"
                  f"shown Picture1\nhidden gobrowse\ncontains Picture1 {partial}/food.csv could not be opened\n")
        status, said = runs.run(program, partial, runs.script(script), runs.folder())
        checks.expect(status == 0, f"{name}: started in a folder of its data files but food.csv, the probe says:\n{said}")


def check_side_by_side(checks, runs, name, programs, results, saved, release):
    """The other program started with the results folder that a run of name holds (its files
    as saved) goes on to the home folder; with a second run of name holding that too, it
    cannot start."""
    other = "quenby" if name == "tellarin" else "tellarin"
    home = runs.folder()
    status, said = runs.run(programs[other], runs.folder(), runs.script(IN_HOME[other].format(home=home)),
                            results, home)
    checks.expect(status == 0, f"{other}: beside {name}, the probe says:\n{said}")
    for results_file, text in saved.items():
        with open(os.path.join(results, results_file), encoding="utf-8") as written:
            checks.expect(written.read() == text, f"{other}: started beside {name}, it changed {results_file}")
    held = set(saved) | {f"{name}.lock", "foodout.lock"}
    checks.expect(set(contents(results)) == held,
                  f"{other}: started beside {name}, {name}'s results folder holds {sorted(contents(results))}")
    checks.expect(set(contents(home)) == set(PROGRAMS[other]["results"]),
                  f"{other}: beside {name}, the home folder holds {sorted(contents(home))}")

    held_home = runs.folder()
    lock = os.path.join(held_home, f"{name}.lock")
    second = runs.start(programs[name], runs.folder(), runs.script(HOLDING[name].format(release=release)), held_home)
    try:
        checks.expect(wait_for(lambda: os.path.exists(lock) and all(os.path.exists(os.path.join(held_home, f))
                                                                    for f in PROGRAMS[name]["results"])),
                      f"{name}: a run with the home folder as its results folder made no files there")
        before = {folder: contents(folder) for folder in (results, held_home)}
        script = NOWHERE[other].format(temp=results, home=held_home, holder=name)
        status, said = runs.run(programs[other], runs.folder(), runs.script(script), results, held_home)
        checks.expect(status == 0, f"{other}: with both folders held by {name}, the probe says:\n{said}")
        for folder, files in before.items():
            checks.expect(contents(folder) == files, f"{other}: with both folders held by {name}, {folder} changed")
    finally:
        open(release, "w").close()
        try:
            second.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            second.kill()
            second.communicate()


def check_second_start(checks, runs, name, programs):
    program = programs[name]
    results = runs.folder()
    release = os.path.join(runs.folder(), "release")
    lock = os.path.join(results, f"{name}.lock")
    first = runs.start(program, runs.folder(), runs.script(HOLDING[name].format(release=release)), results)
    try:
        made = wait_for(lambda: os.path.exists(lock) and all(os.path.exists(os.path.join(results, f))
                                                              for f in PROGRAMS[name]["results"]))
        checks.expect(made, f"{name}: the first run made no lock and results files in its results folder")
        # What the first run has saved so far.
        saved = {}
        for results_file in PROGRAMS[name]["results"]:
            path = os.path.join(results, results_file)
            with open(path, "a", encoding="utf-8") as written:
                written.write("saved by the first run\n")
            with open(path, encoding="utf-8") as written:
                saved[results_file] = written.read()

        status, said = runs.run(program, runs.folder(), runs.script(REFUSED[name]), results)
        checks.expect(status == 0, f"{name}: a second start was not refused, the probe says:\n{said}")
        for results_file, text in saved.items():
            with open(os.path.join(results, results_file), encoding="utf-8") as written:
                checks.expect(written.read() == text, f"{name}: a second start changed {results_file}")
        checks.expect(first.poll() is None, f"{name}: the first run ended when the second started")

        check_side_by_side(checks, runs, name, programs, results, saved, release)
    finally:
        open(release, "w").close()
        try:
            first.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            first.kill()
            first.communicate()
    checks.expect(first.returncode == 0, f"{name}: the first run ended with status {first.returncode}")
    checks.expect(not os.path.exists(lock), f"{name}: the lock outlived the run that held it")

    # A run that is killed leaves its lock; the next start takes it over.
    results = runs.folder()
    lock = os.path.join(results, f"{name}.lock")
    first = runs.start(program, runs.folder(), runs.script(HOLDING[name].format(release=release + "-never")),
                       results)
    # Killed once it holds the folder whole: its locks written and its results files made, not
    # between the creation of a lock file and the writing of its process number.
    checks.expect(wait_for(lambda: os.path.exists(lock) and all(os.path.exists(os.path.join(results, f))
                                                                for f in PROGRAMS[name]["results"])),
                  f"{name}: the run to be killed holds no lock and made no results files")
    first.kill()
    first.communicate()
    checks.expect(os.path.exists(lock), f"{name}: the killed run left no lock behind, so nothing is tested")
    status, said = runs.run(program, runs.folder(), os.path.join(runs.scripts, f"{name}.probe"), results)
    checks.expect(status == 0, f"{name}: after a killed run, the probe says:\n{said}")
    checks.expect(files_under(results) == set(PROGRAMS[name]["results"]),
                  f"{name}: after a killed run, the results folder holds {sorted(files_under(results))}")


def check_vanished_results(checks, runs, name, program):
    """A results folder removed while the program runs is told as gone at its end, and the files
    are not named as kept."""
    results = runs.folder()
    release = os.path.join(runs.folder(), "release")
    script = runs.script(VANISHED[name].format(release=release, results=results))
    run = runs.start(program, runs.folder(), script, results)
    try:
        checks.expect(wait_for(lambda: all(os.path.exists(os.path.join(results, f)) for f in PROGRAMS[name]["results"])),
                      f"{name}: the run made no results files")
        shutil.rmtree(results)
    finally:
        open(release, "w").close()
        try:
            _, said = run.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            run.kill()
            _, said = run.communicate()
    checks.expect(run.returncode == 0, f"{name}: with its results folder removed, the probe says:\n{said}")


def main():
    source, probe, scripts = (os.path.abspath(argument) for argument in sys.argv[1:4])
    programs = {"tellarin": os.path.abspath(sys.argv[4]), "quenby": os.path.abspath(sys.argv[5])}
    checks = Checks()
    scratch = tempfile.mkdtemp(prefix="start-folders-")
    try:
        runs = Runs(probe, scripts, scratch)
        for name, program in programs.items():
            check_data_folders(checks, runs, source, name, program)
            check_second_start(checks, runs, name, programs)
            check_vanished_results(checks, runs, name, program)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return checks.report("start folders")


if __name__ == "__main__":
    sys.exit(main())
