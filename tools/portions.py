# SPDX-License-Identifier: GPL-3.0-or-later
"""Is a serving one portion, what one person eats or drinks at one time?

SR24's household measures include the cooked yield of a pound of raw food and packages
that make several portions; a serving taken from one of those is no portion.  Standard
library only; used by the checker.
"""

import re

import servings

PACKAGES = {"package", "packet", "envelope", "box", "can", "container", "carton", "pouch",
            "jar", "bottle", "tub", "bag", "pack", "sachet"}
# a yield of one of these is one piece ("drumstick with skin (yield from 1 lb ready-to-cook chicken)")
PIECES = {"breast", "drumstick", "thigh", "wing", "leg", "patty", "portion"}
MOST_KCAL = 800       # more than this in one serving wants a reason
MOST_SODIUM = 2400    # mg, a day's sodium


def measures_used(text, amount, unit, measures, rho=None):
    """The SR24 measures that the serving's amount comes from: those its text names, or, when
    it names none ("1 burger"), those of the same weight."""
    allowed = servings.allowed_amounts(text, unit, measures, rho)
    if allowed is None:
        return [m for m in measures if unit == "g" and servings.as_written(amount, m[2])]
    sources = set()
    for a, s in allowed:
        if servings.as_written(amount, a):
            sources.update((s[len(servings.FROM_CUP):] if s.startswith(servings.FROM_CUP) else s)
                           .split(servings.PLUS))
    return [m for m in measures if servings.sr24_text(*m) in sources]


def first_word(name):
    found = servings.words(servings.split_count(name)[1])
    return found[0][1] if found else ""


def whole_yield(name):
    """A measure that is all that a weight of raw food, a recipe or a package yields:
    "unit, cooked (yield from 1 lb raw meat)", "recipe yield", "package (10 oz) yields"."""
    name = name.lower()
    if "yield" not in name or first_word(name) in PIECES:
        return False
    return first_word(name) in ("unit", "recipe", "package") or re.search(
        r"yield from [\d/.-]+ ?(?:lb|g|oz)\b", name) is not None


def one_portion(measure):
    """A measure of a food that is measured out, not eaten by the package: what makes one
    portion ("makes 1 cup") or a serving in spoons or cups ("serving 1 tbsp")."""
    name = measure[1].lower()
    spooned = {w for _, w, _ in servings.words(name)} & set(servings.VOLUME_ML)
    return "makes 1 " in name or (first_word(name) == "serving" and bool(spooned))


def fault(text, amount, unit, measures, rho=None):
    """None when the serving is no yield and no package that makes several portions."""
    grams = float(amount) * (1 if unit == "g" else rho or servings.density(measures) or 1)
    for m in measures_used(text, amount, unit, measures, rho):
        what = servings.sr24_text(*m)
        # half a cup of a package that yields 2 cups is a portion; the package itself is one
        # only where SR24 serves it whole
        whole = 2 * grams > m[2] / m[0]
        served = any(first_word(p[1]) == "serving" and abs(p[2] - grams) <= 1 for p in measures)
        if whole_yield(m[1]) and whole and not served:
            return '"%s" is %s, a whole yield' % (text, what)
        if first_word(m[1]) in PACKAGES:
            smaller = [p for p in measures if one_portion(p) and 2 * p[2] <= grams]
            if smaller:
                return '"%s" is %s, which makes several portions of %s' % (
                    text, what, servings.sr24_text(*smaller[0]))
    return None


def too_much(kcal, sodium):
    """What a serving holds beyond one portion's worth, or None."""
    over = []
    if kcal > MOST_KCAL:
        over.append("%d kcal" % round(kcal))
    if sodium > MOST_SODIUM:
        over.append("%d mg sodium" % round(sodium))
    return " and ".join(over) or None
