#!/usr/bin/env python3
"""Writes 41_actuator_other_types.sql: sample actuator families of every type except 1 and 4.

    python3 data/catalogue/make_actuators.py > data/catalogue/41_actuator_other_types.sql

One row per model and stroke; the rows of a family share every column but Stroke, Model_No and
the part numbers. Limits are graded between a small family S and a large family L so that an
input between them splits the candidates; a few masses of types 2, 10 and 24 are -1 and read the
curves written at the end. IDs are left to the database so that these rows follow whatever an
earlier file inserted.
"""
import sys

LANGS = ["Japanese", "English", "German", "Spanish", "French", "Italian", "Chinese", "Korean",
         "Portuguese", "Russian", "ChineseTraditional"]

DC_CONTROLLERS = ["RUBO6", "RUBK6", "RUBK1", "RUBKO", "RUBKDG"]
CONTROLLERS = {
    **{t: DC_CONTROLLERS for t in (2, 10, 24, 3, 8, 9, 11, 12, 20, 21, 22)},
    13: ["RUBK6", "RUBK1", "RUBKO", "RUBKDG"], 14: ["RUBK6", "RUBK1", "RUBKO", "RUBKDG"],
    15: ["RUBK6", "RUBK1", "RUBKDG"],
    **{t: ["RUBNO", "RUBNI", "RUBNB", "RUBXD", "RUBXY", "RUBNN2-F"] for t in (5, 6, 18, 19)},
    **{t: ["RUBNO", "RUBNI", "RUBNB", "RUBNN", "RUBXD", "RUBXY", "RUBNN2-F"]
       for t in (7, 23, 25, 16, 17)},
    **{t: ["RUBK6", "RUBK1", "RUBK2"] for t in (26, 27, 28, 29)},
}
AC_TYPES = {5, 6, 7, 16, 17, 18, 19, 23, 25}
NO_VERTICAL = {10, 15, 17, 23, 26, 27, 28, 29}
# Types whose chains take acceleration limits from catalogue curves, not from a_Max.
NO_A_MAX = {7, 23, 25, 16, 17, 26, 27, 28, 29}

COLUMNS = []
ROWS = []


def family(type_id, prefix, size, strokes, tag="", voltage=None, grade=1.0, controllers=None,
           **cols):
    """Adds one family: prefix + size + tag is the family key, "-" + stroke ends the model."""
    key = f"{prefix}{size}{tag}"
    ac = type_id in AC_TYPES
    voltage = voltage or ("AC100V;AC200V" if ac else "DC24V")
    codes = controllers if controllers is not None else CONTROLLERS[type_id]
    g = grade
    base = {
        "TypeID": type_id, "stroke_selection": key, "MountingID": 0,
        "Power_supply_voltage": voltage, "Size_DB": str(size),
        # AC types carry the AC servo motor; the DC families a stepper (small) or a 24 V servo.
        "Motor_type_ID": 3 if ac else (5 if type_id >= 26 else (0 if g < 1.5 else 1)),
        "Guide_ID": 2 if type_id in (2, 7, 10, 16, 17, 23, 24, 25, 26, 27, 28, 29) else 1,
        "Drive_ID": 2,
        "TemperatureMin": 5 if g < 1.5 else 0, "TemperatureMax": 40,
        "a_Max": -1 if type_id in NO_A_MAX else round(3000 * g),
        "V_Min": 1 if g < 1.5 else 2,
        "V_Max_vertical": -1 if type_id in NO_VERTICAL else round(250 * g),
        "V_Max_horizontal": round(400 * g),
        "m_Max_horizontal": round(4 * g, 2),
        "m_Max_vertical": -1 if type_id in NO_VERTICAL else round(1.5 * g, 2),
        "Resting_time": 0.05 if g < 1.5 else 0.1,
        "Power_supply_voltage_Model": "V" if ac else None,
        "Power_rated": f"{round(20 * g)}/{round(30 * g)}" if ac else str(round(25 * g)),
        "Power_stand_by": str(round(6 * g)),
        "Power_instantaneous": round(60 * g, 1),
        "Repeatability": "0.02" if g < 1.5 else "0.01",
        "m_Main_body": round(0.8 * g + 0.02 * max(strokes) / 10, 2),
        "PDF_Name_Japanese": f"{prefix}_japanese.pdf",
        "regeneration_option": "RUREG-1" if ac else None,
    }
    for lang in LANGS:
        base[f"Humidity_{lang}"] = "35-85"
    base.update(cols)
    for stroke in strokes:
        model = f"{key}-{stroke}"
        row = dict(base)
        row["Model_No"] = model
        row["Stroke"] = stroke
        row["Combination"] = model
        for k, code in enumerate(codes, start=1):
            if code is None:
                continue
            row[f"Controller_{k}_Photo"] = code + ".jpg"
            row[f"Controller_{k}_Name_Japanese"] = code
            # The actuator alone: its number does not change with the controller it is sold with.
            row[f"Combination{k}"] = model
            if ac:
                row[f"Controller_{k}_No"] = f"{code}[V]-{size}"
                row[f"Component{k}"] = f"{model}-{code}-[Power_supply_voltage_Model]"
            else:
                row[f"Controller_{k}_No"] = f"{code}-[M]"
                row[f"Component{k}"] = f"{model}-{code}"
        ROWS.append(row)
        for c in row:
            if c not in COLUMNS:
                COLUMNS.append(c)


