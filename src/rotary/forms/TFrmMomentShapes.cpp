/*
 * Runs the calculator's shape pages. The index of CbXingZhuang, 0 to 8, picks the stacked page
 * directly, while inputs and radio buttons are keyed by page number, which is that index plus one.
 * Choosing a shape passes through CbXingZhuangChange, which turns the page, frames the picture and
 * resets the inputs. BtnCaclClick then checks the open inputs, fills ShapeInput and shows
 * ShapeResult; registering is locked by the first path and unlocked at the end of the second.
 */
#include "TFrmMoment.h"

#include "widgets/PictureButton.h"
#include "MomentFormCommon.h"

#include "FloatCompare.h"
#include "NumberFormat.h"
#include "TUnitManage.h"
#include "units/TSpeedButtonEx.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

// The shape pages of the calculator: choosing a shape, which of its inputs are open, and the
// calculation of the shape shown.

using momentform::pageInputs;

void TFrmMoment::MarkShapePicture()
{
    // The frame is built anew because the next picture may have another parent; deleting null does
    // nothing, so the first call works too.
    delete m_frame.data();
    // A combo without a choice reports -1, which the clamp turns into picture 0.
    QWidget *picture = Img[qBound(0, CbXingZhuang->currentIndex(), 8)];
    auto *frame = new QFrame(picture->parentWidget());
    frame->setObjectName(QStringLiteral("ShapeFrame"));
    frame->setStyleSheet(QStringLiteral("border: 4px solid #FF0000; background: transparent;"));
    // The frame lies over the picture and would otherwise take its clicks.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(picture->geometry().adjusted(-1, -1, 1, 1));
    frame->setVisible(PlImg->isEnabled());
    frame->raise();
    m_frame = frame;
}

void TFrmMoment::CbXingZhuangChange()
{
    NbMain->setCurrentIndex(CbXingZhuang->currentIndex());
    MarkShapePicture();
    UpdateInputStates();
}

void TFrmMoment::Img1Click(int shape)
{
    {
        // With the combo silent, the call below is what runs the change, also when the clicked
        // shape is already current.
        const QSignalBlocker block(CbXingZhuang);
        CbXingZhuang->setCurrentIndex(shape);
    }
    CbXingZhuangChange();
}

void TFrmMoment::UpdateInputStates()
{
    Edt_m->clear();
    Edt_I->clear();
    // A registered row must come from a calculation of what the form shows.
    Btndenglu->setEnabled(false);
    const auto enable = [this](int page, const char *x, bool on) {
        const Input in = input(page, QLatin1String(x));
        if (in.combo)
            in.combo->setEnabled(on);
        if (in.button)
            in.button->setEnabled(on);
    };
    // Pages 2 to 8 take a typed mass or work it out from a density. With m1 unchecked and material
    // 3 chosen, m1 and p are both closed and p shows the density of material 3.
    for (int page = 2; page <= 8; ++page) {
        const bool typed = Rb_m1[page]->isChecked();
        enable(page, "m1", typed);
        Cb_Cz[page - 1]->setEnabled(!typed);
        const int material = Cb_Cz[page - 1]->currentIndex();
        // Index 0, or -1 for no choice, names no material, so the density has to be typed.
        enable(page, "p", !typed && material <= 0);
        if (!typed && material > 0) {
            const Input p = input(page, QStringLiteral("p"));
            m_units.ShowValue(p.button, GetMaterialDensity(material));
        }
    }
    enable(2, "d1", Rb_Cz[2]->isChecked());
    enable(3, "b", Rb_Cz[3]->isChecked());
    enable(3, "h", Rb_Cz[3]->isChecked());
    for (int page : {4, 5, 7})
        enable(page, "h", Rb_Cz[page]->isChecked());
    enable(9, "m2", Rb_9_m2->isChecked());
    enable(9, "d2", Rb_9_m2->isChecked());
    enable(9, "Ib", Rb_9_Ib->isChecked());
    enable(9, "I", false);
}

