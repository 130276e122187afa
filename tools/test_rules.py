# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the checker's rules on a drink's density, on one portion and on how a serving is
written, each on a one-record fixture that shows the fault.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import check_data  # noqa: E402
import composition  # noqa: E402

# SR24 parts per 100 g and measures of the foods of the fixtures
COCOA = dict(water=86.34, protein=0.92, fat=0.55, carbohydrate=11.54, fibre=0.5, ash=0.65, alcohol=0,
             kcal=55, sodium=73, calcium=21)
COCOA_MEASURES = [(1, "serving 6 fl oz", 206), (1, "fl oz", 34.3)]
SHAKE = dict(water=72.2, protein=3.05, fat=2.7, carbohydrate=21.15, fibre=0.3, ash=0.9, alcohol=0,
             kcal=119, sodium=111, calcium=132)
SHAKE_MEASURES = [(1, "fl oz", 28.4), (1, "container (10.6 oz)", 300)]
BURGER = [(1, "unit, cooked (yield from 1 lb raw meat)", 313), (3, "oz", 85)]
PORK = [(1, "piece, cooked, excluding refuse (yield from 1 lb raw meat with refuse)", 333), (3, "oz", 85)]
ASPARAGUS = [(1, "cup", 180), (1, "package (10 oz) yields", 293), (4, "spears", 60)]
DRUMSTICK = [(1, "drumstick with skin (yield from 1 lb ready-to-cook chicken)", 105),
             (1, "drumstick without skin", 97)]
PUDDING_MADE_UP = [(0.5, "cup", 147), (1, "package yield (2 cups)", 587)]
POT_PIE = [(1, "package yields", 397), (1, "serving", 397)]
MILK_POWDER = [(1, "cup", 68), (1, "envelope (1-1/3 cup)", 91),
               (0.333, "cup (makes 1 cup reconstituted milk)", 23)]
SOUP_MIX = [(1, "serving 1 tbsp", 7.5), (1, "packet", 39)]
SWEETS = [(1, "serving", 21), (1, "box (1.48 oz)", 42)]
CARROT = [(1, "cup", 74)]
NUTS = [(1, "cup", 144), (1, "oz (6 kernels)", 28.35)]
PUDDING = [(1, "oz", 28.35), (1, "container refrigerated, 4 oz container", 108)]
LUNCHEON_MEAT = [(1, "serving 2 oz", 56), (1, "cup", 135)]
SHAKE_CUPS = [(12, "fl oz cup child size", 267), (16, "fl oz cup small", 356)]
WING = [(1, "wing, bone removed (yield from 1 lb ready-to-cook chicken)", 29), (1, "wing, bone removed", 49)]

NO_KEPT = {"density": {}, "large": {}}
KEPT = {"density": {1110: "a shake holds air"}, "large": {21255: "one sandwich as sold"},
        "named": {19204: "sold as a 4 oz pot"}, "piece": {5100: "a small bird's wing"}}

