#!/usr/bin/env python3
"""Writes 10_units.sql: unit categories, parameters, common-value lists, unit schemes and the
settings tables. Run it after editing the tables below and commit both files:

    python3 data/catalogue/make_units.py > data/catalogue/10_units.sql

Every list is given once in the default unit; the other units get the same quantities converted
and rounded to their decimals, so all units of a parameter offer lists of the same length.
"""
import math
import sys

LAN = 1033

# (category, sub, symbol, multiplier, addnum, long name); sub 0 is the base unit.
UNITS = [
    (1, 0, "mm/s", 1, 0, "millimetre per second"),
    (1, 1, "m/min", 16.666666666666668, 0, "metre per minute"),
    (1, 2, "inch/s", 25.4, 0, "inch per second"),
    (2, 0, "mm/s2", 1, 0, "millimetre per second squared"),
    (2, 1, "m/s2", 1000, 0, "metre per second squared"),
    (2, 2, "G", 9806.65, 0, "standard gravity"),
    (3, 0, "mm", 1, 0, "millimetre"),
    (3, 1, "cm", 10, 0, "centimetre"),
    (3, 2, "m", 1000, 0, "metre"),
    (3, 3, "inch", 25.4, 0, "inch"),
    (4, 0, "kg", 1, 0, "kilogram"),
    (4, 1, "g", 0.001, 0, "gram"),
    (4, 2, "lb", 0.45359237, 0, "pound"),
    (5, 0, "N", 1, 0, "newton"),
    (5, 1, "kgf", 9.80665, 0, "kilogram-force"),
    (5, 2, "lbf", 4.4482216152605, 0, "pound-force"),
    (6, 0, "degC", 1, 0, "degree Celsius"),
    # 5/9 and 160/9: base = X * 5/9 - 160/9 turns Fahrenheit into Celsius.
    (6, 1, "degF", 0.5555555555555556, 17.77777777777778, "degree Fahrenheit"),
    (7, 0, "s", 1, 0, "second"),
    (7, 1, "ms", 0.001, 0, "millisecond"),
    (8, 0, "%", 1, 0, "percent"),
    (9, 0, "N.m", 1, 0, "newton metre"),
    (9, 1, "kgf.m", 9.80665, 0, "kilogram-force metre"),
    (9, 2, "N.cm", 0.01, 0, "newton centimetre"),
    # 4.4482216152605 N x 0.0254 m.
    (9, 3, "lbf.in", 0.1129848290276167, 0, "pound-force inch"),
    (10, 0, "deg", 1, 0, "degree"),
    (10, 1, "rad", 57.29577951308232, 0, "radian"),
    (11, 0, "deg/s", 1, 0, "degree per second"),
    (11, 1, "rpm", 6, 0, "revolution per minute"),
    (11, 2, "rad/s", 57.29577951308232, 0, "radian per second"),
    (12, 0, "deg/s2", 1, 0, "degree per second squared"),
    (12, 1, "rad/s2", 57.29577951308232, 0, "radian per second squared"),
    (15, 0, "kg.m2", 1, 0, "kilogram square metre"),
    (15, 1, "kg.cm2", 0.0001, 0, "kilogram square centimetre"),
    (15, 2, "g.cm2", 1e-7, 0, "gram square centimetre"),
    (17, 0, "g/cm3", 1, 0, "gram per cubic centimetre"),
    (17, 1, "kg/m3", 0.001, 0, "kilogram per cubic metre"),
    (99, 0, "-", 1, 0, "no unit"),
]
UNIT = {(u[0], u[1]): u for u in UNITS}
SUBS = {}
for u in UNITS:
    SUBS.setdefault(u[0], []).append(u[1])

