# SPDX-License-Identifier: GPL-3.0-or-later
"""Do the raw and cooked forms of one food weigh the same piece?

A student compares "Chicken leg, with skin, raw" with its roast and fried forms to see what
cooking does; that only works when each is the same piece: a leg of thigh and drumstick in
each, not a leg with the back raw and without it fried.  SR24 also weighs some pieces twice:
as it is and as the yield of a 1-lb bird ("1 wing, bone removed (yield from 1 lb
ready-to-cook chicken)", 29 g beside 49 g); the yield is a small bird's piece, so a serving
takes the piece as it is.  Frying loses no more than roasting (SR24's 1-lb bird gives 178 g
roast, 188 g fried in flour, 280 g fried in batter), so a fried piece lighter than the roast
one is a smaller bird's piece.  Standard library only; used by the checker.
"""

import re
from collections import defaultdict

import portions
import servings

PIECES = ("breast", "drumstick", "thigh", "wing", "leg")
# a leg is the thigh and the drumstick unless SR24 names its parts ("Sum of drumstick+thigh+back")
LEG = frozenset(("thigh", "drumstick"))
YIELD = re.compile(r"\s*\(yield from [^)]*\)")


def piece_of(text):
    """The piece a serving names ("half a breast" -> "breast", "1 leg (thigh and drumstick)"
    -> "leg"), or None."""
    _, phrase = servings.split_count(text)
    found = servings.words(re.sub(r"\(.*?\)", "", phrase))
    if not found:
        return None
    forms = servings.singular_forms(found[0][1])
    return next((p for p in PIECES if p in forms), None)


def parts_of(piece, used):
    """What the piece is made of, from the SR24 measures its amount comes from."""
    if len(used) > 1:
        return frozenset(portions.first_word(m[1]) for m in used)
    for _, name, _ in used:
        listed = re.search(r"sum of ([a-z+ ]+)", name.lower())
        if listed:
            return frozenset(p.strip() for p in listed.group(1).split("+"))
    return LEG if piece == "leg" else frozenset((piece,))


def has_piece(piece, measures):
    return any(piece in servings.singular_forms(portions.first_word(m[1])) for m in measures)


def yield_fault(text, amount, unit, measures):
    """A piece weighed as the yield of a 1-lb bird where SR24 also weighs it as it is."""
    if unit != "g" or piece_of(text) is None:
        return None
    for m in portions.measures_used(text, amount, unit, measures):
        plain = YIELD.sub("", m[1])
        if plain == m[1]:
            continue
        for twin in measures:
            if twin[1] == plain and twin[0] == m[0]:
                return '"%s" is %s, a 1-lb bird\'s piece; SR24 weighs the piece at %s' % (
                    text, servings.sr24_text(*m), servings.sr24_text(*twin))
    return None


class Form:
    """One record of a food: where it is, what it is called and what its serving is."""

    def __init__(self, lineno, shelf, name, text, amount, unit, ndb):
        self.lineno, self.shelf, self.name = lineno, shelf, name
        self.text, self.amount, self.unit, self.ndb = text, amount, unit, ndb

    def food(self):
        """What the forms of one food share: the name before its first comma ("Chicken leg")."""
        return self.name.split(",")[0].strip().lower()


def cooked_as(form, word):
    return word in form.name.lower().split(",", 1)[-1]


def is_roast(form):
    return cooked_as(form, "roast")


def is_fried(form):
    return cooked_as(form, "fried")


def group_faults(forms, measures):
    """[(line, fault)] for the forms of one food on one shelf (its name before the first comma)
    that name different pieces, pieces of different parts, a fried piece lighter than the roast
    one, or no piece where SR24 weighs the piece that the others are served by."""
    foods = defaultdict(list)
    for f in forms:
        foods[(f.shelf, f.food())].append(f)
    faults = []
    for (shelf, _), group in sorted(foods.items(), key=lambda kv: kv[1][0].lineno):
        if len(group) < 2:
            continue
        served = []
        for f in group:
            piece = piece_of(f.text) if f.unit == "g" else None
            if piece:
                used = portions.measures_used(f.text, f.amount, f.unit, measures.get(f.ndb, []))
                served.append((f, piece, parts_of(piece, used)))
        if not served:
            continue
        first, piece, parts = served[0]
        roast = next((f for f, p, ps in served if p == piece and ps == parts and is_roast(f)), None)
        for f, p, ps in served[1:]:
            if p != piece:
                faults.append((f.lineno, 'shelf %d: "%s" is a %s, "%s" (line %d) a %s'
                               % (shelf, f.name, p, first.name, first.lineno, piece)))
            elif ps != parts:
                faults.append((f.lineno, 'shelf %d: the %s of "%s" is %s, that of "%s" (line %d) %s'
                               % (shelf, p, f.name, " and ".join(sorted(ps)), first.name, first.lineno,
                                  " and ".join(sorted(parts)))))
        for f, p, ps in served:
            if roast is not None and p == piece and ps == parts and is_fried(f) and f.amount < roast.amount:
                faults.append((f.lineno, 'shelf %d: the %s of "%s" is %s g, lighter than the %s g of "%s" (line %d): '
                               'a smaller piece, not the same one fried'
                               % (shelf, p, f.name, servings.written(f.amount), servings.written(roast.amount),
                                  roast.name, roast.lineno)))
        pieced = {f.lineno for f, _, _ in served}
        for f in group:
            if f.lineno not in pieced and has_piece(piece, measures.get(f.ndb, [])):
                faults.append((f.lineno, 'shelf %d: "%s" is served as "%s", though SR24 weighs its %s, '
                               'as "%s" (line %d) is served' % (shelf, f.name, f.text, piece, first.name,
                                                               first.lineno)))
    return faults