# rule that must fault (None: none may), text, amount, unit, NDB number, values per 100 g or ml,
# SR24 measures, SR24 parts, foods kept
CASES = [
    # a drink made up from a powder, at SR24's density of the water and the powder
    ("density", "1 mug", 250, "ml", 14194, dict(kcal=55 * 1.160), COCOA_MEASURES, COCOA, NO_KEPT),
    (None, "1 mug", 250, "ml", 14194, dict(kcal=55 * 1.050), COCOA_MEASURES, COCOA, NO_KEPT),
    ("density", "1 mug", 250, "ml", 14194, dict(kcal=55 * 1.3), COCOA_MEASURES, COCOA, NO_KEPT),
    ("density", "1 container", 312.4, "ml", 1110, dict(kcal=119 * 0.96), SHAKE_MEASURES, SHAKE, NO_KEPT),
    (None, "1 container", 312.4, "ml", 1110, dict(kcal=119 * 0.96), SHAKE_MEASURES, SHAKE, KEPT),
    # the cooked yield of a pound, an envelope that makes a quart, a packet that makes bowls
    ("portion", "1 burger", 313, "g", 13317, {}, BURGER, None, NO_KEPT),
    (None, "1 burger (3 oz)", 85, "g", 13317, {}, BURGER, None, NO_KEPT),
    ("portion", "1 piece", 333, "g", 10061, {}, PORK, None, NO_KEPT),
    ("portion", "1 package", 293, "g", 11019, {}, ASPARAGUS, None, NO_KEPT),
    (None, "1 drumstick", 105, "g", 5069, {}, DRUMSTICK, None, NO_KEPT),  # one piece of the yield
    (None, "half a cup", 147, "g", 19185, {}, PUDDING_MADE_UP, None, NO_KEPT),
    (None, "1 pie", 397, "g", 22528, {}, POT_PIE, None, NO_KEPT),  # SR24 serves the package whole
    ("portion", "1 envelope", 91, "g", 1092, {}, MILK_POWDER, None, NO_KEPT),
    (None, "powder for 1 cup", 23, "g", 1092, {}, MILK_POWDER, None, NO_KEPT),
    ("portion", "1 packet", 39, "g", 6094, {}, SOUP_MIX, None, NO_KEPT),
    (None, "quarter of a packet", 9.75, "g", 6094, {}, SOUP_MIX, None, NO_KEPT),
    (None, "1 box", 42, "g", 19141, {}, SWEETS, None, NO_KEPT),  # eaten by the box
    # more than 800 kcal or a day's sodium, unless kept with a reason
    ("large", "1 burger", 313, "g", 13317, dict(kcal=295), [], None, NO_KEPT),
    ("large", "1 item", 399, "g", 21255, dict(kcal=266), [], None, NO_KEPT),
    (None, "1 item", 399, "g", 21255, dict(kcal=266), [], None, KEPT),
    ("large", "1 packet", 39, "g", 6099, dict(sodium=6722), [], None, KEPT),
    (None, "1 tsp", 6, "g", 2047, dict(sodium=38758), [], None, NO_KEPT),
    ("large", "1 portion", 500, "g", 0, dict(kcal=200), [], None, NO_KEPT),  # a recipe has no excuse
    # a spoon from a cup, as close as 2%
    ("precision", "1 tbsp", 5, "g", 11683, {}, CARROT, None, NO_KEPT),
    (None, "1 tbsp", 4.6, "g", 11683, {}, CARROT, None, NO_KEPT),
    (None, "1 tbsp", 5, "g", 11683, {}, CARROT + [(1, "tbsp", 5)], None, NO_KEPT),
    # an ounce is 28.35 g, or the grams the text gives, or SR24's weight of that measure
    ("ounce", "1 oz", 28.4, "g", 12061, {}, [], None, NO_KEPT),
    ("ounce", "1 oz", 28, "g", 12061, {}, [], None, NO_KEPT),
    (None, "1 oz", 28.35, "g", 12061, {}, [], None, NO_KEPT),
    ("ounce", "2 oz", 57, "g", 12061, {}, [], None, NO_KEPT),
    ("ounce", "6 kernels", 28.4, "g", 12061, {}, NUTS, None, NO_KEPT),
    (None, "3 oz (85 g)", 85, "g", 12061, {}, [], None, NO_KEPT),
    # a weight or volume that the text names is the serving's within 1%, whatever SR24 calls it
    ("named", "1 pot (4 oz)", 108, "g", 19204, {}, PUDDING, None, NO_KEPT),
    (None, "1 pot (4 oz)", 108, "g", 19204, {}, PUDDING, None, KEPT),
    (None, "1 pot (108 g)", 108, "g", 19204, {}, PUDDING, None, NO_KEPT),
    ("named", "2 oz", 56, "g", 7908, {}, LUNCHEON_MEAT, None, NO_KEPT),
    (None, "2 oz", 56.7, "g", 7908, {}, LUNCHEON_MEAT, None, NO_KEPT),
    (None, "1 small (16 fl oz)", 356, "g", 21331, {}, SHAKE_CUPS, None, NO_KEPT),  # at its density
    # a piece is weighed as it is, not as the yield of a 1-lb bird where SR24 weighs both
    ("piece", "1 wing", 29, "g", 5100, {}, WING, None, NO_KEPT),
    (None, "1 wing", 29, "g", 5100, {}, WING, None, KEPT),
    (None, "1 wing", 49, "g", 5100, {}, WING, None, NO_KEPT),
]


