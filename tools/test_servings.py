# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the serving rules, of the builder's refusal and of check_data.py's serving check.

    python3 -m unittest discover -s tools -p 'test_*.py'
"""

import os
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import build_data  # noqa: E402
import check_data  # noqa: E402
import servings  # noqa: E402

DATA = os.path.join(os.path.dirname(TOOLS), "data")

MILK_POWDER = [(1, "cup", 68), (1, "envelope (1-1/3 cup)", 91),
               (0.333, "cup (makes 1 cup reconstituted milk)", 23)]
MILK = [(1, "cup", 244), (1, "fl oz", 30.5), (1, "quart", 976)]
THICK_SHAKE = [(1, "fl oz", 28.4), (1, "container (10.6 oz)", 300)]
PUDDING = [(1, "oz", 28.35), (1, "container refrigerated, 4 oz container", 108)]
LEG = [(1, "leg, with skin (Sum of drumstick+thigh+back)", 344), (1, "drumstick with skin", 111),
       (1, "thigh with skin", 185), (1, "back with skin", 49)]
LEMON = [(1, "cup, sections", 212), (1, "fruit (2-1/8\" dia)", 58),
         (1, "wedge or slice (1/8 of one 2-1/8\" dia lemon)", 7)]

# text, amount as written, unit, SR24 measures, right?
CASES = [
    ("1 envelope", "91", "g", MILK_POWDER, True),
    ("1 envelope", "9.1", "g", MILK_POWDER, False),
    ("1 oz", "28.4", "g", [], True),
    ("1 oz", "28", "g", [], True),
    ("1 oz", "28.2", "g", [], False),
    ("1 oz", "85.1", "g", [], False),
    ("3 oz (85 g)", "85", "g", [], True),
    ("half an oz", "14.2", "g", [], True),
    ("100 g", "100", "g", [], True),
    ("100 g", "10", "g", [], False),
    ("1 fillet (150 g)", "150", "g", [(1, "fillet", 198)], True),
    # SR24's own weight for a measure naming the same weight
    ("1 pot (4 oz)", "108", "g", PUDDING, True),
    ("1 pot (4 oz)", "108", "g", [], False),
    ("2 oz", "56", "g", [(1, "oz", 28.35)], False),
    ("2 oz", "56", "g", [(2, "oz 1 serving", 56)], True),
    ("1 small (12 fl oz)", "282", "g", [(1, "fl oz", 23.5), (1, "small 12 fl oz", 282)], True),
    # a measure of the food, as many as said
    ("half a cup", "72.5", "g", [(1, "cup (not packed)", 145)], True),
    ("half a cup", "113", "g", [(1, "cup (not packed)", 145), (1, "oz", 28.35)], False),
    ("1 and a half cups", "216", "g", [(1, "cup", 144)], True),
    ("2 slices", "56", "g", [(1, "slice", 28)], True),
    ("2 slices", "28", "g", [(1, "slice", 28)], False),
    ("3 halves", "54", "g", [(1, "half", 18), (10, "halves", 175)], True),
    ("6 kernels", "28.4", "g", [(1, "kernel", 5), (1, "oz (6 kernels)", 28.35)], True),
    ("2 links", "56", "g", [(2, "oz, 2 links", 56)], True),
    ("5 sticks", "107", "g", [(1, "stick", 21), (1, "serving 5 sticks", 107)], True),
    ("1 bar", "58", "g", [(1, "serving 2.05 oz bar", 58), (1, "bar fun size", 17)], True),
    ("1 regular", "348", "g", [(12, "fl oz cup regular", 348)], True),
    ("1 medium croissant", "57", "g", [(1, "croissant, medium", 57), (1, "croissant, large", 67)], True),
    ("1 medium croissant", "67", "g", [(1, "croissant, medium", 57), (1, "croissant, large", 67)], False),
    # a piece named with its parts: the sum of SR24's parts
    ("1 leg (thigh and drumstick)", "296", "g", LEG, True),
    ("1 leg (thigh and drumstick)", "300", "g", LEG, False),
    ("1 leg (thigh and wing)", "296", "g", LEG, False),
    # a spoon from SR24's cup when SR24 has no spoon of the food
    ("2 tbsp", "30.6", "g", [(1, "cup", 245)], True),
    ("2 tbsp", "30", "g", [(1, "cup", 245)], False),
    ("1 tsp", "4.7", "g", [(1, "tbsp", 14), (1, "tsp", 4.8)], False),
    # drinks in ml
    ("1 cup", "236.6", "ml", MILK, True),
    ("1 cup", "240", "ml", MILK, False),
    ("1 container", "312.4", "ml", THICK_SHAKE, True),
    ("1 container", "300", "ml", THICK_SHAKE, False),
    ("1 bowl (250 ml)", "250", "ml", MILK, True),
    ("1 bowl (250 ml)", "200", "ml", MILK, False),
]

# texts that name nothing to weigh: never a fault
UNJUDGED = [
    ("1 glass", "250", "ml", MILK),
    ("1 lemon", "58", "g", LEMON),   # not the wedge of a lemon
    ("1 portion", "300", "g", []),
    ("1 serving", "41", "g", [(1, "cup", 30)]),
]


class ServingRules(unittest.TestCase):
    def test_cases(self):
        for text, amount, unit, measures, right in CASES:
            with self.subTest(text=text, amount=amount, unit=unit):
                wrong = servings.fault(text, amount, unit, measures)
                if right:
                    self.assertIsNone(wrong)
                else:
                    self.assertIsNotNone(wrong)
                    self.assertIn('"%s" is %s %s' % (text, amount, unit), wrong)

    def test_unjudged(self):
        for text, amount, unit, measures in UNJUDGED:
            with self.subTest(text=text):
                self.assertIsNone(servings.allowed_amounts(text, unit, measures))
                self.assertIsNone(servings.fault(text, amount, unit, measures))

    def test_the_fault_names_what_sr24_gives(self):
        wrong = servings.fault("1 envelope", 9.1, "g", MILK_POWDER)
        self.assertEqual(wrong, '"1 envelope" is 9.1 g, not 91 g (SR24 "1 envelope (1-1/3 cup)" 91 g)')

    def test_the_amounts_a_text_names(self):
        for text, amounts in (("3 oz (85 g)", [("g", 85.05), ("g", 85)]), ("half an oz", [("g", 14.175)]),
                              ("1 small (12 fl oz)", [("ml", 12 * servings.FL_OZ_ML)]),
                              ("1 patty, 4 oz", [("g", 113.4)]), ("2 pancakes (4 in)", []), ("1 cup", [])):
            with self.subTest(text=text):
                found = servings.named(text)
                self.assertEqual([k for k, _ in found], [k for k, _ in amounts])
                for (_, a), (_, b) in zip(found, amounts):
                    self.assertAlmostEqual(a, b)

    def test_density_of_a_cream_comes_from_its_fluid_cup_not_the_whipped(self):
        cream = [(1, "cup, whipped", 120), (1, "cup, fluid (yields 2 cups whipped)", 239), (1, "tbsp", 15)]
        self.assertAlmostEqual(servings.density(cream), 239 / servings.CUP_ML)
        self.assertAlmostEqual(servings.density(MILK), 30.5 / servings.FL_OZ_ML)
        self.assertIsNone(servings.density([(1, "slice", 28)]))


class Food:
    def __init__(self, measures):
        self.measures = measures


class BuilderRefusesAWrongServing(unittest.TestCase):
    def item(self, serving, amount):
        return dict(line=7, ndb="01092", tellarin=[24], quenby=[18], in470=False,
                    name="Dried skimmed milk powder, instant", serving=serving, amount=amount, unit="g")

    def test_refused_and_accepted(self):
        sr = {"01092": Food(MILK_POWDER)}
        values = dict(kcal=358, protein=35.1, fat=0.72, carbdiff=52.19)
        with self.assertRaisesRegex(build_data.BuildError, r'foods.tsv line 7 \(01092\): "1 envelope" is 9.1 g'):
            build_data.check_item(self.item("1 envelope", 9.1), values, sr)
        build_data.check_item(self.item("1 envelope", 91.0), values, sr)

    def test_refused_when_the_text_names_another_weight(self):
        sr = {"01092": Food(PUDDING)}
        values = dict(kcal=130, protein=2.9, fat=3.6, carbdiff=22.2)
        with self.assertRaisesRegex(build_data.BuildError, r'"1 pot \(4 oz\)" names 113.4 g, the serving is 108 g'):
            build_data.check_item(self.item("1 pot (4 oz)", 108.0), values, sr)
        build_data.check_item(self.item("1 pot (108 g)", 108.0), values, sr)


class CheckerFindsAWrongServing(unittest.TestCase):
    """The checker on a copy of the bundled data, with one serving put back as it was."""

    def copy_of_data(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        folder = os.path.join(tmp, "data")
        shutil.copytree(DATA, folder)
        return folder

    def replace(self, folder, name, old, new):
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        self.assertEqual(text.count(old), 1, old)
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text.replace(old, new))

    def serving_faults(self, folder):
        return [f for f in check_data.Checker(folder).run() if '" is ' in f or "sr24measures" in f]

    def test_bundled_servings_pass(self):
        self.assertEqual(self.serving_faults(DATA), [])

    def test_each_file_is_checked(self):
        for name, old, new, line in (
                ("tellarindata.csv", '"powder for 1 cup",23,"g"', '"powder for 1 cup",2.3,"g"', 710),
                ("mtwcomp.csv", '"Corned beef, canned","3 oz (85 g)","g",85,',
                 '"Corned beef, canned","1 oz","g",85.1,', 675),
                ("food.csv", '"Mackerel, canned, drained","3 oz (85 g)","g",85,',
                 '"Mackerel, canned, drained","1 oz","g",85.1,', 339)):
            with self.subTest(name=name):
                folder = self.copy_of_data()
                self.replace(folder, name, old, new)
                faults = self.serving_faults(folder)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith("%s: line %d: " % (name, line)), faults[0])

    def test_missing_measures_are_a_fault(self):
        folder = self.copy_of_data()
        os.remove(os.path.join(folder, "sr24measures.tsv"))
        faults = self.serving_faults(folder)
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("sr24measures.tsv", faults[0])


if __name__ == "__main__":
    unittest.main()