# Decimals shown per unit.
DECIMALS = {
    (1, 0): 1, (1, 1): 3, (1, 2): 2,
    (2, 0): 0, (2, 1): 3, (2, 2): 4,
    (3, 0): 1, (3, 1): 2, (3, 2): 4, (3, 3): 3,
    (4, 0): 3, (4, 1): 1, (4, 2): 3,
    (5, 0): 1, (5, 1): 3, (5, 2): 2,
    (6, 0): 1, (6, 1): 1,
    (7, 0): 3, (7, 1): 0,
    (8, 0): 1,
    (9, 0): 3, (9, 1): 4, (9, 2): 1, (9, 3): 2,
    (10, 0): 1, (10, 1): 4,
    (11, 0): 1, (11, 1): 2, (11, 2): 4,
    (12, 0): 0, (12, 1): 2,
    (15, 0): 7, (15, 1): 3, (15, 2): 1,
    (17, 0): 3, (17, 1): 0,
    (99, 0): 2,
}

# Range modes.
OPEN, MIN_INCL, MAX_INCL, BOTH_INCL = 0, 1, 2, 3


def to_base(cat, sub, x):
    u = UNIT[(cat, sub)]
    return x * u[3] - u[4]


def from_base(cat, sub, x):
    u = UNIT[(cat, sub)]
    if cat == 6 and u[2] in ("F", "degF"):
        return x * 1.8 + 32
    return (x + u[4]) / u[3]


def rnd(x, dec):
    return float(f"{x:.{dec}f}") + 0.0


def floor_dec(x, dec):
    f = 10 ** dec
    return rnd(math.floor(x * f + 1e-9) / f, dec)


def ceil_dec(x, dec):
    f = 10 ** dec
    return rnd(math.ceil(x * f - 1e-9) / f, dec)


class Para:
    """One parameter: series, id, category, range and list in the default unit."""

    def __init__(self, series, pid, cat, lo, hi, confine, values=(), units=None, default=0,
                 meaning=""):
        self.series, self.pid, self.cat = series, pid, cat
        self.lo, self.hi, self.confine = lo, hi, confine
        self.values = list(values)
        self.units = units if units is not None else SUBS[cat]
        self.default = default
        self.meaning = meaning

    def convert(self, sub, x):
        return from_base(self.cat, sub, to_base(self.cat, self.default, x))

    def rows(self):
        """(sub, isDefault, decimals, min, max, values) per unit offered."""
        out = []
        for sub in self.units:
            dec = DECIMALS[(self.cat, sub)]
            if sub == self.default:
                lo, hi, vals = self.lo, self.hi, list(self.values)
            else:
                lo = floor_dec(self.convert(sub, self.lo), dec)
                hi = ceil_dec(self.convert(sub, self.hi), dec)
                vals = [rnd(self.convert(sub, v), dec) for v in self.values]
            out.append((sub, sub == self.default, dec, lo, hi, vals))
        return out


def inside(v, lo, hi, confine):
    return {OPEN: lo < v < hi, MIN_INCL: lo <= v < hi, MAX_INCL: lo < v <= hi,
            BOTH_INCL: lo <= v <= hi}.get(confine, True)


P = []


def para(*args, **kw):
    P.append(Para(*args, **kw))


# ---- Series 1: actuator (parameter id = unit button Tag x 10) --------------------------------
STROKES = [50, 100, 150, 200, 250, 300, 400, 500, 600, 800]
ACCELS = [1000, 2000, 3000, 5000, 10000, 15000, 20000]
SPEEDS = [50, 100, 200, 300, 400, 500, 800, 1000]
para(1, 10, 3, 0, 2000, MAX_INCL, STROKES, meaning="stroke")
para(1, 20, 6, -10, 60, BOTH_INCL, [0, 20, 25, 40], meaning="ambient temperature")
para(1, 30, 4, 0, 500, BOTH_INCL, [1, 2, 3, 5, 10, 15, 20, 30, 50], meaning="transfer mass")
para(1, 40, 1, 0, 2000, MAX_INCL, SPEEDS, meaning="speed")
para(1, 50, 2, 0, 50000, MAX_INCL, ACCELS, meaning="acceleration")
para(1, 60, 2, 0, 50000, MAX_INCL, ACCELS, meaning="deceleration")
para(1, 70, 5, 0, 5000, MAX_INCL, [10, 20, 30, 50, 100, 150, 200, 300, 500],
     meaning="pushing force")
