#!/usr/bin/env python3
"""Writes scaled copies of the product database for the benches that search a catalogue.

    python3 bench/scale_catalogue.py build/data/VLKData.db build/bench/catalogues 1 10 100

For each scale N it writes VLKData_xN.db: the whole database with every row of table Actuator
present N times and every row of table Exp present N times. Each copy of an Actuator row gets
a new ID, and its Model_No and stroke_selection end in "-C<copy>", so the families multiply
as a larger catalogue's would; Size_DB and Feed_screw_lead stay, so the copies read the same
curves as their originals. Each copy of an Exp row goes under its series name plus "-C<copy>",
so the curve table and its index grow with the catalogue while every look-up the search makes
still finds the rows it found before. The rows of the gripper (Gurippa, with their texts in
Gurippa_2) and of the rotary tables (Rotary) are present N times too: a copy's Model_No or Name
ends in "-C<copy>", its series and search keys stay, so each series grows N times and the
copies follow their originals in every search order (their IDs are higher). Scale 1 is a plain
copy.
"""
import os
import sqlite3
import sys


def columns(db, table):
    return [row[1] for row in db.execute(f"PRAGMA table_info({table})")]


def multiply(db, table, scale, renamed):
    """Adds scale - 1 copies of every row; renamed maps a column to its SQL for copy k."""
    names = [c for c in columns(db, table) if c != "ID"]
    last_id = db.execute(f"SELECT MAX(ID) FROM {table}").fetchone()[0] or 0
    target = ", ".join(names)
    for copy in range(1, scale):
        values = ", ".join(renamed[c].format(copy=copy) if c in renamed else c for c in names)
        # Copies follow in catalogue order, as the generator of the database inserts them.
        db.execute(f"INSERT INTO {table} ({target}) SELECT {values} FROM {table}"
                   f" WHERE ID <= {last_id} ORDER BY ID")


def multiply_keyed(db, table, key, scale):
    """Adds scale - 1 copies of every row of a table keyed by text, the key ending in -C<k>."""
    names = columns(db, table)
    target = ", ".join(names)
    last = db.execute(f"SELECT MAX(rowid) FROM {table}").fetchone()[0] or 0
    for copy in range(1, scale):
        values = ", ".join(f"{key} || '-C{copy}'" if c == key else c for c in names)
        db.execute(f"INSERT INTO {table} ({target}) SELECT {values} FROM {table}"
                   f" WHERE rowid <= {last} ORDER BY rowid")


def write_scaled(source, target, scale):
    if os.path.exists(target):
        os.remove(target)
    with sqlite3.connect(source) as original, sqlite3.connect(target) as db:
        original.backup(db)
    db = sqlite3.connect(target)
    with db:
        multiply(db, "Actuator", scale, {
            "Model_No": "Model_No || '-C{copy}'",
            "stroke_selection": "stroke_selection || '-C{copy}'",
        })
        multiply(db, "Exp", scale, {"SeriesName": "SeriesName || '-C{copy}'"})
        multiply(db, "Gurippa", scale, {"Model_No": "Model_No || '-C{copy}'"})
        multiply_keyed(db, "Gurippa_2", "Model_No", scale)
        multiply(db, "Rotary", scale, {"Name": "Name || '-C{copy}'"})
    # As the generator of the product database leaves it: compact, no planner statistics.
    db.execute("VACUUM")
    db.close()


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    source, directory = argv[1], argv[2]
    os.makedirs(directory, exist_ok=True)
    for scale in (int(s) for s in argv[3:]):
        target = os.path.join(directory, f"VLKData_x{scale}.db")
        write_scaled(source, target, scale)
        with sqlite3.connect(target) as db:
            counts = [db.execute(f"SELECT COUNT(*) FROM {t}").fetchone()[0]
                      for t in ("Actuator", "Gurippa", "Rotary")]
        print(f"{target}: {counts[0]} actuator, {counts[1]} gripper, {counts[2]} rotary rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
