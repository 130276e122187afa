# SPDX-License-Identifier: GPL-3.0-or-later
"""The density of a drink or soup from what it is made of.

SR24 weighs a cup of a drink made up from a powder or a dry mix as the liquid it is made with
plus the powder, so its measure gives too high a density for the drink as it is drunk.  The
estimate here adds up the volumes of the food's water, protein, fat, carbohydrate, fibre, ash
and alcohol per 100 g.  Water counts 1.000 g/ml, which absorbs the small contraction of a
solution (whole milk comes to 1.027 against its measured 1.031), and alcohol its apparent
0.84 in a mixture with water (40% spirits: 0.940).  The others are the densities of Choi and
Okos at 20 degrees C.  Standard library only.
"""

# g per ml of each part of a food
PARTS = {"water": 1.0, "protein": 1.3195, "fat": 0.9172, "carbohydrate": 1.5929,
         "fibre": 1.3042, "ash": 2.4182, "alcohol": 0.84}

# SR24's names of the parts; its carbohydrate is by difference, so it holds the fibre
SR24_NAMES = {"water": "Water", "protein": "Protein", "fat": "Fat", "carbohydrate": "Carbs",
              "fibre": "Fiber", "ash": "Ash", "alcohol": "Alcohol"}

# how far, as a share, a density may stray from the estimate
TOLERANCE = 0.03


def density(parts):
    """g per ml from grams per 100 g: {"water": 88.13, "carbohydrate": 4.8, ...}, carbohydrate
    by difference (holding the fibre); a missing part counts 0.  None without water."""
    if parts.get("water") is None:
        return None
    grams = {k: parts.get(k) or 0.0 for k in PARTS}
    grams["carbohydrate"] = max(grams["carbohydrate"] - grams["fibre"], 0.0)
    volume = sum(g / PARTS[k] for k, g in grams.items())
    return sum(grams.values()) / volume


def of_sr24(food):
    """The parts of an SR24 food, grams per 100 g: {"water": 88.13, ...}."""
    return {k: food.get(name) for k, name in SR24_NAMES.items()}


def strays(rho, estimate):
    """True when a density differs from the estimate by more than TOLERANCE."""
    return abs(rho / estimate - 1) > TOLERANCE