def overhangs(g, vertical=True):
    cols = {"Lz_sh_Max": round(300 * g), "Ly_sh_Max": round(200 * g), "Lx_sh_Max": round(250 * g),
            "Lz_kb_Max": round(250 * g), "Ly_kb_Max": round(180 * g), "Lx_kb_Max": round(200 * g)}
    if vertical:
        cols.update({"Lz_st_Max": round(150 * g), "Ly_st_Max": round(120 * g)})
    return cols


def rod_push(g):
    return {"F_Max_1": round(150 * g), "F_Max_2": round(100 * g), "F_Min": round(20 * g),
            "w_Table": round(2 * g, 1), "L": round(10 * g)}


def guided(g, guide):
    return {"Guide_ID": guide, "Moment_yaw_Max": round(2000 * g), "A": 1.2, "B": 0.8, "C": 0.5,
            "small_m1": 0.3, "small_m2": 0.2, "V_Pressing_Min": 1, "V_Pressing_Max": 20,
            "F_Min_1": round(30 * g)}


def transfer(g):
    return {"MountingID": -1, "V_TransferredObject": round(30 * g), "M1": round(15 * g, 1),
            "M2": round(12 * g, 1), "M3": round(10 * g, 1), "FA": round(200 * g),
            "FB": round(150 * g), "FAB": round(120 * g), "Eo": 0.9, "AL": 0.05, "m_1": round(
                20 * g, 1)}


S3 = [50, 150, 300]
L3 = [100, 300, 500]

CURVES = []


def curve_line(series, picture, curve, a0, a1, x_max):
    """One catalogue curve of a single straight segment Y = a0 + a1 X over 0..x_max."""
    CURVES.append((series, picture, curve, x_max, a0, a1))


# Types 2 and 24: lead letter just before the first "-"; RUBKO first on one family. Their
# overhang curves (and those of type 10) end at 3000 mm/s2, and so does a_Max. The -1
# masses read the curves of the first controller's series over the speed (the size-32 curves
# start above the chart's cap: 10 kg vertical, 45 kg horizontal).
for t, p in ((2, "RUT"), (24, "RUTS")):
    order_k = ["RUBKO", "RUBK6", "RUBK1", "RUBKDG", "RUBO6"]
    order_6 = ["RUBK6", "RUBK1", "RUBKDG", "RUBKO", "RUBO6"]
    family(t, p, 16, S3, "B", grade=1.0, controllers=order_k, Feed_screw_lead=10,
           a_Max=1500, m_Max_horizontal=-1, **overhangs(1.0))
    family(t, p, 32, L3, "A", grade=2.0, controllers=order_6, Feed_screw_lead=16,
           a_Max=3000, m_Max_horizontal=-1, m_Max_vertical=-1, **overhangs(2.0))
    # Not offered for vertical mounting; one controller position left empty.
    family(t, p, 25, S3, "H", grade=1.5, controllers=["RUBK6", "RUBK1", None, "RUBKO", "RUBO6"],
           Feed_screw_lead=20, MountingID=-1, a_Max=2250, **overhangs(1.5))