para(1, 90, 4, 0, 100, BOTH_INCL, [0, 0.5, 1, 2, 5, 10], meaning="jig mass")
para(1, 100, 8, 0, 100, MAX_INCL, [20, 30, 40, 50, 60, 70, 80, 90, 100], meaning="duty ratio")
para(1, 110, 3, 0, 1000, BOTH_INCL, [0, 10, 20, 30, 50, 100, 150, 200], meaning="distance L1")
for pid, what in ((120, "overhang Lx"), (130, "overhang Ly"), (140, "overhang Lz")):
    para(1, pid, 3, -1000, 1000, BOTH_INCL, [50, 100, 150, 200, 300, 400, 500], meaning=what)
para(1, 150, 7, 0, 36000, MAX_INCL, [30, 60, 90, 120], meaning="duty dialog: operating time A")
para(1, 160, 7, 0, 36000, MAX_INCL, [100, 120, 180, 240, 300], meaning="duty dialog: cycle time B")
para(1, 170, 2, 0, 50000, MAX_INCL, ACCELS, meaning="result page: acceleration a1")
para(1, 180, 2, 0, 50000, MAX_INCL, ACCELS, meaning="result page: deceleration a2")
para(1, 190, 3, 0, 2000, MAX_INCL, STROKES, meaning="result page: movement distance")
para(1, 200, 1, 0, 2000, MAX_INCL, SPEEDS, meaning="result page: speed V")
para(1, 210, 3, 0, 2000, BOTH_INCL, [0, 10, 20, 50, 100, 200], meaning="result page: pushing start point")
para(1, 220, 1, 0, 200, MAX_INCL, [5, 10, 15, 20, 25, 30], meaning="result page: pushing speed")
# Transfer speed is kept in m/min (sub 1), the unit of Actuator.V_TransferredObject.
para(1, 230, 1, 0, 120, MAX_INCL, [10, 20, 30, 40, 50, 60], default=1, meaning="transfer speed")
para(1, 240, 3, 0, 1000, BOTH_INCL, [0, 10, 20, 50, 100, 200], meaning="eccentric distance")
para(1, 250, 4, 0, 1000, BOTH_INCL, [1, 2, 5, 10, 20, 50], meaning="transferred-object mass")
para(1, 260, 3, 0, 1000, BOTH_INCL, [0, 10, 20, 50, 100, 200], meaning="centre-of-gravity distance L")
para(1, 270, 1, 0, 200, MAX_INCL, [5, 10, 15, 20, 25, 30], meaning="pushing speed")

