#pragma once

#include <QString>

// Mass and moment of inertia of one simple shape of a rotary table's load. Lengths in mm,
// masses in kg, densities in g/cm3, moments of inertia in kg·m2.

struct TInput
{
    int Shape = 0; // 0 point mass .. 8 gear transmission
    QString ShapeName;
    QString Sign; // "+" adds the shape, "-" removes it (a hole)
    double Distance = 0.0;
    double M1 = 0.0;
    double M2 = 0.0;
    double LengthA = 0.0;
    double LengthB = 0.0;
    double Thickness = 0.0;
    double D1 = 0.0;
    double D2 = 0.0;
    double Density = 0.0;
    double GearRatio = 0.0;
    double GearInertia = 0.0;
    bool GearInertiaGiven = false;
    bool MassGiven = false;
};

struct TShapeResult
{
    double Mass = 0.0;
    double Inertia = 0.0;
};

extern TInput ShapeInput;
extern TShapeResult ShapeResult;

// Computes Result for the input's shape; false when the arithmetic gives no finite number
// (Result may then hold the mass already written). A shape outside 0..8 returns true and
// leaves Result as it was.
bool CalcShapeMoment(const TInput &Input, TShapeResult &Result);

// Density in g/cm3 of the material list entry (1..5); 0 for "any material" and unknown entries.
double GetMaterialDensity(int Index);
