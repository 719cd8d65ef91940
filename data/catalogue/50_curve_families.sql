-- Curve families that exist to show every kind of catalogue curve: an allowable mass (kg)
-- over speed (mm/s), three curves per chart for three sizes of one invented series. No
-- actuator row names this series, so no search reads these curves; the charts are for
-- whoever checks how curves are evaluated against a real database. The charts at the end
-- of the file are different: the judges of types 7, 23 and 25 read them.
--
-- Every curve starts with a segment-0 row: the straight summary line of the whole curve
-- (value at X = 0 and the X where the curve ends), which is what the estimate for a curve
-- number between or beyond the stored ones reads; it also serves X below 0.

-- Picture 1, polynomials: a parabola up to 300 mm/s (X²/400000 below the top), then a falling line; curve 3 leaves
-- a gap from 300 to 400 mm/s that the parabola covers.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 1, 0, 0, 1000, 0, 0, 1, 10, -0.01, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 1, 1, 0, 300, 0, 0, 1, 10, 0, -2.5e-05, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 1, 2, 300, 1000, 0, 0, 1, 9.25, -0.005, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 2, 0, 0, 1000, 0, 0, 1, 6, -0.006, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 2, 1, 0, 300, 0, 0, 1, 6, 0, -1.5e-05, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 2, 2, 300, 1000, 0, 0, 1, 5.55, -0.003, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 3, 0, 0, 1000, 0, 0, 1, 3, -0.003, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 3, 1, 0, 300, 0, 0, 1, 3, 0, -7.5e-06, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 1, 3, 2, 400, 1000, 0, 0, 1, 2.775, -0.0015, 0, 0, 0);

-- Picture 2, powers: flat up to 100 mm/s, then a*X^-0.5, limited to the band from the
-- flat value down to 40 % of it (stored falling: Ymin above Ymax).
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 1, 0, 0, 1000, 0, 0, 1, 10, -0.01, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 1, 1, 0, 100, 0, 0, 1, 10, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 1, 2, 100, 1000, 10, 4, 2, 100, -0.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 2, 0, 0, 1000, 0, 0, 1, 6, -0.006, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 2, 1, 0, 100, 0, 0, 1, 6, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 2, 2, 100, 1000, 6, 2.4, 2, 60, -0.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 3, 0, 0, 1000, 0, 0, 1, 3, -0.003, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 3, 1, 0, 100, 0, 0, 1, 3, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 2, 3, 2, 100, 1000, 3, 1.2, 2, 30, -0.5, 0, 0, 0);

-- Picture 3, exponential decay over the whole range.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 1, 0, 0, 1000, 0, 0, 1, 10, -0.01, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 1, 1, 0, 1000, 0, 0, 3, 10, -0.002, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 2, 0, 0, 1000, 0, 0, 1, 6, -0.006, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 2, 1, 0, 1000, 0, 0, 3, 6, -0.002, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 3, 0, 0, 1000, 0, 0, 1, 3, -0.003, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 3, 3, 1, 0, 1000, 0, 0, 3, 3, -0.002, 0, 0, 0);

-- Picture 4, logarithms: flat up to 50 mm/s, then a falling logarithm kept between the
-- flat value and 45 % of it.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 1, 0, 0, 1000, 0, 0, 1, 10, -0.01, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 1, 1, 0, 50, 0, 0, 1, 10, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 1, 2, 50, 1000, 10, 4.5, 4, -2, 18, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 2, 0, 0, 1000, 0, 0, 1, 6, -0.006, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 2, 1, 0, 50, 0, 0, 1, 6, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 2, 2, 50, 1000, 6, 2.7, 4, -1.2, 10.8, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 3, 0, 0, 1000, 0, 0, 1, 3, -0.003, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 3, 1, 0, 50, 0, 0, 1, 3, 0, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('KVS-FAMILY', 1, 4, 3, 2, 50, 1000, 3, 1.35, 4, -0.6, 5.4, 0, 0, 0);

