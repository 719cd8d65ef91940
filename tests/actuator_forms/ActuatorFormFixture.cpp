/*
 * Opens the actuator form with the tool globals set, drives it through both type pages, and reads
 * a type's strokes and voltages through DM, independently of the form. The walk needs an open
 * form; the catalogue queries need only a connected DM.
 */
#include "ActuatorFormFixture.h"

#include "HistoryReader.h"
#include "TFrmActuator.h"

#include "Globals.h"
#include "TDM.h"

#include "ActuatorTypeTable.h"

std::unique_ptr<TFrmActuator> ActuatorFormFixture::openForm(quint8 toolType,
                                                          const QByteArray &plainHistory)
{
    // ToolType is set before the form is constructed and shown. The caller owns the form;
    // FrmActuator takes no ownership.
    ToolType = toolType;
    auto form = std::make_unique<TFrmActuator>();
    FrmActuator = form.get();
    form->resize(1012, 800);
    if (!plainHistory.isEmpty())
        form->setOpenedHistory(std::make_shared<const core::history::HistoryReader>(
            core::history::HistoryReader::fromText(plainHistory)));
    form->show();
    return form;
}

void ActuatorFormFixture::walkToType(TFrmActuator &form, int typeId)
{
    const actuator::TypePicture *type = actuator::typePictureOf(typeId);
    // An unknown type presses nothing and reports nothing, leaving the form on its current page.
    if (!type)
        return;
    form.ImageType1Click(type->group);
    form.BtnSelType1_NextClick();
    form.ImageType1_1Click(type->group, type->tag);
    form.BtnSelType2_NextClick();
}

QStringList ActuatorFormFixture::catalogueStrokes(int typeId)
{
    ResultSet rows;
    DM->GetData(QStringLiteral("SELECT DISTINCT Stroke FROM Actuator WHERE TypeID=? ORDER BY Stroke"),
                {typeId}, rows);
    QStringList strokes;
    for (rows.First(); !rows.Eof(); rows.Next())
        strokes << rows.AsString(QStringLiteral("Stroke"));
    return strokes;
}

QStringList ActuatorFormFixture::catalogueVoltages(int typeId)
{
    ResultSet rows;
    DM->GetData(QStringLiteral("SELECT Power_supply_voltage FROM Actuator WHERE TypeID=?"), {typeId},
                rows);
    QStringList voltages;
    for (const QVariantList &row : rows.rows()) {
        // "DC24V;DC48V" gives two entries; a null or empty cell gives one empty string, because
        // split keeps empty parts.
        for (const QString &part : row.value(0).toString().split(QLatin1Char(';'))) {
            if (!voltages.contains(part))
                voltages << part;
        }
    }
    // Sorts as text, so "DC100V" comes before "DC24V".
    voltages.sort();
    return voltages;
}