def record(at, width, text, amount, unit, ndb, values):
    fields = [0.0] * width
    for key, value in dict(values, text=text, amount=float(amount), unit=unit, ndb=float(ndb)).items():
        fields[at[key]] = value if isinstance(value, str) else float(value)
    return fields


def faults_of(text, amount, unit, ndb, values, measures, parts, kept, name="tellarindata.csv"):
    at, width = (check_data.TELLARIN_AT, 42) if name == "tellarindata.csv" else (check_data.QUENBY_AT, 37)
    checker = check_data.Checker(None, kept)
    checker.measures = {ndb: measures}
    checker.composition = {ndb: parts} if parts else {}
    checker.check_serving(name, 7, record(at, width, text, amount, unit, ndb, values), at)
    return checker.faults


class CheckerRules(unittest.TestCase):
    def test_cases(self):
        for name in ("tellarindata.csv", "mtwcomp.csv"):
            for rule, *case in CASES:
                with self.subTest(name=name, rule=rule, text=case[0], amount=case[1], ndb=case[3]):
                    faults = faults_of(*case, name=name)
                    if rule is None:
                        self.assertEqual(faults, [])
                    else:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertTrue(faults[0].startswith("%s: line 7: %s: " % (name, rule)), faults[0])

    def test_the_faults_say_what_is_wrong(self):
        def fault_of(rule, text):
            case = next(c for c in CASES if c[0] == rule and c[1] == text)
            return faults_of(*case[1:])[0]
        self.assertEqual(faults_of(*CASES[0][1:]),
                         ["tellarindata.csv: line 7: density: 1.160 g/ml, its composition gives 1.050"])
        self.assertIn("density: the values per 100 ml are at 1.300 g/ml, neither", faults_of(*CASES[2][1:])[0])
        self.assertIn('SR24 "1 unit, cooked (yield from 1 lb raw meat)" 313 g, a whole yield',
                      fault_of("portion", "1 burger"))
        self.assertIn('which makes several portions of SR24 "1 serving 1 tbsp" 7.5 g', fault_of("portion", "1 packet"))
        self.assertIn('"1 burger" holds 923 kcal', fault_of("large", "1 burger"))
        self.assertIn('"1 packet" holds 2622 mg sodium', fault_of("large", "1 packet"))
        self.assertIn('"1 tbsp" is 5 g, more than 2% from 4.63 g', fault_of("precision", "1 tbsp"))
        self.assertIn('"1 oz" is 28.4 g, not 28.35 g', fault_of("ounce", "1 oz"))
        self.assertIn('"1 pot (4 oz)" names 113.4 g, the serving is 108 g', fault_of("named", "1 pot (4 oz)"))
        self.assertIn('"1 wing" is SR24 "1 wing, bone removed (yield from 1 lb ready-to-cook chicken)" 29 g, '
                      'a 1-lb bird\'s piece; SR24 weighs the piece at SR24 "1 wing, bone removed" 49 g',
                      fault_of("piece", "1 wing"))

    def test_a_drink_without_its_composition_is_a_fault(self):
        faults = faults_of("1 mug", 250, "ml", 14194, dict(kcal=60), COCOA_MEASURES, None, NO_KEPT)
        self.assertEqual(faults, ["tellarindata.csv: line 7: density: no composition of food 14194 in sr24composition.tsv"])


# SR24 measures of the forms of the fixtures below
LEG_RAW = [(1, "leg, with skin (Sum of drumstick+thigh+back)", 344), (1, "drumstick with skin", 111),
           (1, "thigh with skin", 185), (1, "back with skin", 49)]
