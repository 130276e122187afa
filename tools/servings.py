# SPDX-License-Identifier: GPL-3.0-or-later
"""Does a serving weigh what its text says?

A serving text that names a weight or a volume ("1 oz", "3 oz (85 g)", "1 bowl (250 ml)")
must come to that amount; one that names an SR24 household measure of its food ("1 cup",
"half a cup", "1 envelope", "2 slices") must come to what SR24 gives for that many of the
measure.  Where SR24 itself weighs a named quantity ("container, 4 oz" at 108 g), a serving
naming that quantity may weigh what SR24 says.  A text that names neither ("1 glass") is
not judged.

Amounts are compared as they are written: 28 stands for anything from 27.5 to 28.5, 28.4 for
28.35 to 28.45.  Standard library only; used by the builder and by the checker.
"""

import re
from decimal import Decimal, ROUND_HALF_UP

OZ_G = 28.35          # SR24's ounce
LB_G = 453.6          # SR24's pound
FL_OZ_ML = 29.5735
CUP_ML = 236.588
VOLUME_ML = {"cup": CUP_ML, "tbsp": CUP_ML / 16, "tsp": CUP_ML / 48}
WEIGHT_G = {"oz": OZ_G, "lb": LB_G, "g": 1.0}

NUMBER = r"\d+-\d+/\d+|\d+/\d+|\d*\.\d+|\d+"
# Our words for a part of one measure: "half a cup", "three quarters of a cup".
FRACTIONS = [
    (r"three quarters of an?", 0.75), (r"two thirds of an?", 2 / 3), (r"one third of an?", 1 / 3),
    (r"one eighth of an?", 0.125), (r"(?:one )?quarter of an?", 0.25), (r"one quarter", 0.25),
    (r"half an?", 0.5),
]
WEIGHT = re.compile(r"(?<![\w./-])(%s)\s*(oz|lb|g)\b" % NUMBER)
VOLUME = re.compile(r"(?<![\w./-])(%s)\s*(fl oz|fluid ounces?|ml)\b" % NUMBER)
SYNONYMS = {"tablespoon": "tbsp", "teaspoon": "tsp"}
FROM_CUP = "from "    # the source of a spoon worked out from SR24's cup or other spoon
PLUS = " + "          # joins the sources of a piece weighed as the sum of its parts


def number(text):
    """The value of a number as SR24 writes it: 2, 1/2, 1-1/3, .25."""
    whole, _, frac = text.partition("-") if "-" in text else ("0", "", text)
    if "/" in frac:
        top, bottom = frac.split("/")
        return float(whole) + float(top) / float(bottom)
    return float(whole) + float(frac)


def density(measures):
    """g per ml from SR24 volume measures: a plain fl oz, then one naming its fl oz, then a cup
    (not a cup of the whipped food); None for a food that SR24 gives no volume for."""
    for amount, name, grams in measures:
        if name in ("fl oz", "fluid ounce"):
            return grams / (amount * FL_OZ_ML)
    for amount, name, grams in measures:
        m = re.search(r"(\d+(?:\.\d+)?)\s*(?:fl oz|fluid ounce)", name)
        if m:
            return grams / (amount * float(m.group(1)) * FL_OZ_ML)
    for amount, name, grams in measures:
        if re.search(r"\bcup\b", name) and not name.startswith("cup, whipped"):
            return grams / (amount * CUP_ML)
    return None


def split_count(text):
    """(how many, the measure): "2 slices" -> (2, "slices"), "half a cup" -> (0.5, "cup"),
    "1 and a half cups" -> (1.5, "cups")."""
    t = text.strip()
    m = re.match(r"(%s) and a (half|quarter) (.*)$" % NUMBER, t)
    if m:
        return number(m.group(1)) + (0.5 if m.group(2) == "half" else 0.25), m.group(3)
    m = re.match(r"(%s)\s+(.*)$" % NUMBER, t)
    if m:
        return number(m.group(1)), m.group(2)
    for pattern, part in FRACTIONS:
        m = re.match(r"%s\s+(.*)$" % pattern, t)
        if m:
            return part, m.group(1)
    return 1.0, t


