/*
 * Turns the texts of the gripper's result page into the record the report is printed from.
 * printedControlNames tells which controls a snapshot has to hold, and FillPrintData then reads
 * that snapshot alone. Both walk inputGroups and the shared row name tables, so an input row added
 * there is collected and read without further listing. A name written out in FillPrintData itself
 * must be added to printedControlNames by hand, since a missing one prints as empty text without
 * any error.
 */
#include "GripperPrintData.h"

#include "ResultPageNames.h"

namespace gripper {

namespace {

struct Row
{
    const char *name;
    const char *field;
    const char *unit; // nullptr: no unit
};

// Input rows after the model row: a row is left out when its field shows "-"; a heading row
// (field nullptr) prints only when the row after it prints.
struct InputGroup
{
    const char *condition; // field that must not show "-"; nullptr: always printed
    const char *heading;   // heading row without a value, or nullptr
    QList<Row> rows;
};

// Built on the first call and shared afterwards. A condition is the field of its own group's first
// row, so that row decides for the whole group: "-" in RetMP_F_in drops the pitch heading and the
// RetMP_L_in row with it.
const QList<InputGroup> &inputGroups()
{
    static const QList<InputGroup> groups = {
        {nullptr, nullptr, {{"LblSTR_in", "RetSTR_in", "SBSTR_in"}}},
        {"RetWEIGHT_in", nullptr, {{"LblWEIGHT_in", "RetWEIGHT_in", "SBWEIGHT_in"}}},
        {"RetFRI_PRAR_in", nullptr, {{"LblFRI_PRAR_in", "RetFRI_PRAR_in", nullptr}}},
        {"RetHAND_in", nullptr, {{"LblHAND_in", "RetHAND_in", "SBHAND_in"}}},
        {nullptr, nullptr, {{"LblHAND_LEN_in", "RetHAND_LEN_in", "SBHAND_LEN_in"}}},
        {"RetHAND_STR_in", nullptr, {{"LblHAND_STR_in", "RetHAND_STR_in", "SBHAND_STR_in"}}},
        {"RetFV_in", "LblVertical_Load_in", {{"LblFV_in", "RetFV_in", "SBFV_in"}}},
        {"RetMP_F_in", "LblMoment_Pitch_in",
         {{"LblMP_F_in", "RetMP_F_in", "SBMP_F_in"}, {"LblMP_L_in", "RetMP_L_in", "SBMP_L_in"}}},
        {"RetMY_F_in", "LblMoment_Yaw_in",
         {{"LblMY_F_in", "RetMY_F_in", "SBMY_F_in"}, {"LblMY_H_in", "RetMY_H_in", "SBMY_H_in"}}},
        {"RetMR_F_in", "LblMoment_Role_in",
         {{"LblMR_F_in", "RetMR_F_in", "SBMR_F_in"}, {"LblMR_L_in", "RetMR_L_in", "SBMR_L_in"}}},
    };
    return groups;
}

QString s(const char *name) { return QLatin1String(name); }

} // namespace

QStringList printedControlNames()
{
    QStringList names = {"LblDevice", "LblNumber", "LblModel_No", "LblController", "LblSoftware",
                         "LblTeaching_box", "PnlInputValue", "LblProperty", "LblDetermine",
                         "LblSpecifications", "LblModel_in", "RetModel_in", "LblContent", "LblUnit",
                         "LblValue", "LblMax", "LblRate", "LblOABegin2", "Edtpinfan2",
                         "Edtpinfan3"};
    // The condition fields need no entry of their own, because each is also a row field of its
    // group.
    for (const InputGroup &g : inputGroups()) {
        if (g.heading)
            names << s(g.heading);
        for (const Row &r : g.rows) {
            names << s(r.name) << s(r.field);
            if (r.unit)
                names << s(r.unit);
        }
    }
    for (const SpecRowNames &r : specRowNames) {
        names << s(r.name) << s(r.field) << s(r.unit);
        if (r.subName)
            names << s(r.subName);
    }
    for (int i = 0; i < printedLoadRows; ++i) {
        const LoadRowNames &r = loadRowNames[i];
        names << s(r.name) << s(r.value) << s(r.max) << s(r.rate) << s(r.unit) << s(r.mark);
    }
    // Property and time rows are collected for both modes; FillPrintData chooses among them by
    // page.positioning.
    for (const PanelRowNames &r : propertyRowNames)
        names << s(r.name) << s(r.field) << s(r.unit);
    for (const PanelRowNames &r : timeRowNames)
        names << s(r.name) << s(r.field) << s(r.unit);
    return names;
}

TPrintPara FillPrintData(const PageSnapshot &page)
{
    auto text = [&](const char *name) { return page.text(s(name)); };
    auto trimmed = [&](const char *name) { return page.text(s(name)).trimmed(); };

    TPrintPara p;
    p.ReportTitle = page.reportTitle;
    p.ResultHeading = page.resultHeading;
    p.InputHeading = text("PnlInputValue");
    p.PropertyHeading = text("LblProperty");
    p.LoadHeading = text("LblDetermine");
    p.SpecHeading = text("LblSpecifications");

    p.Device.DeviceHeading = text("LblDevice");
    p.Device.NumberHeading = text("LblNumber");
    p.Device.ModelNoLabel = text("LblModel_No");
    p.Device.ControllerLabel = text("LblController");
    p.Device.SoftwareLabel = text("LblSoftware");
    p.Device.TeachingBoxLabel = text("LblTeaching_box");
    // The chosen gripper and controller belong on the report's device table.
    p.Device.ModelNo = trimmed("Edtpinfan2");
    p.Device.Controller = trimmed("Edtpinfan3");

    // Fixed lengths; rows nothing fills stay empty.
    p.Inputs.resize(page.calculateMode ? 18 : 17);
    int next = 0;
    if (page.calculateMode) {
        p.Inputs[0].Name = text("LblModel_in");
        p.Inputs[0].Value = trimmed("RetModel_in");
        next = 1;
    }
    for (const InputGroup &g : inputGroups()) {
        // Skipping does not advance next, so later groups move up and the empty rows gather at the
        // end. Only "-" skips a group; an empty field still prints its row.
        if (g.condition && trimmed(g.condition) == QLatin1String("-"))
            continue;
        if (g.heading && next < p.Inputs.size())
            p.Inputs[next++].Name = text(g.heading);
        for (const Row &r : g.rows) {
            if (next >= p.Inputs.size())
                break;
            TInPutNameValue &row = p.Inputs[next++];
            row.Name = text(r.name);
            // Value and unit share one cell with nothing put between them: " 12 " with the unit
            // "mm" becomes "12mm".
            row.Value = trimmed(r.field) + (r.unit ? text(r.unit) : QString());
        }
    }

    p.Properties.resize(page.positioning ? 4 : 6);
    for (int i = 0; i < p.Properties.size(); ++i) {
        const PanelRowNames &r = propertyRowNames[i];
        p.Properties[i].Name = text(r.name);
        p.Properties[i].Value = trimmed(r.field);
        p.Properties[i].Unit = text(r.unit);
    }
    // Row 5 exists only in the six-row form; without this check the index would run past the four
    // rows of positioning.
    if (!page.positioning)
        p.Properties[5].SubName = text("LblOABegin2");

    p.CycleTimes.resize(5);
    // Five places in either mode. Positioning skips time row 3 and moves row 4 into the fourth
    // place, leaving the fifth empty; otherwise rows 0 to 4 print in order.
    const PanelRowNames *times[5] = {&timeRowNames[0], &timeRowNames[1], &timeRowNames[2],
                                     page.positioning ? &timeRowNames[4] : &timeRowNames[3],
                                     page.positioning ? nullptr : &timeRowNames[4]};
    for (int i = 0; i < 5; ++i) {
        if (!times[i])
            continue;
        p.CycleTimes[i].Name = text(times[i]->name);
        p.CycleTimes[i].Value = trimmed(times[i]->field);
        p.CycleTimes[i].Unit = text(times[i]->unit);
    }

    for (const SpecRowNames &r : specRowNames)
        p.Specs.append({text(r.name), r.subName ? text(r.subName) : QString(),
                        trimmed(r.field) + text(r.unit), QString()});

    p.LoadColumns = {text("LblContent"), text("LblValue"), text("LblMax"), text("LblRate"),
                     text("LblUnit")};
    for (int i = 0; i < printedLoadRows; ++i) {
        const LoadRowNames &r = loadRowNames[i];
        TResultValue row;
        row.Name = text(r.name);
        // The first two load rows show their unit in any case; from the third on, a disabled unit
        // label prints as "-".
        const bool unitShown = i < 2 || page.enabled(s(r.unit));
        row.Unit = unitShown ? text(r.unit) : QStringLiteral("-");
        row.Value = text(r.value);
        row.MaxValue = text(r.max);
        row.Rate = text(r.rate);
        // A hidden mark may still hold a caption, so its text counts only while it is visible;
        // otherwise Judge stays empty.
        if (page.visible(s(r.mark)))
            row.Judge = text(r.mark);
        p.LoadRows.append(row);
    }
    p.ChartFile = page.chartFile;
    p.ChartDrawing = page.chartDrawing;
    return p;
}

} // namespace gripper