# ---- Series 2: gripper ----------------------------------------------------------------------
para(2, 10, 3, 0, 100, MAX_INCL, [4, 6, 8, 10, 12, 16, 20], meaning="stroke (RUVM, RUVMG)")
para(2, 11, 3, 0, 100, MAX_INCL, [6, 10, 16, 22, 30], meaning="stroke (RUVT)")
para(2, 12, 3, 0, 100, MAX_INCL, [2, 4, 6, 8, 10], meaning="stroke (RUVN)")
para(2, 20, 4, 0, 10, MAX_INCL, [0.05, 0.1, 0.2, 0.3, 0.5, 1, 2], meaning="workpiece mass (RUVM, RUVN)")
para(2, 21, 4, 0, 10, MAX_INCL, [0.1, 0.2, 0.5, 1, 2, 3, 5], meaning="workpiece mass (RUVT)")
para(2, 30, 99, 0, 1, MAX_INCL, [0.1, 0.15, 0.2, 0.3, 0.5], meaning="friction coefficient")
para(2, 40, 5, 0, 1000, MAX_INCL, [5, 10, 20, 50, 100, 150], meaning="direct gripping force")
para(2, 50, 3, 0, 500, BOTH_INCL, [10, 20, 30, 40, 50, 60, 80], meaning="gripping point L (RUVM)")
para(2, 51, 3, 0, 500, BOTH_INCL, [10, 20, 30, 40, 60, 80, 100], meaning="gripping point L (RUVT)")
para(2, 52, 3, 0, 500, BOTH_INCL, [5, 10, 15, 20, 30, 40], meaning="gripping point L (RUVN)")
para(2, 60, 3, 0, 500, BOTH_INCL, [0, 5, 10, 15, 20, 30], meaning="overhang H (RUVM)")
para(2, 61, 3, 0, 500, BOTH_INCL, [0, 5, 10, 20, 30, 40], meaning="overhang H (RUVT)")
para(2, 70, 5, 0, 1000, BOTH_INCL, [5, 10, 20, 50, 100], meaning="vertical load Fv (RUVM)")
para(2, 71, 5, 0, 1000, BOTH_INCL, [10, 20, 50, 100, 200], meaning="vertical load Fv (RUVT)")
for pid, what in ((80, "pitch force"), (100, "yaw force"), (120, "roll force")):
    para(2, pid, 5, 0, 10000, BOTH_INCL, [5, 10, 20, 50], meaning=what)
for pid, what in ((90, "pitch arm"), (110, "yaw arm"), (130, "roll arm")):
    para(2, pid, 3, 0, 10000, BOTH_INCL, [10, 20, 30, 50], meaning=what)
para(2, 140, 1, 0, 1000, MAX_INCL, [100, 150, 200, 250], meaning="speed V")
para(2, 150, 2, 0, 20000, MAX_INCL, [500, 1000, 1500, 2000, 3000, 5000], meaning="acceleration a1")
para(2, 160, 2, 0, 20000, MAX_INCL, [500, 1000, 1500, 2000, 3000, 5000], meaning="deceleration a2")
para(2, 170, 3, 0, 100, MAX_INCL, [2, 4, 6, 10, 20, 30], meaning="motion distance")
para(2, 180, 1, 5, 50, BOTH_INCL, [5, 10, 20, 30], meaning="pushing speed (characteristics)")
para(2, 190, 3, 0, 100, BOTH_INCL, [1, 2, 5, 10, 20], meaning="pushing start position")
para(2, 200, 1, 5, 50, BOTH_INCL, [5, 10, 20, 30], meaning="pushing speed (conditions)")

# ---- Series 3: rotary table and its inertia calculator (parameter id = Tag) -------------------
LENGTHS = [5, 10, 15, 20, 25, 30, 40, 50, 80, 100, 150, 200]
para(3, 1, 6, -10, 60, BOTH_INCL, [0, 5, 10, 20, 25, 30, 40], meaning="ambient temperature")
# Both ends allowed: the tool narrows the range to 1..320 (oscillating) or +-20000000
# (continuous) and keeps the mode. Entry 8 (360) is the only one above 320: the oscillating
# tables delete it from the list.
para(3, 2, 10, 0, 36000, BOTH_INCL, [10, 30, 45, 60, 90, 180, 270, 300, 360],
     meaning="swing angle")
# A drop-down list without typing: one unit, no duplicates.
para(3, 3, 10, -90, 90, BOTH_INCL, [-90, 0, 90], units=[0], meaning="mounting angle")
para(3, 4, 5, 0, 10000, BOTH_INCL, [1, 2, 5, 10, 20, 50, 100], meaning="clamp force")
para(3, 5, 3, 0, 10000, BOTH_INCL, LENGTHS, meaning="clamp distance")
para(3, 6, 15, 0, 10, BOTH_INCL, [0.0001, 0.0002, 0.0005, 0.001, 0.002, 0.005, 0.01],
     meaning="load inertia")