family(10, "RUTM", 16, S3, "L6", grade=1.0, Feed_screw_lead=6, a_Max=1500,
       **overhangs(1.0, False))
family(10, "RUTM", 32, L3, "L12", grade=2.0, Feed_screw_lead=12, a_Max=3000, m_Max_horizontal=-1,
       **overhangs(2.0, False))
curve_line("RUTN-RUBKO", 5, 1, 6, -0.005, 1000)    # size 16, lead B, horizontal and wall
curve_line("RUTN-RUBK6", 7, 2, 50, -0.02, 1000)    # size 32, lead A, horizontal and wall
curve_line("RUTN-RUBK6", 3, 2, 12, -0.01, 1000)    # size 32, lead A, vertical
curve_line("RUT", 10, 3, 10, -0.01, 1000)          # type 10, size 32
# Overhang limits of types 2, 10 and 24 over the transfer mass up to 100 kg: pictures 11 to 15
# for size 16, 16 to 20 for 25, 21 to 25 for 32; curve 2 (accelerations above 1000) is half
# of curve 1.
for i, scale in enumerate((1.0, 1.5, 2.0)):
    for k, base in enumerate((200, 150, 120, 180, 160)):
        for c, share in ((1, 1.0), (2, 0.5)):
            top = base * scale * share
            curve_line("RUT", 11 + 5 * i + k, c, top, -top / 100, 100)

# Types 3, 8 and 9: size 8 carries its masses in the columns, size 25 reads the "RUNV" mass
# curves over the speed (lead 16: curve 2 of pictures 27 vertical and 29 horizontal).
for t, p in ((3, "RUNV"), (8, "RUNVP"), (9, "RUNVR")):
    family(t, p, 8, [25, 50, 100], "L4", grade=1.0, Feed_screw_lead=4, **rod_push(1.0),
           **overhangs(1.0))
    family(t, p, 25, [50, 100, 200], "L16", grade=2.0, Feed_screw_lead=16,
           m_Max_horizontal=-1, m_Max_vertical=-1, **rod_push(2.0), **overhangs(2.0))
curve_line("RUNV", 27, 2, 4, -0.004, 500)          # size 25, lead 16, vertical
curve_line("RUNV", 29, 2, 12, -0.01, 800)          # size 25, lead 16, horizontal and wall
# Their overhang limits over the mass up to 20 kg (size 8) and 40 kg (size 25), curve 1 of
# pictures 1 to 8 and 17 to 24: horizontal Lz, Ly, Lx, wall Lz, Ly, Lx, vertical Lz, Ly.
for first, scale, x_max in ((1, 1.0, 20), (17, 2.0, 40)):
    for k, base in enumerate((300, 200, 250, 250, 180, 200, 150, 120)):
        top = base * scale
        curve_line("RUNV", first + k, 1, top, -top / (2 * x_max), x_max)

for t, p in ((5, "RUW"), (6, "RUWR")):
    for size, g, strokes, lead in ((25, 1.0, [50, 100, 200], 6), (63, 2.5, [100, 300, 600], 12)):
        # The stiffer size-63 rod carries a side load the size-25 rod does not; each size
        # names its own regeneration unit.
        rod = {"st_Max": max(strokes) + 100, "F": round(400 * g), "D": round(30 * g),
               "k": 0.05 if size == 25 else 0.02, "L1": round(60 * g), "L2": round(90 * g),
               "L3": round(120 * g) if size == 63 else None,
               "F_Max_1": round(300 * g), "F_Max_2": round(250 * g),
               "F_Max_3": round(200 * g) if size == 63 else None,
               "F_Max_4": round(150 * g) if size == 63 else None, "F_Min": round(40 * g),
               "regeneration_option": "RUREG-1" if size == 25 else "RUREG-3"}
        family(t, p, size, strokes, f"L{lead}", grade=g, Feed_screw_lead=lead, **rod)

for t, p in ((7, "RUTN"), (25, "RUTNP"), (23, "RUTI")):
    family(t, p, 25, [100, 300, 500], "A", grade=1.0, Feed_screw_lead=10,
           **overhangs(1.0, t != 23))
    family(t, p, 40, [200, 500, 800], "H", grade=2.0, Feed_screw_lead=30,
           **overhangs(2.0, t != 23))