// Accepts 0.001 to 10000, both ends included. After a refusal *value may already hold the number
// out of range, so callers must go by the return value.
bool TFrmMoment::readGearRatio(double *value)
{
    QComboBox *ratio = input(9, QStringLiteral("AB")).combo;
    if (!core::NumberFormat::strToFloat(ratio->currentText(), value)) {
        TUnitManage::ShowConvertError(ratio->currentText(), m_units.texts());
        UnitBinding::ReturnFocus(ratio);
        return false;
    }
    if (*value < 0.001 || *value > 10000) {
        TUnitManage::ShowRangeMessage(input(9, QStringLiteral("AB")).label->text(), QString(),
                                      QStringLiteral("10000"), QStringLiteral("0.001"), 4,
                                      m_units.texts());
        UnitBinding::ReturnFocus(ratio);
        return false;
    }
    return true;
}

// The calculation trusts no earlier exit check: a value typed and never left is checked here.
bool TFrmMoment::checkPageInputs(int page)
{
    // The lists count from 0, so page 9 reads entry 8. isEnabledTo looks no higher than Plinput,
    // so disabling that whole panel does not make its inputs skip the check.
    for (const QString &x : pageInputs().value(page - 1)) {
        const Input in = input(page, x);
        if (in.button && in.combo->isEnabledTo(Plinput)
            && !m_units.CheckInput(in.label->text(), in.combo, components()))
            return false;
    }
    return true;
}

// ShapeInput is filled before the gear ratio and the calculation can refuse, so after false it may
// hold values of the failed attempt.
bool TFrmMoment::BtnCaclClick()
{
    const int shape = CbXingZhuang->currentIndex();
    const int page = shape + 1;
    if (!checkPageInputs(page))
        return false;
    ShapeInput.Shape = shape;
    ShapeInput.ShapeName = CbXingZhuang->currentText();
    ShapeInput.Sign = Rb_Jia->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
    // Reads the number held by the unit button, not the combo's text; an input without a button
    // gives no value.
    const auto base = [this, page](const char *x) {
        const Input in = input(page, QLatin1String(x));
        return in.button ? std::optional<double>(in.button->CurNum) : std::nullopt;
    };
    // Shape 7 refuses a d1 below d2, but a difference that sameValue counts as equal passes.
    if (shape == 7 && *base("d1") < *base("d2") && !core::sameValue(*base("d1"), *base("d2"))) {
        momentform::warn(QStringLiteral("Rotary_MSG13"));
        return false;
    }
    // A field the page has no input for keeps what it held before.
    const auto take = [&](const char *x, double &field) {
        if (const std::optional<double> v = base(x))
            field = *v;
    };
    take("I", ShapeInput.Distance);
    take("d1", ShapeInput.D1);
    take("d2", ShapeInput.D2);
    take("a", ShapeInput.LengthA);
    take("b", ShapeInput.LengthB);
    take("h", ShapeInput.Thickness);
    take("m1", ShapeInput.M1);
    take("m2", ShapeInput.M2);
    take("Ib", ShapeInput.GearInertia);
    if (page >= 2 && page <= 8) {
        ShapeInput.MassGiven = Rb_m1[page]->isChecked();
        const int material = Cb_Cz[page - 1]->currentIndex();
        // A chosen material is looked up again here; otherwise the density comes from the input p.
        ShapeInput.Density = material > 0 ? GetMaterialDensity(material) : *base("p");
    }
    if (page == 9) {
        double value = 0.0;
        if (!readGearRatio(&value))
            return false;
        ShapeInput.GearRatio = value;
        ShapeInput.GearInertiaGiven = Rb_9_Ib->isChecked();
    }
    if (!CalcShapeMoment(ShapeInput, ShapeResult))
        return false;
    m_units.ShowValue(BtnMM_in, ShapeResult.Mass);
    m_units.ShowValue(BtnMU_in, ShapeResult.Inertia);
    Btndenglu->setEnabled(true);
    return true;
}
