#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Build the bundled data files of tellarin and quenby from USDA SR24.

    python3 tools/build_data.py [--jar PATH/usda_sr24.jar] [--out DIR]

Without --jar the SR24 jar is fetched from the Debian archive (apt-get download
cronometer, dpkg -x) into a temporary folder.  The output (default: data/ of this
repository) is the same bytes on every run.  Standard library only.
"""

import argparse
import os
import re
import sys
from decimal import Decimal, ROUND_HALF_UP

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import composition  # noqa: E402
import servings  # noqa: E402
import sr24  # noqa: E402

# SR24 name -> our key; values per 100 g as the jar gives them.
SR_KEYS = {
    "Energy": "kcal", "Protein": "protein", "Fat": "fat", "Carbs": "carbdiff",
    "Fiber": "fibre", "Sugars": "sugars", "Starch": "starch_sr", "Alcohol": "alcohol",
    "Saturated": "satfat", "Monounsaturated": "monofat", "Polyunsaturated": "polyfat",
    "Cholesterol": "cholesterol", "Calcium": "calcium", "Iron": "iron",
    "Magnesium": "magnesium", "Phosphorus": "phosphorus", "Potassium": "potassium",
    "Sodium": "sodium", "Zinc": "zinc", "Copper": "copper", "Manganese": "manganese",
    "Selenium": "selenium", "Retinol": "retinol", "Beta-carotene": "bcar",
    "Alpha-carotene": "acar", "Beta-cryptoxanthin": "crypto", "Vitamin D": "vitd_iu",
    "Vitamin E": "vitamine", "Vitamin K": "vitamink", "B1 (Thiamine)": "vitaminb1",
    "B2 (Riboflavin)": "vitaminb2", "B3 (Niacin)": "niacin",
    "B5 (Pantothenic Acid)": "pantothenate", "B6 (Pyridoxine)": "vitaminb6",
    "Folate": "folate", "B12 (Cyanocobalamin)": "vitaminb12", "Vitamin C": "vitaminc",
    "TRP": "trp",
}

AMINO = [("Isoleucine", ["ILE"]), ("Leucine", ["LEU"]), ("Lysine", ["LYS"]),
         ("Met+Cys", ["MET", "CYS"]), ("Phe+Tyr", ["PHE", "TYR"]), ("Threonine", ["THR"]),
         ("Tryptophan", ["TRP"]), ("Valine", ["VAL"]), ("Histidine", ["HIS"])]
# FAO/WHO/UNU 1985, preschool child, mg per g protein
AMINO_PATTERN = [28, 66, 58, 25, 63, 34, 11, 35, 19]

BRAND_SHELVES = {51, 52, 54}
TELLARIN_SHELVES = set(range(1, 65)) | set(range(67, 89))


class BuildError(Exception):
    pass


def derive(f):
    """Our nutrient values per 100 g of one SR24 food (None = not available)."""
    raw = {key: f.get(name) for name, key in SR_KEYS.items()}
    v = dict(raw)
    if v["alcohol"] is None:          # SR24 omits alcohol where there is none
        v["alcohol"] = 0.0
    bcar = raw["bcar"]
    v["carotene"] = None if bcar is None else bcar + ((raw["acar"] or 0) + (raw["crypto"] or 0)) / 2
    if raw["retinol"] is None and v["carotene"] is None:
        v["vitamina"] = None
    else:
        v["vitamina"] = (raw["retinol"] or 0) + (v["carotene"] or 0) / 6
    v["vitamind"] = None if raw["vitd_iu"] is None else raw["vitd_iu"] / 40
    if raw["carbdiff"] is None:
        v["carbavail"] = None
    else:
        v["carbavail"] = max(raw["carbdiff"] - (raw["fibre"] or 0), 0.0)
    if raw["starch_sr"] is not None:
        v["starch"] = raw["starch_sr"]
    elif v["carbavail"] is not None and raw["sugars"] is not None:
        v["starch"] = max(v["carbavail"] - raw["sugars"], 0.0)
    else:
        v["starch"] = None
    if raw["niacin"] is None:
        v["niacineq"] = None
    elif raw["trp"] is not None:
        v["niacineq"] = raw["niacin"] + raw["trp"] * 1000 / 60
    elif raw["protein"] is not None:
        v["niacineq"] = raw["niacin"] + raw["protein"] / 6
    else:
        v["niacineq"] = None
    return v


def combine(parts):
    """Values per 100 g of a dish from (grams, values) of its ingredients."""
    total = sum(g for g, _ in parts)
    out = {}
    for key in parts[0][1]:
        vals = [(g, vals[key]) for g, vals in parts]
        out[key] = None if any(x is None for _, x in vals) else sum(g * x for g, x in vals) / total
    return out


def density(f, by_composition=False):
    """g per ml of an SR24 food: from its volume measures, or from what it is made of."""
    if by_composition:
        rho = composition.density(composition.of_sr24(f))
        if rho is None:
            raise BuildError("%s %s: no water in SR24 to estimate its density" % (f.ndb, f.name))
        return rho
    rho = servings.density(f.measures)
    if rho is None:
        raise BuildError("%s %s: no fl oz or cup measure to turn 100 g into 100 ml" % (f.ndb, f.name))
    return rho


def num(x):
    """Plain decimal text, no exponent: at most 3 decimals, fewer for larger values."""
    if x is None:
        return "-1"
    places = 3 if abs(x) < 10 else 2 if abs(x) < 100 else 1
    d = Decimal(repr(float(x))).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    s = format(d, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def text(s):
    if '"' in s:
        raise BuildError("double quote in text: " + s)
    return '"' + s + '"'


def read_tsv(name):
    rows = []
    with open(os.path.join(TOOLS, name), encoding="utf-8") as fh:
        for lineno, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append((lineno, line.split("\t")))
    return rows


def load_selection():
    rows = read_tsv("foods.tsv")
    header = rows[0][1]
    if header != ["ndb", "tellarin", "quenby", "in470", "name", "serving", "amount", "unit"]:
        raise BuildError("foods.tsv: unexpected heading " + repr(header))
    foods = []
    for lineno, r in rows[1:]:
        if len(r) != 8:
            raise BuildError("foods.tsv line %d: %d fields, 8 expected" % (lineno, len(r)))
        ndb, tel, que, in470, name, serving, amount, unit = r
        codes = lambda s: [] if s == "-" else [int(c) for c in s.split(",")]
        foods.append(dict(line=lineno, ndb=ndb, tellarin=codes(tel), quenby=codes(que),
                          in470=in470 == "y", name=name, serving=serving,
                          amount=float(amount), unit=unit))
    return foods


def load_densities(foods):
    """NDB numbers of the drinks whose density comes from their composition."""
    drinks = {item["ndb"] for item in foods if item["unit"] == "ml"}
    chosen = set()
    for lineno, r in read_tsv("densities.tsv")[1:]:
        if len(r) != 2 or r[0] not in drinks:
            raise BuildError("densities.tsv line %d: an NDB number of a drink in ml and a reason expected" % lineno)
        chosen.add(r[0])
    return chosen


def load_recipes():
    recipes = {}
    for lineno, r in read_tsv("recipes.tsv"):
        recipes.setdefault(r[0], []).append((r[1], float(r[2])))
    return recipes


def nutrients_of(item, sr, recipes):
    if item["ndb"].startswith("R"):
        parts = [(g, derive(sr[ndb])) for ndb, g in recipes[item["ndb"]]]
        return combine(parts)
    food = sr.get(item["ndb"])
    if food is None:
        raise BuildError("foods.tsv line %d: %s is no SR24 food" % (item["line"], item["ndb"]))
    v = derive(food)
    if item["unit"] == "ml":
        v = {k: (None if x is None else x * item["density"]) for k, x in v.items()}
    return v


def check_item(item, v, sr):
    where = "foods.tsv line %d (%s)" % (item["line"], item["ndb"])
    if not item["ndb"].startswith("R"):
        args = (item["serving"], item["amount"], item["unit"], sr[item["ndb"]].measures, item.get("density"))
        wrong = servings.fault(*args) or servings.named_fault(*args)
        if wrong:
            raise BuildError(where + ": " + wrong)
    if len(item["name"]) > 60:
        raise BuildError(where + ": name longer than 60 characters")
    if item["unit"] not in ("g", "ml"):
        raise BuildError(where + ": unit must be g or ml")
    for key in ("kcal", "protein", "fat", "carbdiff"):
        if v[key] is None:
            raise BuildError(where + ": no " + key + " in SR24; pick another food")
    for c in item["tellarin"]:
        if c not in TELLARIN_SHELVES:
            raise BuildError(where + ": tellarin shelf %d does not exist" % c)
    if len(item["quenby"]) > 3 or any(not 1 <= c <= 57 for c in item["quenby"]):
        raise BuildError(where + ": quenby shelves must be up to three codes 1..57")
    if item["in470"] and (not item["quenby"] or BRAND_SHELVES & set(item["quenby"])):
        raise BuildError(where + ": a food of food.csv needs quenby shelves and no brand shelf")


def ndb_number(item):
    return 0 if item["ndb"].startswith("R") else int(item["ndb"])


def tellarin_records(items):
    lines, number = [], 0
    for item, v in items:
        for shelf in item["tellarin"]:
            number += 1
            recipe = int(item["ndb"][1:]) if item["ndb"].startswith("R") else 0
            fields = [str(number), text(item["name"]), str(shelf), text(item["serving"]),
                      num(item["amount"]), text(item["unit"]), str(ndb_number(item)), str(recipe)]
            fields += [num(v[k]) for k in (
                "kcal", "protein", "fat", "satfat", "monofat", "polyfat", "cholesterol",
                "carbdiff", "fibre", "sugars", "alcohol", "calcium", "iron", "magnesium",
                "phosphorus", "potassium", "sodium", "zinc", "copper", "manganese", "selenium",
                "vitamina", "retinol", "carotene", "vitamine", "vitamink", "vitaminb1",
                "vitaminb2", "niacin", "pantothenate", "vitaminb6", "folate", "vitaminb12",
                "vitaminc")]
            assert len(fields) == 42
            lines.append(",".join(fields))
    lines.append(",".join(["-999"] + ["0"] * 41))
    return lines, number


QUENBY_HEADING = ["0", "shelf1", "shelf2", "shelf3", "name", "servingtext", "unit", "avgserving",
                  "sr24 ndb", "kcal", "kj", "protein", "carbohydrate", "starch", "sugars", "fat",
                  "satfat", "monofat", "polyfat", "cholesterol", "fibre", "nsp", "vitamina",
                  "carotene", "vitamind", "vitamine", "vitaminb1", "vitaminb2", "niacin",
                  "vitaminb6", "folate", "vitaminc", "sodium", "calcium", "iron", "iodine",
                  "alcohol"]


def quenby_records(items):
    lines = [",".join([QUENBY_HEADING[0]] + [text(h) for h in QUENBY_HEADING[1:]])]
    names = []
    for number, (item, v) in enumerate(items, 1):
        shelves = (item["quenby"] + [0, 0, 0])[:3]
        fields = [str(number)] + [str(s) for s in shelves]
        fields += [text(item["name"]), text(item["serving"]), text(item["unit"]),
                   num(item["amount"]), str(ndb_number(item))]
        fields += [num(v["kcal"]), num(None if v["kcal"] is None else round(v["kcal"] * 4.184))]
        fields += [num(v[k]) for k in ("protein", "carbavail", "starch", "sugars", "fat",
                                        "satfat", "monofat", "polyfat", "cholesterol", "fibre")]
        fields += ["-1"]  # non-starch polysaccharide: not in SR24
        fields += [num(v[k]) for k in ("vitamina", "carotene", "vitamind", "vitamine",
                                        "vitaminb1", "vitaminb2", "niacineq", "vitaminb6",
                                        "folate", "vitaminc", "sodium", "calcium", "iron")]
        fields += ["-1"]  # iodine: not in SR24
        fields += [num(v["alcohol"])]
        assert len(fields) == 37
        lines.append(",".join(fields))
        names.append((number, item["name"]))
    lines.append(",".join(["9000"] + ["0"] * 36))
    return lines, names


def rdatab_records():
    rows = read_tsv("reference_intakes.tsv")
    lines = [",".join([text("group")] + [text(h) for h in (
        "protein", "vitamina", "vitamind", "vitamine", "vitaminb1", "vitaminb2", "niacin",
        "vitaminb6", "folate", "vitaminc", "sodium", "calcium", "iron", "iodine")])]
    for block in ("UK", "USA", "EU"):
        group = [r for _, r in rows if r[0] == block]
        if len(group) != 19:
            raise BuildError("reference_intakes.tsv: %s has %d groups, 19 expected" % (block, len(group)))
        for r in group:
            if len(r) != 16:
                raise BuildError("reference_intakes.tsv: %s %s has %d fields" % (block, r[1], len(r)))
            lines.append(",".join([text(block + " " + r[1])] + [num(float(x)) for x in r[2:]]))
    return lines


def aacomp_records(sr):
    lines = [",".join([text("food"), text("serving"), text("protein")] + [text(a) for a, _ in AMINO])]
    lines.append(",".join([text("requirement pattern, preschool child (FAO/WHO/UNU 1985)"), "0", "0"]
                          + [str(x) for x in AMINO_PATTERN]))
    rows = read_tsv("aminoacids.tsv")
    if len(rows) != 30:
        raise BuildError("aminoacids.tsv: %d foods, 30 expected" % len(rows))
    for i, (lineno, (name, ndb, serving, unit)) in enumerate(rows, 1):
        f = sr[ndb]
        protein = f.get("Protein")
        aa = []
        for label, keys in AMINO:
            vals = [f.get(k) for k in keys]
            if None in vals or not protein:
                raise BuildError("aminoacids.tsv line %d: %s lacks %s in SR24" % (lineno, ndb, label))
            aa.append(num(sum(vals) / protein * 1000))
        if (unit == "ml") != (i == 16):
            raise BuildError("aminoacids.tsv: the 16th food, and only it, is a drink in ml")
        per100 = protein * density(f) if unit == "ml" else protein
        lines.append(",".join([text(name), num(float(serving)), num(per100)] + aa))
    return lines


def number_list(title, source, names):
    out = [title, source, "", "Number  Food"]
    out += ["%6d  %s" % (n, name) for n, name in names]
    return out


CHECK_FOODS = ["09003", "09040", "09200", "01077", "01009", "01123", "18069", "11367",
               "20045", "23572", "05064", "15015", "11090", "16070"]


def check_table(items):
    seen = {}
    for item, v in items:
        if item["ndb"] not in seen:
            seen[item["ndb"]] = (item, v)
    out = ["Check table, per 100 g (100 ml for ml) as written to the files:",
           "%-5s %-40s %-3s %6s %7s %7s %7s %6s" % ("ndb", "food", "per", "kcal", "prot g", "fat g", "Ca mg", "C mg")]
    for ndb in CHECK_FOODS:
        if ndb in seen:
            item, v = seen[ndb]
            out.append("%-5s %-40s %-3s %6s %7s %7s %7s %6s" % (
                ndb, item["name"][:40], item["unit"], num(v["kcal"]), num(v["protein"]), num(v["fat"]),
                num(v["calcium"]), num(v["vitaminc"])))
    return out


def plain(x):
    s = repr(float(x))
    return s[:-2] if s.endswith(".0") else s


def measure_records(items, sr):
    """SR24's household measures of every SR24 food of the selection, for checking servings."""
    lines = ["\t".join(["ndb", "amount", "measure", "grams"])]
    for ndb in sorted({item["ndb"] for item, _ in items if not item["ndb"].startswith("R")}):
        for amount, name, grams in sr[ndb].measures:
            if "\t" in name:
                raise BuildError("%s: tab in the measure name %r" % (ndb, name))
            lines.append("\t".join([ndb, plain(amount), name, plain(grams)]))
    return lines