# At stroke 50 without eccentric distance the guide constants allow a horizontal moment mass
# of 4.8 kg (size 16), 9.7 kg (size 32) and 14.8 kg (size 25, 4 kg above 200 mm/s).
for t, p in ((11, "RUXQ"), (12, "RUXQR")):
    push = {"V_Pressing_Min": 1, "V_Pressing_Max": 20, "F_Max_1": 60, "F_Max_2": 50,
            "F_Max_3": 40, "F_Max_4": 30, "F_Min_1": 15, "F_Min_2": 20, "F_Min_3": 25}
    family(t, p, 16, [50, 100, 200], "L5", grade=1.0, Feed_screw_lead=5,
           m_Max_horizontal_2000=4, m_Max_horizontal_3000=3, V_Max_horizontal_CalFlag=0, r=0.6,
           **{**guided(1.0, 3), **push, "A": 1000, "B": 50, "small_m1": 2})
    family(t, p, 32, [100, 200, 300], "L16", grade=2.0, Feed_screw_lead=16,
           m_Max_horizontal_2000=12, m_Max_horizontal_3000=9, V_Max_horizontal_CalFlag=-1, r=0.7,
           **{**guided(2.0, 4), **push, "A": 20000, "B": 100, "C": 5, "small_m2": 5})
    # The only rows offered in transfer use.
    family(t, p, 25, [200, 300, 400], "T12", grade=1.5, Feed_screw_lead=12,
           m_Max_horizontal_2000=8, m_Max_horizontal_3000=6, V_Max_horizontal_CalFlag=0, r=0.6,
           **{**guided(1.5, 4), **push, **transfer(1.5), "A": 30000, "B": 100, "C": 5,
              "small_m2": 4, "M1": 2250, "M2": 1800, "M3": 1500})

# Size "10" reads its horizontal mass from the "RUKX" chart over the speed: 1.8 kg at
# 100 mm/s, between the other two sizes.
for prefix, size, g in (("RUKX6Z", "6", 1.0), ("RUKX10G", "10", 1.5), ("RUKX10RG", "10L", 2.0)):
    family(13, prefix, "", [25, 50], grade=g, Size_DB=size,
           Feed_screw_lead=4 if size == "6" else 5, st_Max=100 * g, F=round(30 * g),
           F_Max_1=round(40 * g), F_Max_2=round(30 * g), F_Max_3=round(20 * g),
           F_Min_1=round(8 * g), m_Max_horizontal=-1 if size == "10" else round(1 * g, 2),
           m_Max_vertical=round(0.5 * g, 2))
curve_line("RUKX", 2, 2, 2.0, -0.002, 1000)

# Type 14: size "10L" reads both masses from the "RUKN" charts over the speed (2.8 kg
# horizontal, 1.12 kg vertical at 100 mm/s).
for size, lead, g in (("6", 4, 1.0), ("10", 10, 2.0), ("10L", 5, 1.5)):
    family(14, "RUKN", size, [10, 25, 50], f"L{lead}", grade=g, Feed_screw_lead=lead,
           m_Max_horizontal=-1 if size == "10L" else round(2 * g, 2),
           m_Max_vertical=-1 if size == "10L" else round(0.8 * g, 2),
           m_Max_horizontal_5000=round(1.5 * g, 2), m_Max_wall_5000=round(1.2 * g, 2),
           F_Max_1=round(50 * g), F_Max_2=round(40 * g), F_Max_3=round(30 * g),
           F_Min_1=round(10 * g), w_Table=0.2 * g, L=5 * g, **overhangs(0.5 * g))
for picture, curve, top in ((29, 1, 2.2), (29, 2, 1.8), (30, 1, 3.0), (30, 2, 2.6),
                            (31, 1, 0.9), (31, 2, 0.7), (32, 1, 1.2), (32, 2, 1.0)):
    curve_line("RUKN", picture, curve, top, -top / 1500, 1500)