def singular_forms(word):
    """The word and what it may be the plural of: "halves" -> {"halves", "halve", "half", ...}."""
    forms = {word}
    if word.endswith("ves"):
        forms.add(word[:-3] + "f")
    if word.endswith("ies"):
        forms.add(word[:-3] + "y")
    if word.endswith("es"):
        forms.add(word[:-2])
    if word.endswith("s"):
        forms.add(word[:-1])
    return {SYNONYMS.get(f, f) for f in forms}


def words(phrase):
    """(number before the word or None, the word, whatever stands before the word) for each word."""
    out = []
    for m in re.finditer(r"(?:(%s)\s+)?([a-z]+)" % NUMBER, phrase.lower()):
        out.append((number(m.group(1)) if m.group(1) else None, m.group(2), phrase.lower()[:m.start()]))
    return out


def quantity(count, phrase):
    """("g" or "ml", total) that a serving text names, or None.  A measure that is itself a
    weight or volume ("2 oz", "half an oz", "fl oz") counts as many times as said; one named
    beside another measure ("1 fillet (150 g)", "1 small (12 fl oz)") is the whole serving."""
    p = phrase.lower()
    if re.match(r"(fl oz|fluid ounces?)\b", p):
        return "ml", count * FL_OZ_ML
    m = re.match(r"(oz|lb|g|ml)\b", p)
    if m:
        return ("ml", count) if m.group(1) == "ml" else ("g", count * WEIGHT_G[m.group(1)])
    m = VOLUME.search(p)
    if m:
        return "ml", number(m.group(1)) * (1.0 if m.group(2) == "ml" else FL_OZ_ML)
    m = WEIGHT.search(p)
    if m:
        return "g", number(m.group(1)) * WEIGHT_G[m.group(2)]
    return None


def unit_first(rest):
    """An SR24 measure named by a weight or volume first ("oz, 2 links", "fl oz cup regular"):
    its amount counts ounces, not the things named after them."""
    return re.match(r"(fl oz|oz|lb|g|ml)\b", rest.lower()) is not None


def sr24_text(amount, name, grams):
    return 'SR24 "%g %s" %g g' % (amount, name, grams)


def per_measure(phrase, measures):
    """(grams of one of the serving's measure, source) for each SR24 measure naming it: as its
    first word ("cup, diced", "0.5 breast"), or after a number or a weight ("oz (6 kernels)",
    "serving 5 sticks", "serving 2.05 oz bar"); failing that, each whose name holds all the
    serving's words ("1 medium croissant": "croissant, medium")."""
    ours = words(re.sub(r"\(.*?\)", "", phrase))
    if not ours:
        return []
    forms = singular_forms(ours[0][1])
    out = []
    for amount, name, grams in measures:
        lead, rest = split_count(name)
        for i, (n, word, before) in enumerate(words(rest)):
            if not singular_forms(word) & forms:
                continue
            if i == 0:
                out.append((grams / (amount * lead), sr24_text(amount, name, grams)))
            elif n is not None:
                out.append((grams / (n if unit_first(rest) else amount * n), sr24_text(amount, name, grams)))
            elif re.search(r"(?:oz|g|ml)\s*$", before):
                out.append((grams / amount, sr24_text(amount, name, grams)))
            break
    if out:
        return out
    for amount, name, grams in measures:
        lead, rest = split_count(name)
        theirs = set()
        for _, word, _ in words(re.sub(r"\(.*?\)", "", rest)):
            theirs |= singular_forms(word)
        if all(singular_forms(w) & theirs for _, w, _ in ours):
            many = lead if unit_first(rest) else amount * lead
            out.append((grams / many, sr24_text(amount, name, grams)))
    return out


def per_volume(head, measures):
    """(grams of one cup, tbsp or tsp, source) from SR24's other cup and spoon measures, for a
    food that SR24 gives no such measure of: a tablespoon is a sixteenth of a cup."""
    out = []
    for amount, name, grams in measures:
        lead, rest = split_count(name)
        theirs = [SYNONYMS.get(w, w) for _, w, _ in words(rest)]
        if theirs and theirs[0] in VOLUME_ML:
            one = grams / (amount * lead) * VOLUME_ML[head] / VOLUME_ML[theirs[0]]
            out.append((one, sr24_text(amount, name, grams)))
    return out