para(3, 7, 4, 0, 100, BOTH_INCL, [0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2], meaning="load mass")
para(3, 8, 11, 0, 2000, MAX_INCL, [30, 60, 100, 180, 240, 360, 420], meaning="angular speed")
para(3, 9, 12, 0, 100000, MAX_INCL, [3000, 5000, 10000, 20000], meaning="angular acceleration")
para(3, 10, 12, 0, 100000, MAX_INCL, [3000, 5000, 10000, 20000], meaning="angular deceleration")
para(3, 11, 3, 0, 10000, BOTH_INCL, LENGTHS, meaning="distance Lb")
para(3, 12, 3, 0, 10000, BOTH_INCL, LENGTHS, meaning="distance La")
para(3, 13, 3, 0, 10000, BOTH_INCL, LENGTHS, meaning="friction distance")
para(3, 14, 4, 0, 100, BOTH_INCL, [0.1, 0.2, 0.5, 1, 2, 3, 5, 10], meaning="friction-load mass")
para(3, 15, 12, 0, 100000, MAX_INCL, [3000, 5000, 10000], meaning="result page: acceleration")
para(3, 16, 12, 0, 100000, MAX_INCL, [3000, 5000, 10000], meaning="result page: deceleration")
para(3, 17, 10, 0, 36000, BOTH_INCL, [90, 180], meaning="result page: swing angle")
para(3, 18, 11, 0, 2000, MAX_INCL, [100, 180], meaning="result page: angular speed")
para(3, 19, 10, 0, 36000, MAX_INCL, [10, 20], meaning="result page: pushing angle")
para(3, 20, 11, 0, 2000, MAX_INCL, [10, 20], meaning="result page: pushing angular speed")
para(3, 21, 99, 0, 1, BOTH_INCL, [0.02, 0.05, 0.08, 0.1, 0.15, 0.2, 0.3],
     meaning="friction coefficient")
para(3, 100, 3, 0, 10000, BOTH_INCL, [0, 10, 20, 30, 50, 80, 100], meaning="calculator: distance l")
para(3, 101, 3, 0, 10000, BOTH_INCL, [10, 20, 30, 50, 80, 100], meaning="calculator: diameter d1")
para(3, 102, 3, 0, 10000, BOTH_INCL, [5, 10, 20], meaning="calculator: diameter d2")
para(3, 103, 3, 0, 10000, BOTH_INCL, [10, 20, 50], meaning="calculator: length a")
para(3, 104, 3, 0, 10000, BOTH_INCL, [10, 20, 50, 100], meaning="calculator: length b")
para(3, 105, 3, 0, 10000, BOTH_INCL, [2, 5, 10, 20, 50, 100], meaning="calculator: thickness h")
para(3, 106, 4, 0, 1000, BOTH_INCL, [0.1, 0.5, 1], meaning="calculator: mass m1")
para(3, 107, 4, 0, 1000, BOTH_INCL, [0.05, 0.1, 0.2, 0.5, 1], meaning="calculator: mass m2")
para(3, 108, 17, 0, 30, MAX_INCL, [1.2, 2.7, 7.85, 8.9], meaning="calculator: density")
para(3, 109, 15, 0, 10, BOTH_INCL, [0.00001, 0.00005, 0.0001, 0.0005, 0.001, 0.005],
     meaning="calculator: gear inertia Ib")