# Overhang charts over the mass, curve 1, falling to 0 at 5 kg (size "6") and 10 kg (sizes
# "10" and "10L"); stroke band B (26 to 50 mm) holds 80 % of band A. Tops: horizontal Lx,
# Lz, Ly; vertical Lz, Ly; wall Lx, Ly (the wall Lz reads the horizontal Ly).
for first, x_max, tops in ((1, 5, (120, 180, 100, 100, 80, 100, 90)),
                           (15, 10, (250, 400, 200, 200, 150, 200, 180))):
    order = (0, 1, 2, 5, 3, 4, 6)  # pictures first..first+6: Lx, Lz, Ly, wall Lx, Lz v, Ly v, wall Ly
    for band, share in ((0, 1.0), (7, 0.8)):
        for k in range(7):
            top = tops[order[k]] * share
            curve_line("RUKN", first + band + k, 1, top, -top / x_max, x_max)

# Type 15: the longest stroke st_Max of a family may lie below its longest model, so that a
# stroke splits the candidates that take it. Guide 4 reads its mass from the "RUR" charts
# (8.6 kg horizontal, 6.6 kg on the wall at 100 mm/s).
for guide, size, g, st_max in ((3, 25, 1.0, 500), (4, 40, 2.0, 550)):
    family(15, "RUR", size, [200, 400, 600], f"G{guide}", grade=g, Feed_screw_lead=20,
           st_Max=st_max, Guide_ID=guide, **overhangs(g, False),
           **({"m_Max_horizontal": -1} if guide == 4 else {}))
# Long strokes are not offered on the wall.
family(15, "RUR", 40, [700, 850, 1000], "G3X", grade=2.0, Feed_screw_lead=20, st_Max=950,
       Guide_ID=3, MountingID=-1, **overhangs(2.0, False))
for picture, curve, top in ((1, 1, 5), (2, 1, 4), (3, 1, 9), (3, 2, 7), (4, 1, 7)):
    curve_line("RUR", picture, curve, top, -0.004, 1500)
# Overhang charts over the transfer mass, falling to 0 at 20 kg; each further stroke band
# loses a tenth of the top. Guide 3: horizontal Lz 15, Ly 16, Lx 14, wall Lx 8, Ly 9, Lz 10;
# guide 4: horizontal Lx 5, Lz 6, Ly 7, wall Lx 11, Ly 12, Lz 13. A stroke beyond a chart's own
# bands reads it on the curve of the value read before it: guide 3's horizontal Ly (bands up to
# 600 mm) on Lz's curve 2 from 900 mm, which the long G3X family reaches.
for picture, curves, top in ((15, 2, 400), (16, 2, 250), (14, 3, 300), (8, 1, 250), (9, 1, 300),
                             (10, 1, 250), (5, 6, 400), (6, 6, 600), (7, 2, 350), (11, 2, 350),
                             (12, 2, 450), (13, 2, 350)):
    for curve in range(1, curves + 1):
        t = top * (1 - 0.1 * (curve - 1))
        curve_line("RUR", picture, curve, t, -t / 20, 20)

# Types 16 and 17: the band masses of type 16 sit below m_Max_horizontal from 5000 mm/s2 up,
# so the band of the larger acceleration splits the rows.
for t, p in ((16, "RUG"), (17, "RUGT")):
    family(t, p, 40, [300, 600, 1000], "A", grade=1.0, Feed_screw_lead=20,
           **overhangs(1.0, t == 16),
           **({"m_Max_horizontal_5000": 4, "m_Max_horizontal_10000": 3,
               "m_Max_horizontal_15000": 2, "m_Max_horizontal_20000": 1,
               "m_Max_wall_5000": 3, "m_Max_wall_10000": 2, "m_Max_wall_15000": 1.5,
               "m_Max_wall_20000": 1} if t == 16 else {}))
    family(t, p, 63, [500, 1000, 1500], "B", grade=2.0, Feed_screw_lead=40,
           Drive_ID=1 if t == 16 else 2, **overhangs(2.0, t == 16),
           **({"m_Max_horizontal_5000": 8, "m_Max_horizontal_10000": 6,
               "m_Max_horizontal_15000": 4, "m_Max_horizontal_20000": 2,
               "m_Max_wall_5000": 6, "m_Max_wall_10000": 4, "m_Max_wall_15000": 3,
               "m_Max_wall_20000": 2} if t == 16 else {}))
