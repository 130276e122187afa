#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the bundled data files.

    python3 tools/check_data.py data              # the committed files, no jar, no network
    python3 tools/check_data.py data --jar JAR    # also: two builds give the same bytes as data/

Exits 1 and names every fault it finds.  Standard library only.
"""

import argparse
import filecmp
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import composition  # noqa: E402
import poultrycuts  # noqa: E402
import portions  # noqa: E402
import servings  # noqa: E402

TELLARIN_SHELVES = set(range(1, 65)) | set(range(67, 89))
QUENBY_SHELVES = set(range(1, 58))
BRAND_SHELVES = {51, 52, 54}
AMINO_NAMES = ["Isoleucine", "Leucine", "Lysine", "Met+Cys", "Phe+Tyr", "Threonine",
               "Tryptophan", "Valine", "Histidine"]
MEASURES = "sr24measures.tsv"
COMPOSITION = "sr24composition.tsv"
COMPOSITION_HEADING = ["ndb", "water", "protein", "fat", "carbohydrate", "fibre", "ash", "alcohol",
                       "kcal", "sodium", "calcium"]
KEPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kept.tsv")
KEPT_RULES = ("density", "large", "named", "piece")
# where a record holds its serving and the values that tell its density and its size
TELLARIN_AT = dict(name=1, text=3, amount=4, unit=5, ndb=6, kcal=8, protein=9, fat=10, alcohol=18,
                   calcium=19, sodium=24)
QUENBY_AT = dict(name=4, text=5, unit=6, amount=7, ndb=8, kcal=9, protein=11, fat=15, sodium=32,
                 calcium=33, alcohol=36)
FILES = ["tellarindata.csv", "food.csv", "mtwcomp.csv", "rdatab.csv", "aacomp.csv", MEASURES, COMPOSITION,
         os.path.join("KRLcomp", "mtwnum.doc"), os.path.join("KRLcomp", "mtnum.doc")]


def fields(path):
    """The programs' field reader: a comma or a line end closes a field, blanks before a
    field are skipped, a text in double quotes may hold commas.  Yields (line, value,
    quoted); a value that reads as a number comes back as a float."""
    with open(path, encoding="utf-8", newline="") as fh:
        data = fh.read()
    if "\r" in data:
        raise ValueError("has carriage returns; lines must end with \\n alone")
    for lineno, line in enumerate(data.split("\n")[:-1] if data.endswith("\n") else data.split("\n"), 1):
        i, n = 0, len(line)
        while True:
            while i < n and line[i] == " ":
                i += 1
            if i < n and line[i] == '"':
                j = line.find('"', i + 1)
                if j < 0:
                    raise ValueError("line %d: unclosed quote" % lineno)
                yield lineno, line[i + 1:j], True
                i = j + 1
                if i < n and line[i] != ",":
                    raise ValueError("line %d: text after a closing quote" % lineno)
            else:
                j = line.find(",", i)
                j = n if j < 0 else j
                raw = line[i:j].strip()
                try:
                    value = float(raw)
                    if "e" in raw.lower() or raw.lower() in ("nan", "inf", "-inf", "infinity"):
                        raise ValueError
                except ValueError:
                    value = raw
                yield lineno, value, False
                i = j
            if i >= n:
                break
            i += 1  # the comma


def read_measures(path):
    """SR24's household measures by NDB number: {1092: [(1, "cup", 68), ...]}."""
    measures = {}
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    if lines[0] != "ndb\tamount\tmeasure\tgrams":
        raise ValueError("line 1: heading must be ndb, amount, measure, grams")
    for lineno, line in enumerate(lines[1:], 2):
        if not line:
            continue
        r = line.split("\t")
        try:
            ndb, amount, name, grams = int(r[0]), float(r[1]), r[2], float(r[3])
        except (ValueError, IndexError):
            raise ValueError("line %d: not an NDB number, amount, measure and grams" % lineno)
        measures.setdefault(ndb, []).append((amount, name, grams))
    return measures


