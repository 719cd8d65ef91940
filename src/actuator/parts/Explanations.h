#pragma once

#include <QString>

class ResultSet;
class TDM;

// Explanations of the load-rate rows: which language message explains row k + 1 of the table
// (mark button k, 0..11) for the checked model.
namespace actuator {

inline constexpr int ExplanationButtons = 12;

struct ExplanationInput
{
    int TypeID = 0;
    int Use_in = 0; // 0 positioning, 1 pushing, 2 transfer
    int Ms_in = 0;  // 0 horizontal, 2 wall, 3 vertical up, 4 vertical down
    double m_in = 0.0;
    double m_jig_in = 0.0;
    // Mass limits the judges of the check left (kg): of the vertical mass judge, of the
    // horizontal 2000/3000 column, and of the guide-moment judges.
    double TableMassVertical = -1.0;
    double TableMassHorizontal = -1.0;
    double MomentMass = -1.0;
    double AllowPushForceMax = -1.0;
    double AllowPushForceMin = -1.0;
    // Read from the model's row (GetModelMotorType, GetDriveID); 0 when it was not found.
    int motorTypeId = 0;
    int driveId = 0;
};

// Number n of the key "MSGExplaintion<n>" for a mark button; 0 for a button outside 0..11.
int explanationNumber(int button, const ExplanationInput &input);

// The message key itself; empty for a button outside 0..11.
QString explanationKey(int button, const ExplanationInput &input);

// Name label of the row whose caption titles the box: "LblName<button + 1>".
QString explanationTitleLabel(int button);

// Fills motorTypeId and driveId from the model's row; a model the look-ups do not find (or a
// failed query) leaves 0, the "not set" branches. False when a query failed.
bool readExplanationModel(TDM &dm, const QString &ResultModelNo, int TypeID, int ResultModelID,
                          ExplanationInput &input);
// The same from the model's row of table Actuator as read already.
void readExplanationModel(const ResultSet &modelRow, int TypeID, ExplanationInput &input);

} // namespace actuator
