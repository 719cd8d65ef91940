-- Curve families that exist to show every kind of catalogue curve: an allowable mass (kg)
-- over speed (mm/s), three curves per chart for three sizes of one invented series. No
-- actuator row names this series, so no search reads these curves; the charts are for
-- whoever checks how curves are evaluated against a real database.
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