LEG_FRIED = [(1, "unit (yield from 1 lb ready-to-cook chicken)", 67), (1, "leg, bone removed", 112)]
WING_ROAST = [(1, "cup, chopped or diced", 140), (1, "wing, bone removed", 34)]
WING_FRIED = [(1, "unit (yield from 1 lb ready-to-cook chicken)", 29), (1, "wing, bone removed", 49)]
LEG_ROAST = [(1, "leg, with skin (Sum of drumstick+thigh+back)", 258), (1, "thigh with skin", 133),
             (1, "drumstick with skin", 91)]
LEG_IN_FLOUR = ("Chicken leg, with skin, fried in flour", "1 leg (thigh and drumstick)", 112, 5077, LEG_FRIED)
RAW_LEG = (67, "Chicken leg, with skin, raw", "1 leg (thigh and drumstick)", 296, 5075, LEG_RAW)
ROAST_LEG = (67, "Chicken leg, with skin, roast", "1 leg (thigh and drumstick)", 224, 5078, LEG_ROAST)

# rule that must fault on the last form (None: none may), foods kept, then each form:
# shelf, name, serving, amount, NDB number, SR24 measures
FORM_CASES = [
    # a leg with the back raw beside one without it fried: the piece changes, not the cooking
    ("piece", NO_KEPT, (67, "Chicken leg, with skin, raw", "1 leg", 344, 5075, LEG_RAW), (67,) + LEG_IN_FLOUR),
    (None, NO_KEPT, (67, "Chicken leg, with skin, raw", "1 leg (thigh and drumstick)", 296, 5075, LEG_RAW),
     (67,) + LEG_IN_FLOUR),
    (None, dict(NO_KEPT, piece={5077: "fried legs come without the back"}),
     (67, "Chicken leg, with skin, raw", "1 leg", 344, 5075, LEG_RAW), (67,) + LEG_IN_FLOUR),
    (None, NO_KEPT, (67, "Chicken leg, with skin, raw", "1 leg", 344, 5075, LEG_RAW), (53,) + LEG_IN_FLOUR),
    # served by the cup though SR24 weighs the wing that its raw form is served by
    ("piece", NO_KEPT, (67, "Chicken wings, raw", "1 wing", 49, 5100, WING),
     (67, "Chicken wings, roast", "1 cup, diced", 140, 5103, WING_ROAST)),
    (None, NO_KEPT, (67, "Chicken wings, raw", "1 wing", 49, 5100, WING),
     (67, "Chicken wings, roast", "1 wing", 34, 5103, WING_ROAST)),
    # one food, two pieces
    ("piece", NO_KEPT, (67, "Chicken wings, raw", "1 wing", 49, 5100, WING),
     (67, "Chicken wings, fried", "1 leg", 112, 5077, LEG_FRIED)),
    # a fried piece lighter than the roast one is a smaller bird's, whatever its text calls it
    ("piece", NO_KEPT, RAW_LEG, ROAST_LEG, (67,) + LEG_IN_FLOUR),
    ("piece", NO_KEPT, RAW_LEG, ROAST_LEG, (67, "Chicken leg, with skin, fried in flour", "1 leg (smaller bird)", 112,
                                            5077, LEG_FRIED)),
    (None, dict(NO_KEPT, piece={5077: "SR24 weighs its fried leg from a smaller bird"}), RAW_LEG, ROAST_LEG,
     (67, "Chicken leg, with skin, fried in flour", "1 leg (smaller bird)", 112, 5077, LEG_FRIED)),
    # the roast form of another shelf is not this one's
    (None, NO_KEPT, RAW_LEG, (53,) + ROAST_LEG[1:], (67,) + LEG_IN_FLOUR),
    # fried no lighter than roast: the same piece
    (None, NO_KEPT, (67, "Chicken wings, raw", "1 wing", 49, 5100, WING),
     (67, "Chicken wings, roast", "1 wing", 34, 5103, WING_ROAST),
     (67, "Chicken wings, fried in batter", "1 wing", 49, 5101, WING_FRIED)),
]


