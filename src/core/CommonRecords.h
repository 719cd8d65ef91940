#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Records shared by the gripper tool, the print dialog and the gripper report. Numbers are
// in base units; texts are ready to print.

// The gripper conditions, held by the application object (TBaseClass::GurippaCodition).
struct TGurippaCondition
{
    QString Series;
    double Stroke = 0.0;
    bool FrictionGrip = false; // gripping by friction, else a given gripping force
    double Mass = 0.0;
    double Mu = 0.0;
    double GripForce = 0.0;
    double GripPointL = 0.0;
    double OverhangH = 0.0; // 0 when the tool hides it
    double Fv = 0.0;
    double PitchF = 0.0;
    double PitchL = 0.0;
    double YawF = 0.0;
    double YawH = 0.0;
    double RollF = 0.0;
    double RollL = 0.0;
    QString MODEL; // model number of calculation mode
    double PushSpeed = 0.0;
    bool Positioning = false; // positioning use, else pushing
};

// Headings and values of the device table of a report.
struct TSelectResult
{
    QString DeviceHeading;
    QString NumberHeading;
    QString ModelNoLabel;
    QString ControllerLabel;
    QString SoftwareLabel;
    QString TeachingBoxLabel;
    QString ModelNo;
    QString Controller;
    QString Software;
    QString TeachingBox;
};

// One name/value row; SubName is the second line of a two-line name (else empty).
struct TInPutNameValue
{
    QString Name;
    QString SubName;
    QString Value;
    QString Unit;
};

// One result row of a load-rate or cycle-time table; Judge is "OK" or "NG".
struct TResultValue
{
    QString Name;
    QString Value;
    QString MaxValue;
    QString Rate;
    QString Unit;
    QString Judge;
};

// Column headings of a result table.
struct TResultName
{
    QString Name;
    QString Value;
    QString MaxValue;
    QString Rate;
    QString Unit;
};

// The content of one printed gripper report, held by the print dialog.
struct TPrintPara
{
    QString ReportTitle;
    QString Caption;
    QString User;
    QString DateText;
    QString Remarks;
    QString CaptionLabel;
    QString UserLabel;
    QString DateLabel;
    QString RemarksLabel;
    QString ResultHeading; // message "INFOCHOOSE" (selection) or "INFOCALCULATE"
    QString InputHeading;
    QString PropertyHeading;
    QString LoadHeading;
    QString SpareText;
    QString SpecHeading;
    QString ChartFile; // path of the saved chart picture
    // The chart recorded as a drawing for the report's box (the bytes of a QPicture); the
    // report draws it in place of the picture of ChartFile. Empty without one.
    QByteArray ChartDrawing;
    TSelectResult Device;
    QList<TInPutNameValue> Inputs;
    QList<TInPutNameValue> Properties;
    QList<TResultValue> CycleTimes;
    QList<TInPutNameValue> Specs;
    TResultName LoadColumns;
    QList<TResultValue> LoadRows;
    QString LoadNote;
    TResultName ExtraColumns;
    QList<TResultValue> ExtraRows;
};
