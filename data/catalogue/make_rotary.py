#!/usr/bin/env python3
"""Writes 60_rotary.sql: the sample rotary tables (our own invented values). Run it after editing
the rows below and commit both files:

    python3 data/catalogue/make_rotary.py > data/catalogue/60_rotary.sql

Search order of a series is OrderNum, Tr_Max, T_A, then ID. At the tool's default conditions
(20 degC, 180 deg, mounted at 90 deg, 0.001 kg.m2, 0.1 kg, 100 deg/s, 3000 deg/s2) series R001
fails its first row on the speed only, finds its second, and each check fails on some row.
"""

# (code, English name, Japanese name)
CONTROLLERS = [
    ("RUBK6-R1", "Point-table controller", "ポイントテーブル形コントローラ"),
    ("RUBK1-R1", "Pulse-train controller", "パルス列入力形コントローラ"),
    ("RUBKDG-R1", "Compact I/O driver", "小形I/Oドライバ"),
    ("RUBKO-R1", "Open-loop step-motor controller", "オープンループ形ステッピングモータコントローラ"),
]

BASE = dict(Back=0.3, Rep=0.05, Act_Type_English="Worm gear and belt",
            Act_Type_Japanese="ウォームギアとベルト", Motor_Type_English="Stepping motor",
            Motor_Type_Japanese="ステッピングモータ", Dew_Min=35, Dew_Max=85, Feq_Max=60,
            Power="24", Coms_W=30, Wait_W=6, Instance_W=55, T_MIN=0, T_MAX=40,
            ANG_MIN=1, ANG_MAX=320, Wad_Min=100, Wad_Max=10000, W_MIN=1, W_MAX=420,
            Ra=60, Tha=40, Thb=40, Mom=2.0, Push_w=20)

# (ID, series, name, OrderNum, Tr_Max, T_A, model sets, body mass, changes, inertia curve,
#  torque curve). Curves are (x list, y list) or a raw count text with points.
ROWS = [
    (1, "R001", "RTA20", 2, 0.4, 1.0, 4, 0.9,
     dict(Ra=4, Tha=4, Thb=4, Mom=0.4),
     ([0, 10000], [0.01, 0.004]), ([0, 420], [1.2, 0.4])),
    (2, "R001", "RTA10", 1, 0.2, 1.0, 4, 0.6,
     dict(W_MAX=90, ANG_MAX=190),
     ([0, 3000, 6000], [0.005, 0.004, 0.002]), ([0, 200], [1.2, 0.9])),
    (3, "R001", "RTA30B", 3, 1.0, 2.0, 4, 1.4,
     dict(Wad_Max=2000),
     ([0, 1000, 2000, 4000], [0.02, 0.015, 0.01, 0.005]), ([0, 420], [2.0, 1.2])),
    (4, "R001", "RTA40", 4, 1.5, 2.0, 4, 1.8,
     dict(),
     ([0, 5000], [0.03, 0.01]), ([0, 300], [0.07, 0.05])),
    (5, "R001", "RTA30A", 3, 1.0, 2.0, 4, 1.4,
     dict(ANG_MAX=170, Wad_Max=5000),
     ([0, 2500, 5000], [0.02, 0.012, 0.006]), ([0, 420], [2.0, 1.2])),
    (6, "R001", "RTA50", 5, 2.0, 3.0, 4, 2.5,
     dict(T_MAX=10, Ra=0),
     ([500 * k for k in range(10)], [round(0.002 - 0.0002 * k, 6) for k in range(10)]),
     ([0, 100, 200, 300, 420], [3.0, 2.5, 1.8, 1.2, 1.0])),
    (7, "R002", "RTB10", 1, 0.5, 1.0, 4, 0.8,
     dict(Back=0.02, Rep=0.01),
     ([0, 10000], [0.01, 0.005]), ([50, 420], [1.0, 0.6])),
    (8, "R002", "RTB20", 2, 1.0, 1.0, 4, 1.2,
     dict(Back=0.02, Rep=0.01),
     ("1", [0], [0.01]), ([0, 420], [2.0, 1.0])),
    (9, "R003", "RTC10", 1, 0.5, 1.0, 1, 0.9,
     dict(ANG_MIN=-20000000, ANG_MAX=20000000, Push_w=30),
     ([0, 10000], [0.01, 0.004]), ([0, 420], [1.2, 0.5])),
    (10, "R003", "RTA20", 2, 0.8, 1.0, 1, 1.1,
     dict(ANG_MIN=-20000000, ANG_MAX=20000000, Push_w=30, T_MAX=10),
     ([0, 10000], [0.02, 0.008]), ([0, 420], [1.6, 0.8])),
    (11, "R004", "RTD10", 1, 0.5, 1.0, 1, 1.0,
     dict(ANG_MIN=-20000000, ANG_MAX=20000000, Push_w=25, Back=0.02, Rep=0.01),
     ([0, 10000], [0.01, 0.005]), ([0, 420], [1.2, 0.5])),
    (12, "R004", "RTD20", 2, 1.0, 1.0, 1, 1.5,
     dict(ANG_MIN=-20000000, ANG_MAX=20000000, Push_w=25, Back=0.02, Rep=0.01),
     ([0, 10000], [0.02, 0.01]), ([0, 420], [2.0, 1.0])),
]


def sql(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    return repr(v) if isinstance(v, float) else str(v)


def curve(prefix_count, px, py, data, out):
    if isinstance(data[0], str):
        count, xs, ys = data
    else:
        xs, ys = data
        count = str(len(xs))
    out[prefix_count] = count
    for k in range(10):
        out[f"{px}{k + 1}"] = (f"{xs[k]:g}" if k < len(xs) else None)
        out[f"{py}{k + 1}"] = (f"{ys[k]:g}" if k < len(ys) else None)


def main():
    print("-- Sample rotary tables: our own invented catalogue, written by make_rotary.py.")
    for (rid, series, name, order, trmax, ta, sets, mass, changes, icurve, tcurve) in ROWS:
        row = dict(ID=rid, SeriesID=series, Name=name, OrderNum=order, Tr_Max=trmax, T_A=ta,
                   MODEL=name + "-A")
        row.update(BASE)
        row.update(Mass=mass)
        row.update(changes)
        for k in range(sets):
            code, text, japanese = CONTROLLERS[k]
            if name == "RTA40" and k == 3:
                code, text, japanese = ("RUBX9-R1", "Controller without a photograph",
                                        "写真のないコントローラ")
            row[f"MODEL_SET{k + 1}"] = f"{name}-A-{code[:5]}"
            row[f"Cntl_Name{k + 1}"] = code
            row[f"Cntl_Name{k + 1}_English"] = text
            row[f"Cntl_Name{k + 1}_Japanese"] = japanese
        curve("I_wa_No", "wa", "I", icurve, row)
        curve("Tr_w_No", "w", "Tr", tcurve, row)
        cols = ", ".join(row.keys())
        vals = ", ".join(sql(v) for v in row.values())
        print(f"INSERT INTO Rotary ({cols}) VALUES ({vals});")


main()
