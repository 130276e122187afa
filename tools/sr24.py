# SPDX-License-Identifier: GPL-3.0-or-later
"""Reader for the USDA SR24 data jar shipped by Debian's `cronometer` package.

The jar is a zip holding usda_sr24/foods.index (NDB number|name of every
SR24 food) and one XML file per food: its household measures and its
nutrients per 100 g under the names used below.  Standard library only.
"""

import os
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET
import zipfile

JAR_IN_PACKAGE = "usr/share/cronometer/usda_sr24.jar"


class Food:
    __slots__ = ("ndb", "name", "measures", "nut")

    def __init__(self, ndb, name, measures, nut):
        self.ndb = ndb            # NDB number as a 5-digit text, e.g. "09003"
        self.name = name          # SR24 long description
        self.measures = measures  # list of (amount, measure name, grams)
        self.nut = nut            # nutrient name -> value per 100 g

    def get(self, key):
        """Value per 100 g, or None when SR24 gives none."""
        return self.nut.get(key)


def load(jar_path):
    """All SR24 foods of the jar's index, keyed by NDB number text."""
    foods = {}
    with zipfile.ZipFile(jar_path) as jar:
        index = jar.read("usda_sr24/foods.index").decode("utf-8")
        for line in index.splitlines():
            line = line.strip()
            if not line:
                continue
            ndb, _, name = line.partition("|")
            root = ET.fromstring(jar.read("usda_sr24/%s.xml" % ndb))
            measures = [(float(m.get("amount")), m.get("name"), float(m.get("grams")))
                        for m in root.findall("measure")]
            nut = {n.get("name"): float(n.get("amount")) for n in root.findall("nutrient")}
            foods[ndb] = Food(ndb, root.get("name", name), measures, nut)
    return foods


def fetch_jar(workdir):
    """Fetch the cronometer package from the Debian archive into workdir and
    unpack it there; returns the path of the jar.  Nothing is installed."""
    subprocess.run(["apt-get", "download", "cronometer"], cwd=workdir, check=True)
    debs = sorted(f for f in os.listdir(workdir) if f.startswith("cronometer") and f.endswith(".deb"))
    if not debs:
        raise RuntimeError("apt-get download left no cronometer package in " + workdir)
    unpacked = os.path.join(workdir, "pkg")
    subprocess.run(["dpkg", "-x", os.path.join(workdir, debs[-1]), unpacked], check=True)
    jar = os.path.join(unpacked, JAR_IN_PACKAGE)
    if not os.path.isfile(jar):
        raise RuntimeError("the package holds no " + JAR_IN_PACKAGE)
    return jar


class FetchedJar:
    """Context manager: the jar given, or one fetched into a temporary folder
    that is removed afterwards."""

    def __init__(self, given=None):
        self.given = given
        self.tmp = None

    def __enter__(self):
        if self.given:
            return self.given
        self.tmp = tempfile.mkdtemp(prefix="sr24-")
        return fetch_jar(self.tmp)

    def __exit__(self, *exc):
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
        return False