def read_composition(path):
    """SR24's parts per 100 g of the drinks by NDB number: {1077: {"water": 88.13, ...}}."""
    table = {}
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    if lines[0].split("\t") != COMPOSITION_HEADING:
        raise ValueError("line 1: heading must be " + ", ".join(COMPOSITION_HEADING))
    for lineno, line in enumerate(lines[1:], 2):
        if not line:
            continue
        r = line.split("\t")
        try:
            if len(r) != len(COMPOSITION_HEADING):
                raise ValueError
            table[int(r[0])] = {k: None if x == "-" else float(x) for k, x in zip(COMPOSITION_HEADING[1:], r[1:])}
        except ValueError:
            raise ValueError("line %d: not an NDB number and %d values" % (lineno, len(COMPOSITION_HEADING) - 1))
    return table


def read_kept(path):
    """The foods kept against a rule, with the reason: {"density": {1110: "a shake holds air"}}."""
    kept = {rule: {} for rule in KEPT_RULES}
    with open(path, encoding="utf-8") as fh:
        for lineno, line in enumerate(fh, 1):
            if not line.strip() or line.startswith("#"):
                continue
            r = line.rstrip("\n").split("\t")
            if len(r) != 3 or r[0] not in kept or not r[1].isdigit() or not r[2].strip():
                raise ValueError("%s line %d: a rule (%s), an NDB number and a reason expected"
                                 % (os.path.basename(path), lineno, " or ".join(kept)))
            kept[r[0]][int(r[1])] = r[2]
    return kept


