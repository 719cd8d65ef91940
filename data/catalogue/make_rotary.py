#!/usr/bin/env python3
"""Writes 60_rotary.sql: the sample rotary tables (our own invented values). Run it after editing
the tables below and commit both files:

    python3 data/catalogue/make_rotary.py > data/catalogue/60_rotary.sql

Each series is a line of sizes whose figures grow together: torque, allowable inertia, loads,
body mass and power rise with the size, so a selection walks from the smallest table to the
largest and the last one's failure names the limit the series cannot meet. Every curve spans
the whole input range of its axis (accelerations up to 100000 deg/s2, speeds from 0 up to
2000 deg/s): a value a model does not allow fails its own range check, never the curve look-up.
Rows that only make a check fail belong in the tests' fixtures, not here.
"""

# (code, English name, Japanese name); every code has a system picture.
CONTROLLERS = [
    ("RUBK6-R1", "Point-table controller", "ポイントテーブル形コントローラ"),
    ("RUBK1-R1", "Pulse-train controller", "パルス列入力形コントローラ"),
    ("RUBKDG-R1", "Compact I/O driver", "小形I/Oドライバ"),
    ("RUBKO-R1", "Open-loop step-motor controller", "オープンループ形ステッピングモータコントローラ"),
]

BASE = dict(Act_Type_English="Worm gear and belt", Act_Type_Japanese="ウォームギアとベルト",
            Motor_Type_English="Stepping motor", Motor_Type_Japanese="ステッピングモータ",
            Dew_Min=35, Dew_Max=85, Power="24", T_MIN=0, T_MAX=40, Wad_Min=100, Wad_Max=10000,
            W_MIN=1, W_MAX=420)

OSCILLATING = dict(ANG_MIN=1, ANG_MAX=320)
CONTINUOUS = dict(ANG_MIN=-20000000, ANG_MAX=20000000)
PRECISION = dict(Back=0.02, Rep=0.01, Act_Type_English="Zero-backlash worm gear",
                 Act_Type_Japanese="ゼロバックラッシウォームギア")
BASIC = dict(Back=0.3, Rep=0.05)

# Allowable inertia over the acceleration, as a share of the size's figure at 1000 deg/s2.
INERTIA_X = [0, 1000, 3000, 5000, 10000, 20000, 50000, 100000]
INERTIA_SHARE = [1.0, 1.0, 0.6, 0.4, 0.2, 0.1, 0.04, 0.02]
# Allowable torque over the speed, as a share of the rated torque.
TORQUE_X = [0, 100, 200, 300, 420, 1000, 2000]
TORQUE_SHARE = [1.0, 1.0, 0.9, 0.75, 0.6, 0.35, 0.2]

# Per size: rated torque N.m, allowable inertia at 1000 deg/s2 kg.m2, radial N, thrust a N,
# thrust b N, moment N.m, body mass kg, power W (running, standby, peak), pushing speed deg/s,
# frequency c.p.m. Speed (1..420 deg/s) and acceleration (100..10000 deg/s2) ranges are the
# same for every size, so no larger table is slower than a smaller one.
SIZES = {
    10: (0.3, 0.004, 60, 30, 60, 1.5, 0.6, (18, 4, 36), 20, 60),
    20: (0.6, 0.008, 90, 50, 90, 3.0, 0.9, (24, 5, 48), 20, 60),
    30: (1.2, 0.02, 150, 80, 150, 6.0, 1.4, (30, 6, 60), 15, 50),
    40: (2.0, 0.04, 250, 140, 250, 10.0, 2.0, (40, 8, 80), 15, 40),
    50: (3.2, 0.08, 400, 240, 400, 18.0, 2.8, (55, 10, 110), 10, 30),
}

# (series, family letter, sizes, series columns); the order of the rows is the search order.
SERIES = [
    ("R001", "A", [10, 20, 30, 40, 50], dict(OSCILLATING, **BASIC), 4),
    ("R002", "B", [10, 20, 30], dict(OSCILLATING, **PRECISION), 4),
    ("R003", "C", [10, 20, 30], dict(CONTINUOUS, **BASIC), 1),
    ("R004", "D", [10, 20, 30], dict(CONTINUOUS, **PRECISION), 1),
]


def sql(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    return repr(v) if isinstance(v, float) else str(v)


def curve(prefix_count, px, py, xs, ys, out):
    out[prefix_count] = str(len(xs))
    for k in range(10):
        out[f"{px}{k + 1}"] = (f"{xs[k]:g}" if k < len(xs) else None)
        out[f"{py}{k + 1}"] = (f"{ys[k]:g}" if k < len(ys) else None)


def rows():
    rid = 0
    for series, letter, sizes, columns, sets in SERIES:
        precision = letter in "BD"
        for order, size in enumerate(sizes, start=1):
            (torque, inertia, ra, tha, thb, mom, mass, power, push_w, feq) = SIZES[size]
            if precision:
                # The zero-backlash gear carries a little less and weighs a little more.
                torque, inertia, mass = torque * 0.9, inertia * 0.9, mass * 1.15
            rid += 1
            name = f"RT{letter}{size}"
            row = dict(ID=rid, SeriesID=series, Name=name, OrderNum=order,
                       Tr_Max=round(torque, 3), T_A=float(order), MODEL=name + "-A")
            row.update(BASE)
            row.update(columns)
            row.update(Mass=round(mass, 2), Coms_W=power[0], Wait_W=power[1],
                       Instance_W=power[2], Push_w=push_w,
                       Feq_Max=feq, Ra=ra, Tha=tha, Thb=thb, Mom=mom)
            for k in range(sets):
                code, text, japanese = CONTROLLERS[k]
                row[f"MODEL_SET{k + 1}"] = f"{name}-A-{code[:5]}"
                row[f"Cntl_Name{k + 1}"] = code
                row[f"Cntl_Name{k + 1}_English"] = text
                row[f"Cntl_Name{k + 1}_Japanese"] = japanese
            curve("I_wa_No", "wa", "I", INERTIA_X,
                  [round(inertia * s, 6) for s in INERTIA_SHARE], row)
            curve("Tr_w_No", "w", "Tr", TORQUE_X,
                  [round(torque * s, 4) for s in TORQUE_SHARE], row)
            yield row


def main():
    print("-- Sample rotary tables: our own invented catalogue, written by make_rotary.py.")
    for row in rows():
        cols = ", ".join(row.keys())
        vals = ", ".join(sql(v) for v in row.values())
        print(f"INSERT INTO Rotary ({cols}) VALUES ({vals});")


main()