# "RUG" charts over the transfer mass, every one falling to 0 at 20 kg (95 % of its top at
# 1 kg). Allowable accelerations of the families above (size 40 "A", size 63 "B"): curves 4,
# 3, 2, 1 belong to 25, 50, 75 and 100 % duty.
for picture, tops in ((1, (16000, 12000, 8000, 6000)), (6, (24000, 20000, 16000, 12000)),
                      (3, (8000, 6000, 4000, 3000)), (8, (12000, 10000, 8000, 6000)),
                      (9, (10000, 8000, 6000, 4000)), (10, (20000, 16000, 12000, 8000))):
    for curve, top in zip((4, 3, 2, 1), tops):
        curve_line("RUG", picture, curve, top, -top / 20, 20)
# Allowable overhangs Lz, Ly, Lx of every mounting: tops 600, 400, 500 mm for size 40 and
# 1500, 800, 1000 for size 63 (beyond the 1000 mm the judge rates), times the band share of
# the curve (curve 5, below the family's first band, 100 %; curves 1 to 4: 80, 60, 45, 30 %).
for pictures, tops, curves in (
        ((13, 12, 11, 16, 15, 14, 25, 24, 23, 28, 27, 26, 30, 29), (600, 400, 500), range(1, 6)),
        ((19, 18, 17, 22, 21, 20), (1500, 800, 1000), range(1, 6)),
        ((33, 32, 31, 36, 35, 34, 38, 37), (1500, 800, 1000), range(1, 5))):
    for i, picture in enumerate(pictures):
        for curve in curves:
            top = tops[i % 3] * {5: 1.0, 1: 0.8, 2: 0.6, 3: 0.45, 4: 0.3}[curve]
            curve_line("RUG", picture, curve, top, -top / 20, 20)

# Types 18 and 19 (AC servo): at stroke 50 without eccentric distance the guide constants
# allow a horizontal moment mass of 5.67 kg (slide bearing G3; 4.77 kg above 200 mm/s), 19.9 kg
# (G4; 8 kg above 200 mm/s). The transfer family T alone is offered in transfer use.
for t, p in ((18, "RUY"), (19, "RUYR")):
    push = {"V_Pressing_Min": 2, "V_Pressing_Max": 30, "F_Max_1": 200, "F_Max_2": 150,
            "F_Min_1": 40, "r1": 0.9, "r2": 0.8}
    family(t, p, 20, [25, 50, 75], "G3", grade=1.0, Feed_screw_lead=6,
           **{**guided(1.0, 3), **push, "A": 600, "B": 40, "small_m1": 1})
    family(t, p, 32, [100, 150, 200], "G4", grade=2.0, Feed_screw_lead=12,
           **{**guided(2.0, 4), **push, "A": 40000, "B": 100, "C": 5, "small_m2": 8,
              "F_Max_1": 400, "F_Max_2": 300, "F_Min_1": 60})
    family(t, p, 25, [100, 200, 300], "T", grade=1.5, Feed_screw_lead=10,
           **{**guided(1.5, 4), **push, **transfer(1.5), "A": 60000, "B": 100, "C": 5,
              "small_m2": 10, "M1": 2250, "M2": 1800, "M3": 1500})

for t, p in ((20, "RUN"), (21, "RUNP"), (22, "RUNR")):
    family(t, p, 8, [25, 50, 100], "L4", grade=1.0, Feed_screw_lead=4, **rod_push(1.0),
           **overhangs(1.0))
    family(t, p, 16, [50, 100, 200], "L10", grade=2.0,
           Feed_screw_lead=10, m_Max_vertical=-1, **rod_push(2.0), **overhangs(2.0))
# Types 20 to 22 share the "RUN" charts: the vertical mass of size 16 with lead 10 over the
# speed, and the overhangs over the mass, falling to 0 at 10 kg (size 8) and 20 kg (size 16).
curve_line("RUN", 2, 2, 5, -0.01, 500)
for size_charts, top, x_max in (((4, 8, 5, 6, 7, 9, 10), 100, 10),
                                ((11, 15, 12, 13, 14, 16, 17), 200, 20)):
    for picture, share in zip(size_charts, (1.0, 0.8, 0.9, 0.7, 0.6, 0.5, 0.4)):
        curve_line("RUN", picture, 1, top * share, -top * share / x_max, x_max)

