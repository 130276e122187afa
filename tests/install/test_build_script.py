# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs build.sh on systems it was not written for: on any release but Debian 12 or 13 it says
which releases it supports and stops before apt is asked for anything; on those two it goes on
to apt. A copy of build.sh runs in a folder of its own, with dpkg-query, apt-get and sudo
replaced by stand-ins, so nothing is installed or built.

usage: test_build_script.py BUILD_SH"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

from installtree import Checks

SUPPORTED = "installs packages on Debian 12 (bookworm) and Debian 13 (trixie) only"

# (what the case is, the os-release file or None for none, the name the refusal gives or None
# where build.sh goes on to apt)
CASES = [
    ("Debian 12", 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nID=debian\nVERSION_ID="12"\n', None),
    ("Debian 13", 'PRETTY_NAME="Debian GNU/Linux 13 (trixie)"\nID=debian\nVERSION_ID="13"\n', None),
    ("Debian 11", 'PRETTY_NAME="Debian GNU/Linux 11 (bullseye)"\nID=debian\nVERSION_ID="11"\n',
     "Debian GNU/Linux 11 (bullseye)"),
    ("Debian testing, which has no version", 'PRETTY_NAME="Debian GNU/Linux forky/sid"\nID=debian\n',
     "Debian GNU/Linux forky/sid"),
    ("Ubuntu 24.04, a release of Debian's kin",
     'PRETTY_NAME="Ubuntu 24.04.1 LTS"\nID=ubuntu\nID_LIKE=debian\nVERSION_ID="24.04"\n', "Ubuntu 24.04.1 LTS"),
    ("a release file without a pretty name", 'ID=fedora\nVERSION_ID=41\n', "fedora"),
    ("no release file", None, "an unknown system"),
]

# Every package is missing; apt-get writes down what it was asked and fails, which ends build.sh.
STAND_INS = {
    "dpkg-query": "#!/bin/sh\nexit 1\n",
    "apt-get": '#!/bin/sh\necho "$*" >>"$APT_CALLS"\nexit 100\n',
    "sudo": '#!/bin/sh\nexec "$@"\n',
}


def main():
    build_sh = sys.argv[1]
    checks = Checks()
    with tempfile.TemporaryDirectory() as scratch:
        tree, fakes = os.path.join(scratch, "tree"), os.path.join(scratch, "bin")
        os.makedirs(tree)
        os.makedirs(fakes)
        shutil.copy(build_sh, tree)
        for name, text in STAND_INS.items():
            path = os.path.join(fakes, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, stat.S_IRWXU)
        for what, release, refused_as in CASES:
            release_file = os.path.join(scratch, "os-release")
            apt_calls = os.path.join(scratch, "apt-calls")
            for stale in (release_file, apt_calls):
                if os.path.exists(stale):
                    os.remove(stale)
            if release is not None:
                with open(release_file, "w") as f:
                    f.write(release)
            env = {"PATH": f"{fakes}:/usr/bin:/bin", "HOME": scratch, "LC_ALL": "C.UTF-8",
                   "BUILD_OS_RELEASE": release_file, "APT_CALLS": apt_calls}
            answer = subprocess.run(["bash", os.path.join(tree, "build.sh"), "package"], env=env,
                                    capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
            asked = open(apt_calls).read().split("\n") if os.path.exists(apt_calls) else []
            said = f"{what}: "
            checks.expect(answer.returncode != 0, said + "build.sh went on past apt, which failed")
            if refused_as is None:
                checks.expect(SUPPORTED not in answer.stderr, said + f"refused: {answer.stderr!r}")
                checks.expect(asked[:1] == ["update"], said + f"apt-get was asked {asked}, not first to update")
            else:
                checks.expect(answer.returncode == 1, said + f"exit status {answer.returncode}, not 1")
                checks.expect(f"{SUPPORTED}; this system is {refused_as}." in answer.stderr,
                              said + f"standard error is {answer.stderr!r}")
                checks.expect(not asked, said + f"apt-get was asked {asked}")
        checks.expect(os.listdir(tree) == ["build.sh"], f"build.sh made {sorted(os.listdir(tree))} in its folder")
    return checks.report("build script")


if __name__ == "__main__":
    sys.exit(main())