def tellarin_faults(kept, *forms):
    """The checker's faults on a tellarin file of the given forms, numbered from line 1."""
    checker = check_data.Checker(None, kept)
    checker.measures = {ndb: measures for _, _, _, _, ndb, measures in forms}
    checker.composition = {}
    at = check_data.TELLARIN_AT
    for lineno, (shelf, name, text, amount, ndb, _) in enumerate(forms, 1):
        values = record(at, 42, text, amount, "g", ndb, dict(name=name))
        checker.check_serving("tellarindata.csv", lineno, values, at)
        checker.note_form(lineno, [float(shelf)], values, at)
    checker.check_pieces("tellarindata.csv")
    return checker.faults


class OnePieceAcrossTheFormsOfAFood(unittest.TestCase):
    def test_cases(self):
        for rule, kept, *forms in FORM_CASES:
            with self.subTest(rule=rule, forms=[f[1:4] for f in forms]):
                faults = tellarin_faults(kept, *forms)
                if rule is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertTrue(faults[0].startswith("tellarindata.csv: line %d: %s: " % (len(forms), rule)),
                                    faults[0])

    def test_the_faults_say_what_differs(self):
        self.assertIn('shelf 67: the leg of "Chicken leg, with skin, fried in flour" is drumstick and thigh, '
                      'that of "Chicken leg, with skin, raw" (line 1) back and drumstick and thigh',
                      tellarin_faults(NO_KEPT, *FORM_CASES[0][2:])[0])
        self.assertIn('shelf 67: "Chicken wings, roast" is served as "1 cup, diced", though SR24 weighs its wing',
                      tellarin_faults(NO_KEPT, *FORM_CASES[4][2:])[0])
        self.assertIn('shelf 67: the leg of "Chicken leg, with skin, fried in flour" is 112 g, lighter than the '
                      '224 g of "Chicken leg, with skin, roast" (line 2): a smaller piece, not the same one fried',
                      tellarin_faults(NO_KEPT, RAW_LEG, ROAST_LEG, (67,) + LEG_IN_FLOUR)[0])


class CompositionDensity(unittest.TestCase):
    def test_plain_liquids_come_near_their_measured_density(self):
        # SR24 parts per 100 g, the density that SR24's fluid ounce gives
        for parts, measured in (
                (dict(water=88.13, protein=3.15, fat=3.25, carbohydrate=4.8, ash=0.67), 1.031),   # whole milk
                (dict(water=88.3, protein=0.7, fat=0.2, carbohydrate=10.4, fibre=0.2, ash=0.4), 1.048),  # orange juice
                (dict(water=66.6, alcohol=33.4), 0.940),                                           # vodka
                (dict(water=86.49, protein=0.07, carbohydrate=2.61, ash=0.28, alcohol=10.6), 0.994)):  # red wine
            with self.subTest(measured=measured):
                self.assertFalse(composition.strays(measured, composition.density(parts)))
                self.assertAlmostEqual(composition.density(parts), measured, delta=0.01)

    def test_no_water_no_estimate(self):
        self.assertIsNone(composition.density(dict(protein=3)))


class KeptTable(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as fh:
            fh.write(text)
        self.addCleanup(os.remove, fh.name)
        return check_data.read_kept(fh.name)

    def test_rows_and_refusals(self):
        self.assertEqual(self.read("# a comment\ndensity\t01110\tholds air\n")["density"], {1110: "holds air"})
        for row in ("dense\t01110\tholds air\n", "density\t01110\t\n", "density\tshake\tholds air\n"):
            with self.subTest(row=row):
                with self.assertRaises(ValueError):
                    self.read(row)

    def test_every_kept_food_is_bundled(self):
        kept = check_data.read_kept(check_data.KEPT)
        bundled = check_data.read_measures(os.path.join(os.path.dirname(TOOLS), "data", "sr24measures.tsv"))
        for rule, foods in kept.items():
            for ndb in foods:
                with self.subTest(rule=rule, ndb=ndb):
                    self.assertIn(ndb, bundled)


if __name__ == "__main__":
    unittest.main()