class Checker:
    def __init__(self, folder, kept=KEPT):
        """`kept`: the table of foods kept against a rule, or its contents as read_kept gives them."""
        self.folder = folder
        self.faults = []
        self.measures = None
        self.composition = None
        self.kept = read_kept(kept) if isinstance(kept, str) else kept
        self.forms = []

    def kept_fault(self, rule, ndb, name, msg):
        """A fault of a rule that a food may be kept against by a row of kept.tsv."""
        if ndb not in self.kept.get(rule, {}):
            self.fault(name, msg)

    def fault(self, name, msg):
        self.faults.append("%s: %s" % (name, msg))

    def records(self, name, width):
        path = os.path.join(self.folder, name)
        try:
            flat = list(fields(path))
        except (OSError, ValueError) as e:
            self.fault(name, str(e))
            return []
        by_line = {}
        for lineno, value, quoted in flat:
            by_line.setdefault(lineno, []).append((value, quoted))
        return [(lineno, by_line[lineno]) for lineno in sorted(by_line)]

    def load_tables(self):
        for attr, name, reader in (("measures", MEASURES, read_measures),
                                   ("composition", COMPOSITION, read_composition)):
            try:
                setattr(self, attr, reader(os.path.join(self.folder, name)))
            except (OSError, ValueError) as e:
                self.fault(name, str(e))

    def density_used(self, values, at, parts):
        """g per ml that the record's values per 100 ml were made with: its largest value of
        those below over SR24's value per 100 g; None when every value is below 1."""
        ratios = [(values[at[k]], values[at[k]] / parts[k]) for k in ("kcal", "protein", "fat", "alcohol", "sodium", "calcium")
                  if isinstance(values[at[k]], float) and values[at[k]] >= 1 and parts.get(k)]
        return max(ratios)[1] if ratios else None

    def check_density(self, name, lineno, ndb, values, at):
        """A drink's density must be that of the drink as it is drunk: near its composition's."""
        if self.composition is None:
            return None
        parts = self.composition.get(ndb)
        if parts is None:
            self.fault(name, "line %d: density: no composition of food %d in %s" % (lineno, ndb, COMPOSITION))
            return None
        derived, estimate = self.density_used(values, at, parts), composition.density(parts)
        if not derived or not estimate:
            return None
        # the values are rounded: take the one of the two ways of the builder that they fit
        measured = servings.density(self.measures.get(ndb, []))
        rho = min((r for r in (measured, estimate) if r), key=lambda r: abs(r - derived))
        if abs(derived / rho - 1) > 0.01:
            self.fault(name, "line %d: density: the values per 100 ml are at %.3f g/ml, neither SR24's "
                       "measure nor the composition" % (lineno, derived))
        elif composition.strays(rho, estimate) and ndb not in self.kept["density"]:
            self.fault(name, "line %d: density: %.3f g/ml, its composition gives %.3f" % (lineno, rho, estimate))
        return rho

    def check_serving(self, name, lineno, values, at):
        """A serving must weigh what its text names (a weight, a volume or an SR24 measure),
        written closely enough, and be one portion."""
        text, amount, unit, ndb = (values[at[k]] for k in ("text", "amount", "unit", "ndb"))
        if not all(isinstance(v, float) for v in (amount, ndb)):
            return
        if not isinstance(text, str) or not isinstance(unit, str) or amount <= 0 or ndb < 0:
            return
        ndb = int(ndb)
        kcal, sodium = (values[at[k]] * amount / 100 if isinstance(values[at[k]], float) else 0
                        for k in ("kcal", "sodium"))
        over = portions.too_much(kcal, sodium)
        if over and ndb not in self.kept["large"]:
            self.fault(name, 'line %d: large: "%s" holds %s' % (lineno, text, over))
        if self.measures is None or ndb == 0:
            return
        rho = self.check_density(name, lineno, ndb, values, at) if unit == "ml" else None
        # a food that SR24 gives no measures for has no line; its serving may still name a weight
        measures = self.measures.get(ndb, [])
        wrong = servings.fault(text, amount, unit, measures, rho)
        if wrong:
            self.fault(name, "line %d: %s" % (lineno, wrong))
            return
        for rule, check in (("precision", servings.precision_fault), ("portion", portions.fault)):
            wrong = check(text, amount, unit, measures, rho)
            if wrong:
                self.fault(name, "line %d: %s: %s" % (lineno, rule, wrong))
        wrong = servings.ounce_fault(text, amount, unit, measures)
        if wrong:
            self.fault(name, "line %d: ounce: %s" % (lineno, wrong))
        # an ounce written as 28 g is one fault, not two
        wrong = None if wrong else servings.named_fault(text, amount, unit, measures, rho)
        if wrong:
            self.kept_fault("named", ndb, name, "line %d: named: %s" % (lineno, wrong))
        wrong = poultrycuts.yield_fault(text, amount, unit, measures)
        if wrong:
            self.kept_fault("piece", ndb, name, "line %d: piece: %s" % (lineno, wrong))

    def note_form(self, lineno, shelves, values, at):
        """Keep a record's name and serving for the check of one piece across a food's forms."""
        text, amount, unit, ndb = (values[at[k]] for k in ("text", "amount", "unit", "ndb"))
        if not (isinstance(text, str) and isinstance(unit, str) and isinstance(values[at["name"]], str)
                and isinstance(amount, float) and isinstance(ndb, float)):
            return
        for shelf in shelves:
            if isinstance(shelf, float) and shelf:
                self.forms.append(poultrycuts.Form(lineno, int(shelf), values[at["name"]], text, amount, unit,
                                              int(ndb)))

    def check_pieces(self, name):
        """The forms of one food on one shelf weigh the same piece."""
        if self.measures is not None:
            ndb_at = {f.lineno: f.ndb for f in self.forms}
            for lineno, wrong in poultrycuts.group_faults(self.forms, self.measures):
                self.kept_fault("piece", ndb_at[lineno], name, "line %d: piece: %s" % (lineno, wrong))
        self.forms = []

    def check_name(self, name, lineno, value, quoted, what="name"):
        if not isinstance(value, str) or not quoted:
            self.fault(name, "line %d: %s is not a quoted text" % (lineno, what))
            return
        if len(value) > 60:
            self.fault(name, "line %d: %s longer than 60 characters" % (lineno, what))
        if not value.strip():
            self.fault(name, "line %d: empty %s" % (lineno, what))

    def tellarin(self):
        name = "tellarindata.csv"
        recs = self.records(name, 42)
        if not recs:
            return
        last, stocked, ended = None, set(), False
        for lineno, rec in recs:
            values = [v for v, _ in rec]
            if values[0] == -999:
                ended = True
                if lineno != recs[-1][0]:
                    self.fault(name, "line %d: records after the end record" % lineno)
                break
            if len(rec) != 42:
                self.fault(name, "line %d: %d fields, 42 expected" % (lineno, len(rec)))
                continue
            number = values[0]
            if not isinstance(number, float) or number != int(number) or not 0 < number <= 4000:
                self.fault(name, "line %d: food number %r not a whole number 1..4000" % (lineno, number))
                continue
            if last is not None and number <= last:
                self.fault(name, "line %d: food number %d not above %d" % (lineno, number, last))
            last = number
            self.check_name(name, lineno, *rec[1])
            shelf = values[2]
            if shelf not in TELLARIN_SHELVES:
                self.fault(name, "line %d: shelf %r is no shelf code" % (lineno, shelf))
            else:
                stocked.add(int(shelf))
            for k in (3, 5):
                if not isinstance(values[k], str):
                    self.fault(name, "line %d: field %d must be a text" % (lineno, k + 1))
            for k in [4, 6, 7] + list(range(8, 42)):
                if not isinstance(values[k], float):
                    self.fault(name, "line %d: field %d is not a number" % (lineno, k + 1))
            # energy, protein, fat, carbohydrate and alcohol enter the load's sums
            for k, what in ((8, "kcal"), (9, "protein"), (10, "fat"), (15, "carbohydrate"), (18, "alcohol")):
                if isinstance(values[k], float) and values[k] < 0:
                    self.fault(name, "line %d: %s not available" % (lineno, what))
            self.check_serving(name, lineno, values, TELLARIN_AT)
            self.note_form(lineno, [shelf], values, TELLARIN_AT)
        self.check_pieces(name)
        if not ended:
            self.fault(name, "no end record -999")
        missing = sorted(TELLARIN_SHELVES - stocked)
        if missing:
            self.fault(name, "shelves without foods: %s" % missing)

    def quenby(self, name, count, brands):
        recs = self.records(name, 37)
        if not recs:
            return
        head = recs[0][1]
        if len(head) != 37 or not isinstance(head[0][0], float) or not -32768 <= head[0][0] <= 32767:
            self.fault(name, "heading must be 37 fields with a 16-bit number first")
        expected, stocked, ended = 1, set(), False
        for lineno, rec in recs[1:]:
            values = [v for v, _ in rec]
            if len(rec) != 37:
                self.fault(name, "line %d: %d fields, 37 expected" % (lineno, len(rec)))
                continue
            if values[0] == 9000:
                ended = True
                if lineno != recs[-1][0]:
                    self.fault(name, "line %d: records after the end record" % lineno)
                break
            if values[0] != expected:
                self.fault(name, "line %d: food number %r, %d expected" % (lineno, values[0], expected))
            expected += 1
            shelves = values[1:4]
            for s in shelves:
                if s == 0:
                    continue
                if s not in QUENBY_SHELVES:
                    self.fault(name, "line %d: shelf %r is no shelf code" % (lineno, s))
                else:
                    stocked.add(int(s))
            if not any(shelves):
                self.fault(name, "line %d: food on no shelf" % lineno)
            self.check_name(name, lineno, *rec[4])
            for k in (5, 6):
                if not isinstance(values[k], str):
                    self.fault(name, "line %d: field %d must be a text" % (lineno, k + 1))
            for k in [7, 8] + list(range(9, 37)):
                if not isinstance(values[k], float):
                    self.fault(name, "line %d: field %d is not a number" % (lineno, k + 1))
            self.check_serving(name, lineno, values, QUENBY_AT)
            self.note_form(lineno, shelves, values, QUENBY_AT)
        self.check_pieces(name)
        if not ended:
            self.fault(name, "no end record 9000")
        if expected - 1 != count:
            self.fault(name, "%d foods, %d expected" % (expected - 1, count))
        need = QUENBY_SHELVES if brands else QUENBY_SHELVES - BRAND_SHELVES
        if sorted(need - stocked):
            self.fault(name, "shelves without foods: %s" % sorted(need - stocked))
        if not brands and stocked & BRAND_SHELVES:
            self.fault(name, "brand shelves %s must not be used" % sorted(stocked & BRAND_SHELVES))

    def flat(self, name):
        try:
            return list(fields(os.path.join(self.folder, name)))
        except (OSError, ValueError) as e:
            self.fault(name, str(e))
            return None

    def rdatab(self):
        name = "rdatab.csv"
        f = self.flat(name)
        if f is None:
            return
        if len(f) != 15 + 3 * 19 * 15:
            self.fault(name, "%d fields, %d expected" % (len(f), 15 + 3 * 19 * 15))
            return
        for r in range(57):
            rec = f[15 + r * 15: 30 + r * 15]
            if not isinstance(rec[0][1], str):
                self.fault(name, "line %d: label is not a text" % rec[0][0])
            for lineno, value, _ in rec[1:]:
                if not isinstance(value, float) or value < 0:
                    self.fault(name, "line %d: %r is not a value of 0 or more" % (lineno, value))
        for block in range(3):  # the food-labelling row carries the references the food analysis uses
            label = f[15 + (block * 19 + 18) * 15: 30 + (block * 19 + 18) * 15]
            if sum(1 for _, v, _ in label[1:] if isinstance(v, float) and v > 0) < 10:
                self.fault(name, "block %d: food-labelling row has too few values" % (block + 1))

    def aacomp(self):
        name = "aacomp.csv"
        f = self.flat(name)
        if f is None:
            return
        if len(f) != 12 + 31 * 12:
            self.fault(name, "%d fields, %d expected" % (len(f), 12 + 31 * 12))
            return
        if [v for _, v, _ in f[3:12]] != AMINO_NAMES:
            self.fault(name, "heading names %r" % [v for _, v, _ in f[3:12]])
        for r in range(31):
            rec = f[12 + r * 12: 24 + r * 12]
            lineno = rec[0][0]
            if not isinstance(rec[0][1], str):
                self.fault(name, "line %d: name is not a text" % lineno)
            elif r and len(rec[0][1]) > 16:
                self.fault(name, "line %d: name too long for the protein window" % lineno)
            values = [v for _, v, _ in rec[1:]]
            if not all(isinstance(v, float) for v in values):
                self.fault(name, "line %d: a value is not a number" % lineno)
                continue
            if r == 0 and not all(v > 0 for v in values[2:]):
                self.fault(name, "the requirement pattern must be positive")
            if r and (values[0] <= 0 or values[1] <= 0 or any(v < 0 for v in values[2:])):
                self.fault(name, "line %d: serving and protein must be positive" % lineno)

    def number_lists(self):
        for name, count in ((os.path.join("KRLcomp", "mtwnum.doc"), 856),
                            (os.path.join("KRLcomp", "mtnum.doc"), 470)):
            try:
                with open(os.path.join(self.folder, name), encoding="utf-8") as fh:
                    numbers = [int(l.split()[0]) for l in fh if l.strip() and l.split()[0].isdigit()]
            except OSError as e:
                self.fault(name, str(e))
                continue
            if numbers != list(range(1, count + 1)):
                self.fault(name, "does not list the foods 1..%d" % count)

    def run(self):
        self.load_tables()
        self.tellarin()
        self.quenby("mtwcomp.csv", 856, True)
        self.quenby("food.csv", 470, False)
        self.rdatab()
        self.aacomp()
        self.number_lists()
        return self.faults