# Types 26 to 29: toothed-belt slide actuators; Feed_screw_lead is the travel per motor
# revolution. Size 25 of types 26 and 28 and size 32 of type 29 read the transfer mass from
# the "-D" charts over the speed (6 kg capped for type 26 without guide, 8.6 kg with guide,
# 8.6 kg for type 28, 17.2 kg for type 29 at 100 mm/s).
for t, p in ((26, "RUDI"), (27, "RUDB")):
    family(t, p, 25, [800, 1200, 1500, 2000], "", grade=1.0, Feed_screw_lead=48, Drive_ID=1,
           m_Max_horizontal=-1 if t == 26 else 4, Lz_sh_Max=300, Ly_sh_Max=200, Lx_sh_Max=250)
    family(t, p, 32, [800, 1200, 1500, 2000], "", grade=2.0, Feed_screw_lead=54, Drive_ID=1,
           Lz_sh_Max=500, Ly_sh_Max=350, Lx_sh_Max=400)

for t, p in ((28, "RUDV"), (29, "RUDVF")):
    family(t, p, 25, [300, 600, 1000], "", grade=1.0, Feed_screw_lead=48, Drive_ID=1,
           m_Max_horizontal=-1 if t == 28 else 4, Lz_sh_Max=300, Ly_sh_Max=200, Lx_sh_Max=250)
    family(t, p, 32, [500, 1000, 1500], "", grade=2.0, Feed_screw_lead=54, Drive_ID=1,
           m_Max_horizontal=-1 if t == 29 else 8, Lz_sh_Max=500, Ly_sh_Max=350, Lx_sh_Max=400)
for series, picture, top in (("RUDI-D", 1, 8), ("RUDI-D", 2, 9), ("RUDI-D", 3, 12),
                             ("RUDI-D", 4, 22), ("RUDV-D", 1, 9), ("RUDV-D", 2, 18)):
    curve_line(series, picture, 1, top, -top / 2250, 2250)
# Allowable accelerations over the transfer mass, falling to 0 at 20 kg: the longer the
# stroke band, the lower (size 25 from 10000, size 32 from 12000 mm/s2 in band S1).
for series, pictures in (("RUDI-O", range(1, 17)), ("RUDB-O", range(1, 9)),
                         ("RUDV-O", range(1, 5))):
    for picture in pictures:
        group = (picture - 1) // 4  # four stroke bands per size and guide
        band = 3 - (picture - 1) % 4  # the first picture of a group is the longest band
        size32 = (group % 2 == 1) if series != "RUDV-O" else False
        if series == "RUDV-O":
            band, size32 = (0, False) if picture == 1 else (4 - picture, True)
        top = (12000 if size32 else 10000) * (1 - 0.2 * band)
        curve_line(series, picture, 1, top, -top / 20, 20)
# Allowable overhangs over the transfer mass, falling to 0 at 20 kg: 600 mm at the top of
# every chart of size 25 (pictures 1 to 18 of each speed band), 1200 mm of size 32.
for series, count in (("RUDI-R", 72), ("RUDB-R", 36), ("RUDV-R", 36), ("RUDVF-R", 36)):
    for picture in range(1, count + 1):
        top = 600 if series == "RUDI-R" or picture <= 18 else 1200
        curve_line(series, picture, 1, top, -top / 20, 20)


def lit(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return repr(v)


def main():
    w = sys.stdout.write
    w("-- Sample actuator families of every type except 1 and 4 (written by make_actuators.py;\n"
      "-- edit the generator, not this file). Limits in base units; -1 reads a curve.\n")
    last_type = None
    for row in ROWS:
        if row["TypeID"] != last_type:
            last_type = row["TypeID"]
            w(f"\n-- Type {last_type}\n")
        cols = [c for c in COLUMNS if c in row]
        w(f"INSERT INTO Actuator ({', '.join(cols)})\n    VALUES "
          f"({', '.join(lit(row[c]) for c in cols)});\n")
    w("\n-- Catalogue curves of the -1 limits above\n")
    for series, picture, curve, x_max, a0, a1 in CURVES:
        w("INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, "
          "Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1) VALUES "
          f"({lit(series)}, 1, {picture}, {curve}, 1, 0, {x_max}, 0, 0, 1, {lit(a0)}, "
          f"{lit(a1)});\n")


if __name__ == "__main__":
    main()