-- Duty-ratio acceleration charts of the AC slider types 7, 23 and 25: the allowable
-- acceleration in mm/s2 over the transfer mass in kg, one straight falling line per duty
-- ratio. Curve 1 is 100 %, 2 is 75 %, 3 is 50 %, 4 is 25 % duty; a lighter duty allows
-- more. Segment 0 repeats the line as its summary.
--
-- "RUTN-OB" (types 7 and 25) by size and lead letter: picture 1 size 25 "A" horizontal and
-- wall, 2 the same vertical, 17 size 40 "H" horizontal and wall, 18 the same vertical.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 1, 0, 0, 10, 0, 0, 1, 3000, -250, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 1, 1, 0, 10, 0, 0, 1, 3000, -250, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 2, 0, 0, 10, 0, 0, 1, 4000, -300, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 2, 1, 0, 10, 0, 0, 1, 4000, -300, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 3, 0, 0, 10, 0, 0, 1, 5000, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 3, 1, 0, 10, 0, 0, 1, 5000, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 4, 0, 0, 10, 0, 0, 1, 6000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 1, 4, 1, 0, 10, 0, 0, 1, 6000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 1, 0, 0, 3, 0, 0, 1, 2000, -500, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 1, 1, 0, 3, 0, 0, 1, 2000, -500, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 2, 0, 0, 3, 0, 0, 1, 2600, -600, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 2, 1, 0, 3, 0, 0, 1, 2600, -600, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 3, 0, 0, 3, 0, 0, 1, 3300, -700, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 3, 1, 0, 3, 0, 0, 1, 3300, -700, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 4, 0, 0, 3, 0, 0, 1, 4000, -800, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 2, 4, 1, 0, 3, 0, 0, 1, 4000, -800, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 1, 0, 0, 10, 0, 0, 1, 6000, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 1, 1, 0, 10, 0, 0, 1, 6000, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 2, 0, 0, 10, 0, 0, 1, 8000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 2, 1, 0, 10, 0, 0, 1, 8000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 3, 0, 0, 10, 0, 0, 1, 10000, -450, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 3, 1, 0, 10, 0, 0, 1, 10000, -450, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 4, 0, 0, 10, 0, 0, 1, 12000, -500, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 17, 4, 1, 0, 10, 0, 0, 1, 12000, -500, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 1, 0, 0, 5, 0, 0, 1, 4000, -700, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 1, 1, 0, 5, 0, 0, 1, 4000, -700, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 2, 0, 0, 5, 0, 0, 1, 5000, -800, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 2, 1, 0, 5, 0, 0, 1, 5000, -800, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 3, 0, 0, 5, 0, 0, 1, 6500, -900, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 3, 1, 0, 5, 0, 0, 1, 6500, -900, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 4, 0, 0, 5, 0, 0, 1, 8000, -1000, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTN-OB', 1, 18, 4, 1, 0, 5, 0, 0, 1, 8000, -1000, 0, 0, 0);

-- "RUTI-OB" (type 23, horizontal and wall only) by size: picture 1 size 25, 3 size 40.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 1, 0, 0, 10, 0, 0, 1, 2600, -250, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 1, 1, 0, 10, 0, 0, 1, 2600, -250, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 2, 0, 0, 10, 0, 0, 1, 3400, -300, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 2, 1, 0, 10, 0, 0, 1, 3400, -300, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 3, 0, 0, 10, 0, 0, 1, 4200, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 3, 1, 0, 10, 0, 0, 1, 4200, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 4, 0, 0, 10, 0, 0, 1, 5000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 1, 4, 1, 0, 10, 0, 0, 1, 5000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 1, 0, 0, 10, 0, 0, 1, 5500, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 1, 1, 0, 10, 0, 0, 1, 5500, -350, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 2, 0, 0, 10, 0, 0, 1, 7000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 2, 1, 0, 10, 0, 0, 1, 7000, -400, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 3, 0, 0, 10, 0, 0, 1, 8500, -450, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 3, 1, 0, 10, 0, 0, 1, 8500, -450, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 4, 0, 0, 10, 0, 0, 1, 10000, -500, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUTI-OB', 1, 3, 4, 1, 0, 10, 0, 0, 1, 10000, -500, 0, 0, 0);