def reproducible(folder, jar):
    """Two builds into fresh folders: each must give the same bytes as the other and as folder."""
    faults = []
    builder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "build_data.py")
    with tempfile.TemporaryDirectory() as tmp:
        outs = []
        for run in ("a", "b"):
            out = os.path.join(tmp, run)
            r = subprocess.run([sys.executable, builder, "--jar", jar, "--out", out, "--quiet"],
                               capture_output=True, text=True)
            if r.returncode:
                return ["build_data.py failed: " + r.stderr.strip()]
            outs.append(out)
        for name in FILES:
            a, b, c = (os.path.join(d, name) for d in outs + [folder])
            if not filecmp.cmp(a, b, shallow=False):
                faults.append("%s: two builds differ" % name)
            elif not os.path.exists(c) or not filecmp.cmp(a, c, shallow=False):
                faults.append("%s: the committed file differs from a fresh build" % name)
    return faults


def main():
    ap = argparse.ArgumentParser(description="check the bundled data files")
    ap.add_argument("folder", help="the data folder, e.g. data")
    ap.add_argument("--jar", help="usda_sr24.jar: also check that the builder reproduces the files")
    args = ap.parse_args()
    faults = Checker(args.folder).run()
    if args.jar:
        faults += reproducible(args.folder, args.jar)
    for f in faults:
        print("FAULT " + f)
    print("check_data: %d fault%s in %s" % (len(faults), "" if len(faults) == 1 else "s", args.folder))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