# ---- Result-only parameters: common (series 0), no lists --------------------------------------
RESULTS = [
    (900, 2, "actuator result: acceleration"), (910, 1, "actuator result: speed"),
    (920, 4, "actuator result: mass"), (930, 5, "actuator result: force"),
    (940, 3, "actuator result: length"), (950, 6, "actuator result: temperature"),
    (960, 8, "actuator result: ratio, load factor"), (970, 7, "actuator result: time"),
    (1010, 7, "gripper result: time"), (1020, 5, "gripper result: force"),
    (1030, 3, "gripper result: gripping point and overhang"), (1040, 9, "gripper result: moment"),
    (1140, 3, "gripper summary: stroke"), (1150, 4, "gripper summary: mass"),
    (1160, 5, "gripper summary: gripping force"), (1170, 3, "gripper summary: gripping point"),
    (1180, 3, "gripper summary: overhang"), (1190, 5, "gripper summary: vertical load"),
    (1200, 5, "gripper summary: pitch force"), (1210, 3, "gripper summary: pitch arm"),
    (1220, 5, "gripper summary: yaw force"), (1230, 3, "gripper summary: yaw arm"),
    (1240, 5, "gripper summary: roll force"), (1250, 3, "gripper summary: roll arm"),
    (1251, 1, "gripper result: pushing speed"),
    (3100, 7, "rotary result: time"), (3110, 4, "rotary calculator: total mass"),
    (3111, 15, "rotary calculator: total inertia"),
    (3120, 15, "rotary result: moment of inertia"), (3121, 9, "rotary result: torque, moment"),
    (3122, 12, "rotary result: angular acceleration"), (3123, 11, "rotary result: angular speed"),
    (3124, 5, "rotary result: radial and thrust loads"),
]
RESULT_RANGE = {6: (-100, 300)}
for pid, cat, what in RESULTS:
    lo, hi = RESULT_RANGE.get(cat, (0, 1e9))
    para(0, pid, cat, lo, hi, BOTH_INCL, meaning=what)