-- Overhang charts "RUT-OB" of types 7, 23 and 25: the allowable overhang in mm over the
-- transfer mass in kg, falling to half at 10 kg. The curve number is the acceleration
-- band (1 up to 1000, 2 up to 3000, 3 up to 5000, 4 up to 10000, 5 up to 20000 mm/s2);
-- each band keeps 100, 80, 60, 45 and 30 % of the picture's base value. Pictures of size
-- 25: 1 horizontal Lz, 2 wall Ly, 3 horizontal Ly and wall Lz, 4 horizontal Lx and
-- vertical Lz, 5 wall Lx and vertical Ly; size 40 uses 11 to 15 in the same roles with
-- twice the base values.
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 1, 0, 0, 10, 0, 0, 1, 400, -20, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 1, 1, 0, 10, 0, 0, 1, 400, -20, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 2, 0, 0, 10, 0, 0, 1, 320, -16, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 2, 1, 0, 10, 0, 0, 1, 320, -16, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 3, 0, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 3, 1, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 4, 0, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 4, 1, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 5, 0, 0, 10, 0, 0, 1, 120, -6, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 1, 5, 1, 0, 10, 0, 0, 1, 120, -6, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 1, 0, 0, 10, 0, 0, 1, 250, -12.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 1, 1, 0, 10, 0, 0, 1, 250, -12.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 2, 0, 0, 10, 0, 0, 1, 200, -10, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 2, 1, 0, 10, 0, 0, 1, 200, -10, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 3, 0, 0, 10, 0, 0, 1, 150, -7.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 3, 1, 0, 10, 0, 0, 1, 150, -7.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 4, 0, 0, 10, 0, 0, 1, 112.5, -5.625, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 4, 1, 0, 10, 0, 0, 1, 112.5, -5.625, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 5, 0, 0, 10, 0, 0, 1, 75, -3.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 2, 5, 1, 0, 10, 0, 0, 1, 75, -3.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 1, 0, 0, 10, 0, 0, 1, 300, -15, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 1, 1, 0, 10, 0, 0, 1, 300, -15, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 2, 0, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 2, 1, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 3, 0, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 3, 1, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 4, 0, 0, 10, 0, 0, 1, 135, -6.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 4, 1, 0, 10, 0, 0, 1, 135, -6.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 5, 0, 0, 10, 0, 0, 1, 90, -4.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 3, 5, 1, 0, 10, 0, 0, 1, 90, -4.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 1, 0, 0, 10, 0, 0, 1, 350, -17.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 1, 1, 0, 10, 0, 0, 1, 350, -17.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 2, 0, 0, 10, 0, 0, 1, 280, -14, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 2, 1, 0, 10, 0, 0, 1, 280, -14, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 3, 0, 0, 10, 0, 0, 1, 210, -10.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 3, 1, 0, 10, 0, 0, 1, 210, -10.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 4, 0, 0, 10, 0, 0, 1, 157.5, -7.875, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 4, 1, 0, 10, 0, 0, 1, 157.5, -7.875, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 5, 0, 0, 10, 0, 0, 1, 105, -5.25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 4, 5, 1, 0, 10, 0, 0, 1, 105, -5.25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 1, 0, 0, 10, 0, 0, 1, 280, -14, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 1, 1, 0, 10, 0, 0, 1, 280, -14, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 2, 0, 0, 10, 0, 0, 1, 224, -11.2, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 2, 1, 0, 10, 0, 0, 1, 224, -11.2, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 3, 0, 0, 10, 0, 0, 1, 168, -8.4, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 3, 1, 0, 10, 0, 0, 1, 168, -8.4, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 4, 0, 0, 10, 0, 0, 1, 126, -6.3, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 4, 1, 0, 10, 0, 0, 1, 126, -6.3, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 5, 0, 0, 10, 0, 0, 1, 84, -4.2, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 5, 5, 1, 0, 10, 0, 0, 1, 84, -4.2, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 1, 0, 0, 10, 0, 0, 1, 800, -40, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 1, 1, 0, 10, 0, 0, 1, 800, -40, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 2, 0, 0, 10, 0, 0, 1, 640, -32, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 2, 1, 0, 10, 0, 0, 1, 640, -32, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 3, 0, 0, 10, 0, 0, 1, 480, -24, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 3, 1, 0, 10, 0, 0, 1, 480, -24, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 4, 0, 0, 10, 0, 0, 1, 360, -18, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 4, 1, 0, 10, 0, 0, 1, 360, -18, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 5, 0, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 11, 5, 1, 0, 10, 0, 0, 1, 240, -12, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 1, 0, 0, 10, 0, 0, 1, 500, -25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 1, 1, 0, 10, 0, 0, 1, 500, -25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 2, 0, 0, 10, 0, 0, 1, 400, -20, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 2, 1, 0, 10, 0, 0, 1, 400, -20, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 3, 0, 0, 10, 0, 0, 1, 300, -15, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 3, 1, 0, 10, 0, 0, 1, 300, -15, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 4, 0, 0, 10, 0, 0, 1, 225, -11.25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 4, 1, 0, 10, 0, 0, 1, 225, -11.25, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 5, 0, 0, 10, 0, 0, 1, 150, -7.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 12, 5, 1, 0, 10, 0, 0, 1, 150, -7.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 1, 0, 0, 10, 0, 0, 1, 600, -30, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 1, 1, 0, 10, 0, 0, 1, 600, -30, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 2, 0, 0, 10, 0, 0, 1, 480, -24, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 2, 1, 0, 10, 0, 0, 1, 480, -24, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 3, 0, 0, 10, 0, 0, 1, 360, -18, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 3, 1, 0, 10, 0, 0, 1, 360, -18, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 4, 0, 0, 10, 0, 0, 1, 270, -13.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 4, 1, 0, 10, 0, 0, 1, 270, -13.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 5, 0, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 13, 5, 1, 0, 10, 0, 0, 1, 180, -9, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 1, 0, 0, 10, 0, 0, 1, 700, -35, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 1, 1, 0, 10, 0, 0, 1, 700, -35, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 2, 0, 0, 10, 0, 0, 1, 560, -28, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 2, 1, 0, 10, 0, 0, 1, 560, -28, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 3, 0, 0, 10, 0, 0, 1, 420, -21, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 3, 1, 0, 10, 0, 0, 1, 420, -21, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 4, 0, 0, 10, 0, 0, 1, 315, -15.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 4, 1, 0, 10, 0, 0, 1, 315, -15.75, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 5, 0, 0, 10, 0, 0, 1, 210, -10.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 14, 5, 1, 0, 10, 0, 0, 1, 210, -10.5, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 1, 0, 0, 10, 0, 0, 1, 560, -28, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 1, 1, 0, 10, 0, 0, 1, 560, -28, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 2, 0, 0, 10, 0, 0, 1, 448, -22.4, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 2, 1, 0, 10, 0, 0, 1, 448, -22.4, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 3, 0, 0, 10, 0, 0, 1, 336, -16.8, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 3, 1, 0, 10, 0, 0, 1, 336, -16.8, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 4, 0, 0, 10, 0, 0, 1, 252, -12.6, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 4, 1, 0, 10, 0, 0, 1, 252, -12.6, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 5, 0, 0, 10, 0, 0, 1, 168, -8.4, 0, 0, 0);
INSERT INTO Exp (SeriesName, PageNumber, PictureNumber, CurveNumber, SegmentNumber, Xmin, Xmax, Ymin, Ymax, FunctionType, a0, a1, a2, a3, a4) VALUES ('RUT-OB', 1, 15, 5, 1, 0, 10, 0, 0, 1, 168, -8.4, 0, 0, 0);