def written(amount):
    """An amount as the files write it: 85, 28.4, 236.6."""
    d = Decimal(amount if isinstance(amount, str) else repr(float(amount))).normalize()
    return format(d, "f")


def tolerance(amount):
    """Half a unit of the last decimal written."""
    exp = Decimal(written(amount)).as_tuple().exponent
    return 0.5 * 10.0 ** min(exp, 0) + 1e-6


def made_for(phrase, measures):
    """(grams, source) of powder for a made-up amount: "for 1 cup" and SR24's
    "0.333 cup (makes 1 cup reconstituted milk)" 23 g give 23 g."""
    m = re.search(r"\bfor (%s) ([a-z]+)" % NUMBER, phrase.lower())
    if not m:
        return []
    ours, forms = number(m.group(1)), singular_forms(m.group(2))
    out = []
    for amount, name, grams in measures:
        theirs = re.search(r"\bmakes (%s) ([a-z]+)" % NUMBER, name.lower())
        if theirs and singular_forms(theirs.group(2)) & forms:
            out.append((grams * ours / number(theirs.group(1)), sr24_text(amount, name, grams)))
    return out


def parts_named(phrase, measures):
    """(grams, source) of a piece named with its parts, "leg (thigh and drumstick)": the sum of
    SR24's measure of each part, where SR24 weighs every part of the food."""
    m = re.search(r"\(([a-z ]+ and [a-z ]+)\)", phrase.lower())
    if not m:
        return []
    found = [per_measure(part.strip(), measures) for part in m.group(1).split(" and ")]
    if not all(found):
        return []
    return [(sum(f[0][0] for f in found), PLUS.join(f[0][1] for f in found))]


def allowed_amounts(text, unit, measures, rho=None):
    """[(amount in `unit`, where it comes from)] that a serving text allows, or None when the
    text names nothing that can be weighed.  A drink's density `rho` is SR24's unless given."""
    count, phrase = split_count(text)
    rho = rho or density(measures)

    def in_unit(grams):
        return grams if unit == "g" else (grams / rho if rho else None)

    allowed = []
    q = quantity(count, phrase)
    if q is not None:
        kind, total = q
        if kind == unit:
            allowed.append((total, "as named"))
        elif rho:
            allowed.append((total * rho if kind == "ml" else total / rho, "as named, at its density"))
        for amount, name, grams in measures:
            lead, rest = split_count(name)
            theirs = quantity(lead * amount, rest)
            if theirs and theirs[0] == kind and theirs[1] > 0:
                allowed.append((in_unit(grams * total / theirs[1]), sr24_text(amount, name, grams)))
    else:
        head = words(phrase)[0][1] if words(phrase) else None
        head = SYNONYMS.get(head, head)
        matches = made_for(phrase, measures) or per_measure(phrase, measures)
        matches = matches + parts_named(phrase, measures)
        if not matches and head in VOLUME_ML:
            matches = [(grams, FROM_CUP + source) for grams, source in per_volume(head, measures)]
        allowed = [(in_unit(count * grams), source) for grams, source in matches]
        if unit == "ml" and head in VOLUME_ML:
            allowed.append((count * VOLUME_ML[head], "%g ml to the %s" % (round(VOLUME_ML[head], 2), head)))
    allowed = [(a, source) for a, source in allowed if a is not None]
    return allowed or None


def as_written(amount, a):
    return abs(float(amount) - a) <= tolerance(amount)


def listed(allowed, unit):
    def two_places(a):
        return written(str(Decimal(repr(a)).quantize(Decimal("0.01"), ROUND_HALF_UP)))
    return " or ".join("%s %s (%s)" % (two_places(a), unit, source) for a, source in allowed)


