#pragma once

#include <QList>
#include <QString>

// The in-memory unit tables of the units manager. Records hold ids and copies, never
// references into other tables: the parameter list is rebuilt while unit buttons stay
// bound, and nothing may dangle when that happens.

// One unit of a category. The value in the category's base unit is X * MultiPlier - AddNum.
struct TUnitItem
{
    int SubCategoryID = 0;
    QString UnitName;  // symbol as stored in the catalogue ("mm", "degF"); not shown
    double MultiPlier = 1.0;
    double AddNum = 0.0;
};

// One unit category with its units in ascending SubCategoryID.
struct TSingleUnit
{
    int CategoryID = 0;
    QList<TUnitItem> Items;

    int Count() const { return int(Items.size()); }
};

// One unit offered for one parameter, with its decimals, input limits and common values.
struct TSinglePop
{
    int IsDefaultUnit = 0;  // 1 marks the unit the parameter's value is kept in
    int Avail_DecPoint = 0; // decimals shown in this unit
    double InputMin = 0.0;  // limits in this unit
    double InputMax = 0.0;
    int Confine = 0;        // 0: Min<x<Max, 1: Min<=x<Max, 2: Min<x<=Max, 3: Min<=x<=Max, else none
    double DefNum = 0.0;
    QList<double> NumPopData; // common values in this unit, ascending, duplicates kept
    // Copy of the unit's row of the category table. That table is fixed once loaded, so the
    // copy is exact for the manager's whole life.
    TUnitItem UnitItem;
    int CategoryID = 0;    // the parameter's category
    int SubCategoryID = 0; // the unit within it

    int PopCount() const { return int(NumPopData.size()); }
};

// One parameter: a quantity of one category with the units it offers.
struct TSinglePara
{
    int LanId = 0;
    int SeriesID = 0; // 0 common, 1 actuator, 2 gripper, 3 rotary
    int ParaID = 0;
    int CategoryID = 0;
    QList<TSinglePop> Pops; // ascending SubCategoryID; pop 0 is the category's base unit
};
