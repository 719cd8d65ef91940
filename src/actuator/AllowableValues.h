#pragma once

// Allowable values of the checked model, in base units, written by the judges in the
// compute pass and read by the load-rate table. The lower end is 0 where the catalogue
// gives only an upper limit; -1 means no limit is given (the table shows "-"), which is
// also what a field holds until a judge of the check sets it.
struct AllowableValues
{
    double AllowAccelMax = -1.0;
    double AllowAccelMin = 0.0;
    double AllowDecelMax = -1.0;
    double AllowDecelMin = 0.0;
    double AllowSpeedMax = -1.0;
    double AllowSpeedMin = 0.0;
    double AllowMassMax = -1.0;
    double AllowMassMin = 0.0;
    double MomentMass = 0.0;        // mass allowed by the guide's moment (types 11, 12, 18, 19)
    double TableMassVertical = 0.0; // catalogue mass before MomentMass limits it
    double TableMassHorizontal = 0.0;
    double AllowJigMassMax = -1.0;
    double AllowJigMassMin = 0.0;
    double AllowSideLoadMax = -1.0; // side load at the rod tip, N
    double AllowSideLoadMin = 0.0;
    double AllowPushSpeedMax = -1.0;
    double AllowPushSpeedMin = 0.0;
    double AllowPushForceMax = -1.0;
    double AllowPushForceMin = 0.0;
    double AllowThrustMax = -1.0;
    double AllowThrustMin = 0.0;
    double RequiredThrust = -1.0;
    double AllowTransferSpeedMax = -1.0;
    double AllowTransferSpeedMin = 0.0;
    double AllowTransferredMassMax = -1.0;
    double AllowTransferredMassMin = 0.0;
    double AllowLzMax = -1.0;
    double AllowLyMax = -1.0;
    double AllowLxMax = -1.0;
    // The mass judge found neither a limit nor a curve for the model in this mounting: nothing
    // rates it to carry the load, so the mass rows that show "-" fail rather than pass.
    bool MassLimitUnrated = false;
    // Load-rate rows (bit n for row n) whose limit a judge found missing (-1, empty, or no
    // value on its chart) where the search's filter drops the model on it: the row shows "-"
    // and fails rather than passes, whatever allowable another judge left in it.
    unsigned UnratedRows = 0;

    // The mass judges rate both the transfer mass and the jig mass against one limit.
    void storeMassLimit(double limit)
    {
        AllowMassMax = limit;
        AllowJigMassMax = limit;
        AllowMassMin = 0.0;
        AllowJigMassMin = 0.0;
    }
};