def composition_records(items, sr):
    """SR24's parts and a few values per 100 g of every SR24 drink of the selection, for
    checking its density."""
    lines = ["\t".join(["ndb"] + list(composition.PARTS) + ["kcal", "sodium", "calcium"])]
    for ndb in sorted({item["ndb"] for item, _ in items if item["unit"] == "ml" and not item["ndb"].startswith("R")}):
        f = sr[ndb]
        values = list(composition.of_sr24(f).values()) + [f.get("Energy"), f.get("Sodium"), f.get("Calcium")]
        lines.append("\t".join([ndb] + ["-" if x is None else plain(x) for x in values]))
    return lines


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")


def build(jar, out):
    sr = sr24.load(jar)
    recipes = load_recipes()
    for rid, parts in recipes.items():
        for ndb, _ in parts:
            if ndb not in sr:
                raise BuildError("recipes.tsv: %s of %s is no SR24 food" % (ndb, rid))
    items = []
    selection = load_selection()
    by_composition = load_densities(selection)
    for item in selection:
        if item["unit"] == "ml" and not item["ndb"].startswith("R") and item["ndb"] in sr:
            item["density"] = density(sr[item["ndb"]], item["ndb"] in by_composition)
        v = nutrients_of(item, sr, recipes)
        check_item(item, v, sr)
        items.append((item, v))

    tel_lines, tel_count = tellarin_records([x for x in items if x[0]["tellarin"]])
    q856 = [x for x in items if x[0]["quenby"]]
    q470 = [x for x in items if x[0]["in470"]]
    if len(q856) != 856 or len(q470) != 470:
        raise BuildError("the selection has %d quenby foods and %d marked for food.csv; 856 and 470 needed"
                         % (len(q856), len(q470)))
    m_lines, m_names = quenby_records(q856)
    f_lines, f_names = quenby_records(q470)
    write(os.path.join(out, "tellarindata.csv"), tel_lines)
    write(os.path.join(out, "mtwcomp.csv"), m_lines)
    write(os.path.join(out, "food.csv"), f_lines)
    write(os.path.join(out, "rdatab.csv"), rdatab_records())
    write(os.path.join(out, "aacomp.csv"), aacomp_records(sr))
    write(os.path.join(out, "sr24measures.tsv"), measure_records(items, sr))
    write(os.path.join(out, "sr24composition.tsv"), composition_records(items, sr))
    source = "Food numbers of %s; values from the USDA National Nutrient Database for Standard Reference, Release 24"
    write(os.path.join(out, "KRLcomp", "mtwnum.doc"), number_list(
        "Composition of 856 Foods: a selection from USDA SR24", source % "mtwcomp.csv", m_names))
    write(os.path.join(out, "KRLcomp", "mtnum.doc"), number_list(
        "Composition of 470 Foods: a selection from USDA SR24", source % "food.csv", f_names))
    return tel_count, check_table(items)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--jar", help="usda_sr24.jar; fetched from the Debian archive when not given")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(TOOLS), "data"),
                    help="output folder (default: data/ of this repository)")
    ap.add_argument("--quiet", action="store_true", help="print no check table")
    args = ap.parse_args()
    try:
        with sr24.FetchedJar(args.jar) as jar:
            tel_count, table = build(jar, args.out)
    except BuildError as e:
        print("build_data: " + str(e), file=sys.stderr)
        return 1
    if not args.quiet:
        print("wrote %s: tellarin %d foods, quenby 856 and 470 foods" % (args.out, tel_count))
        print("\n".join(table))
    return 0


if __name__ == "__main__":
    sys.exit(main())
