#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Curation aid: look SR24 foods up by name and show their measures.

    python3 tools/srfind.py --jar JAR 'apple.*raw' [more patterns...]
    python3 tools/srfind.py --jar JAR -m 09003 01077

Each pattern is a case-insensitive regular expression on the SR24 name; all
patterns must match.  -m shows the measures of the NDB numbers given.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sr24  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--jar", help="path of usda_sr24.jar (fetched when not given)")
    ap.add_argument("-m", action="store_true", help="arguments are NDB numbers: show their measures")
    ap.add_argument("terms", nargs="+")
    args = ap.parse_args()
    with sr24.FetchedJar(args.jar) as jar:
        foods = sr24.load(jar)
    if args.m:
        for ndb in args.terms:
            f = foods[ndb.zfill(5)]
            print(f.ndb, f.name)
            for amount, name, grams in f.measures:
                print("    %g %s = %g g" % (amount, name, grams))
        return
    pats = [re.compile(t, re.I) for t in args.terms]
    for ndb in sorted(foods):
        f = foods[ndb]
        if all(p.search(f.name) for p in pats):
            g = f.get
            flags = "".join(c for c, k in (("S", "Saturated"), ("A", "Alcohol"), ("T", "TRP"), ("b", "Beta-carotene"))
                            if g(k) is not None)
            meas = "; ".join("%g %s=%g" % m for m in f.measures[:3])
            print("%s %-4s %5s %5s %5s %5s | %s | %s" % (
                ndb, flags, g("Energy"), g("Protein"), g("Fat"), g("Carbs"), f.name, meas))


if __name__ == "__main__":
    main()