# ---- Unit schemes ------------------------------------------------------------------------------
# Items: inputs = ParaID div 10; results = the item ids the forms bind with. Category per item.
ITEMS = {1: {}, 2: {}, 3: {}}
for p in P:
    if p.series in (1, 2) and p.pid < 900:
        ITEMS[p.series].setdefault(p.pid // 10, p.cat)
ITEMS[1].update({900: 2, 901: 2, 902: 1, 903: 4, 904: 5, 905: 5, 906: 4, 907: 8, 908: 5,
                 909: 3, 910: 6, 911: 5, 912: 4, 913: 8, 914: 3, 915: 4, 916: 1, 917: 3,
                 918: 3, 919: 3, 920: 2, 921: 2, 922: 7, 923: 7, 924: 7, 925: 7, 926: 7})
# Gripper item 0 serves the moment rows (category 9); the pushing-speed row of the load table
# shows its speed in the unit of the pushing-speed item 200.
ITEMS[2].update({0: 9, 200: 1, 900: 7, 901: 7, 902: 7, 903: 7, 904: 7, 905: 5, 906: 3, 907: 5,
                 908: 3, 909: 4, 910: 5, 911: 3, 912: 3, 913: 5, 914: 5, 915: 3, 916: 5,
                 917: 3, 918: 5, 919: 3})
# The rotary parameters 1, 2, 3, ... share their tens, so each is its own item (the tool binds
# its inputs with the parameter id as item); results use their parameter ids too.
for p in P:
    if p.series == 3:
        ITEMS[3][p.pid] = p.cat
for pid, cat, _ in RESULTS:
    if pid >= 3100:
        ITEMS[3][pid] = cat
DEFAULT_SUB = {(1, 23): 1}  # transfer speed in m/min

SCHEMES = [
    (0, "Catalogue units", "Base units of the catalogue"),
    (1, "Imperial units", "inch, lb, lbf, degF and related units"),
    (2, "Workshop units", "cm, g, kgf, m/min; a user scheme that may be renamed or deleted"),
    (3, "Site units", "mm, kg, N with rpm and kgf; a second user scheme"),
]
SCHEME_SUB = {
    1: {1: 2, 2: 2, 3: 3, 4: 2, 5: 2, 6: 1, 7: 0, 8: 0, 9: 3, 10: 0, 11: 1, 12: 1, 15: 1, 17: 0,
        99: 0},
    2: {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 0, 7: 1, 8: 0, 9: 2, 10: 0, 11: 1, 12: 0, 15: 2, 17: 1,
        99: 0},
    3: {1: 0, 2: 0, 3: 0, 4: 0, 5: 1, 6: 0, 7: 0, 8: 0, 9: 0, 10: 0, 11: 1, 12: 0, 15: 1, 17: 0,
        99: 0},
}

SERIES_TAG = {1: "Module1", 2: "Module2", 3: "Module3"}
MODULE_NAME = {1: "Electric actuator", 2: "Electric gripper", 3: "Rotary table"}

# CommonValue rows that the settings page cannot delete: the lists whose loss breaks a default.
RESERVED = {}
for i in range(3):
    RESERVED[(3, 3, 0, i)] = 104 + i   # rotary mounting angle -90, 0, 90
    RESERVED[(1, 50, 0, i)] = 107 + i  # actuator acceleration up to its default entry
for i in range(6):
    RESERVED[(3, 2, 0, 3 + i)] = 652 + i  # rotary swing angle entries 3..8 (defaults 5 and 8)


def num(x):
    x = float(x)
    if x.is_integer() and abs(x) < 1e15:
        return str(int(x))
    return repr(x)


def q(s):
    return "'" + s.replace("'", "''") + "'"


def check():
    errors = []
    series_ids = {(p.series, p.pid) for p in P if p.series}
    for p in P:
        if p.series == 0 and p.pid == 10:
            errors.append("common parameter 10")
        if p.series == 0 and any(pid == p.pid for _, pid in series_ids):
            errors.append(f"common {p.pid} shadows a series parameter")
        for sub, isdef, dec, lo, hi, vals in p.rows():
            if (p.cat, sub) not in UNIT:
                errors.append(f"{p.pid}: unit {p.cat}/{sub} missing")
            if p.series and not vals:
                errors.append(f"{p.series}/{p.pid}/{sub}: no common values")
            if len(set(vals)) != len(vals):
                errors.append(f"{p.series}/{p.pid}/{sub}: duplicate values {vals}")
            for v in vals:
                if not inside(v, lo, hi, p.confine):
                    errors.append(f"{p.series}/{p.pid}/{sub}: {v} outside {lo}..{hi}")
    for s in (1, 2, 3):
        if not any(p.series == s and p.pid == 10 for p in P):
            errors.append(f"series {s} lacks parameter 10")
    if errors:
        sys.exit("\n".join(errors))


def main():
    check()
    w = sys.stdout.write
    w("-- Units of measure, parameters with their units and drop-down lists, unit schemes and the\n"
      "-- settings tables. Generated by make_units.py from its tables: edit those, not this file.\n\n")

    w("-- Unit categories: sub id 0 is the base unit; base = X * MultiPlier - AddNum.\n")
    for c, s, name, m, a, ext in UNITS:
        w(f"INSERT INTO UnitCategory (UnitCategoryID, SubUnitCategoryID, UnitName, MultiPlier, "
          f"AddNum, UnitNameExt) VALUES ({c}, {s}, {q(name)}, {num(float(m))}, {num(float(a))}, "
          f"{q(ext)});\n")

    w("\n-- Parameters: one row per unit offered. Common parameters (ParaType 1) are the result\n"
      "-- fields; series parameters (ParaType 0) are inputs with lists in every unit.\n")
    for p in P:
        w(f"-- {'common' if p.series == 0 else 'series %d' % p.series} parameter {p.pid}: "
          f"{p.meaning}\n")
        for sub, isdef, dec, lo, hi, vals in p.rows():
            dv = vals[0] if vals else 0
            w(f"INSERT INTO ParaInfo (SeriesID, ParaID, ParaType, UnitCategoryID, SubUnitCategoryID, "
              f"IsDefaultUnit, Avail_DecPoint, InputMin, InputMax, Confine, DefNum, LanId) VALUES "
              f"({p.series}, {p.pid}, {1 if p.series == 0 else 0}, {p.cat}, {sub}, "
              f"{1 if isdef else 0}, {dec}, {num(lo)}, {num(hi)}, {p.confine}, {num(dv)}, {LAN});\n")

    w("\n-- Drop-down lists of the series parameters, in every unit.\n")
    rows = []
    for p in P:
        if p.series == 0:
            continue
        for sub, isdef, dec, lo, hi, vals in p.rows():
            for i, v in enumerate(vals):
                rows.append(((p.series, p.pid, sub, i), p, sub, i + 1, v))
    used = set(RESERVED.values())
    nxt = 1
    numbered = []
    for key, p, sub, sort, v in rows:
        if key in RESERVED:
            rec = RESERVED[key]
        else:
            while nxt in used:
                nxt += 1
            rec = nxt
            nxt += 1
        numbered.append((rec, p, sub, sort, v))
    assert len({r[0] for r in numbered}) == len(numbered)
    for rec, p, sub, sort, v in sorted(numbered, key=lambda r: r[0]):
        w(f"INSERT INTO CommonValue (RecNumber, SeriesID, ParaID, UnitCategoryID, SubUnitCategoryID, "
          f"LanID, SortNo, NumPopData, ParaDisName) VALUES ({rec}, {p.series}, {p.pid}, {p.cat}, "
          f"{sub}, {LAN}, {sort}, {num(v)}, '');\n")

    w("\n-- Unit schemes: 0 and 1 are built in, 2 is a user scheme.\n")
    for sid, name, memo in SCHEMES:
        w(f"INSERT INTO UnitSchemeMaster (SchemeID, SchemeName, Memol) VALUES ({sid}, {q(name)}, "
          f"{q(memo)});\n")

    w("\n-- Scheme items of each series with their default unit.\n")
    for s in (1, 2, 3):
        for item in sorted(ITEMS[s]):
            cat = ITEMS[s][item]
            w(f"INSERT INTO SeriesDetail (SeriesID, ItemID, ItemName, ItemTag, DefUnitCategoryID, "
              f"DefSubUnitCategoryID) VALUES ({s}, {item}, {q('Item%d_%d' % (s, item))}, "
              f"{q('Item%d_%d' % (s, item))}, {cat}, {DEFAULT_SUB.get((s, item), 0)});\n")

    w("\n-- Units chosen by each scheme for every item.\n")
    for sid, _, _ in SCHEMES:
        for s in (1, 2, 3):
            for item in sorted(ITEMS[s]):
                cat = ITEMS[s][item]
                sub = DEFAULT_SUB.get((s, item), 0) if sid == 0 else SCHEME_SUB[sid][cat]
                w(f"INSERT INTO UnitSchemeDetail (SchemeID, SeriesID, ItemID, UnitCategoryID, "
                  f"SubUnitCategoryID) VALUES ({sid}, {s}, {item}, {cat}, {sub});\n")

    w("\n-- Parameters whose lists the settings page edits.\n")
    for p in P:
        if p.series:
            w(f"INSERT INTO SeriesItems (SeriesID, SeriesTag, ParaID, ItemTag) VALUES ({p.series}, "
              f"{q(SERIES_TAG[p.series])}, {p.pid}, {q('Para%d_%d' % (p.series, p.pid))});\n")

    w("\n-- Modules and their sales areas (-1 offered, 0 not offered). SeriesName is the module's\n"
      "-- display text, the same in every language file.\n")
    areas = {1: (-1, -1, -1, -1), 2: (-1, -1, -1, 0), 3: (-1, -1, 0, -1)}
    for s in (1, 2, 3):
        a = areas[s]
        w(f"INSERT INTO Series (SeriesName, ALLAREA, ASIA, EUROPE, NORTHAMERICA) VALUES "
          f"({q(MODULE_NAME[s])}, {a[0]}, {a[1]}, {a[2]}, {a[3]});\n")

    w("\nINSERT INTO DBVersion (VersionID) VALUES ('1.0');\n")


if __name__ == "__main__":
    main()