def fault(text, amount, unit, measures, rho=None):
    """None when a serving `text` of `amount` `unit` weighs what it names, else the fault."""
    if unit not in ("g", "ml"):
        return None
    allowed = allowed_amounts(text, unit, measures, rho)
    if allowed is None or any(as_written(amount, a) for a, _ in allowed):
        return None
    return '"%s" is %s %s, not %s' % (text, written(amount), unit, listed(allowed, unit))


PRECISION = 0.02


def precision_fault(text, amount, unit, measures, rho=None):
    """A spoon taken from a cup must be written closely enough to stay within 2% of it: "1 tbsp"
    of a cup of 73 g is 4.6 g, not 5.  None when it is, or when the serving is no such spoon."""
    allowed = allowed_amounts(text, unit, measures, rho) or []
    if any(as_written(amount, a) and not source.startswith(FROM_CUP) for a, source in allowed):
        return None
    near = [(a, s) for a, s in allowed if as_written(amount, a)]
    if not near or any(abs(float(amount) - a) <= PRECISION * a for a, _ in near):
        return None
    return '"%s" is %s %s, more than 2%% from %s' % (text, written(amount), unit, listed(near, unit))


def exact(amount, a):
    """The same as the files write it: to 0.01 below 100, to 0.1 above."""
    return abs(float(amount) - a) <= (0.0051 if a < 100 else 0.051)


def ounce_fault(text, amount, unit, measures):
    """An amount that stands for ounces is written at 28.35 g to the ounce ("1 oz" is 28.35 g, not
    28.4 or 28), unless the text itself gives the grams ("3 oz (85 g)") or SR24 weighs that
    measure of the food so.  None when it is, or when the serving is no ounce."""
    if unit != "g":
        return None
    grams = re.search(r"(?<![\w./-])(%s)\s*g\b" % NUMBER, text)
    if grams and exact(amount, number(grams.group(1))):
        return None
    allowed = allowed_amounts(text, unit, measures) or []
    near = [(a, s) for a, s in allowed if as_written(amount, a)]
    if not near or any(exact(amount, a) for a, _ in near):
        return None
    ounces = [(a, s) for a, s in near if abs(a / (OZ_G / 2) - round(a / (OZ_G / 2))) < 1e-6]
    if not ounces:
        return None
    return '"%s" is %s g, not %s' % (text, written(amount), listed(ounces, "g"))


NAMED_WITHIN = 0.01


def named(text):
    """[("g" or "ml", amount)] of each weight or volume that a serving text names: "2 oz",
    "half an oz", "1 pot (150 g)", "1 small (12 fl oz)"."""
    out = []
    for m in VOLUME.finditer(text.lower()):
        out.append(("ml", number(m.group(1)) * (1.0 if m.group(2) == "ml" else FL_OZ_ML)))
    for m in WEIGHT.finditer(text.lower()):
        out.append(("g", number(m.group(1)) * WEIGHT_G[m.group(2)]))
    if not out:
        q = quantity(*split_count(text))
        if q is not None:
            out.append(q)
    return out


def cup_size_density(measures):
    """g per ml from a measure that counts fluid ounces first ("16 fl oz cup small"), which
    density() takes for a number of cups."""
    for amount, name, grams in measures:
        if re.match(r"(fl oz|fluid ounces?)\b", name.lower()):
            return grams / (amount * FL_OZ_ML)
    return None


def named_fault(text, amount, unit, measures, rho=None):
    """A weight or volume that the text names is the serving's within 1%: "1 pot (4 oz)" is no
    108 g pot, whatever SR24 calls its container.  None when it is, or when the text names none
    (or names a volume of a food weighed in g that SR24 gives no density for)."""
    rho = rho or cup_size_density(measures) or density(measures)
    for kind, total in named(text):
        if kind != unit:
            if not rho:
                continue
            total = total * rho if kind == "ml" else total / rho
        if abs(float(amount) - total) > NAMED_WITHIN * total:
            return '"%s" names %s %s, the serving is %s %s' % (
                text, written(str(Decimal(repr(total)).quantize(Decimal("0.01"), ROUND_HALF_UP))), unit,
                written(amount), unit)
    return None
