#include "RotaryHistory.h"

#include "RotaryHistoryKeys.h"
#include "TFrmMoment.h"
#include "TFrmRotary.h"

#include "Globals.h"
#include "HistoryReader.h"
#include "history/FormHistoryWriter.h"
#include "history/TSaveHistoryDlg.h"
#include "mainwindow/TFrmMainShell.h"
#include "mainwindow/ToolFormRegistry.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace rotary::forms {

namespace {
const QString kSection = QStringLiteral("FrmRotary");
}

QString historyExtension()
{
    return ToolType == 4 ? QStringLiteral("CER") : QStringLiteral("SER");
}

core::history::HistoryKeys toolKeys(TFrmRotary &form)
{
    RotaryHistoryState state;
    state.SGModelRow = form.SGModelRow;
    state.ResultModelNo = form.ResultModelNo;
    state.SelType = form.SelType;
    state.CbpinfanIndex = form.Cbpinfan->currentIndex();
    state.momentListXml = FrmMoment ? FrmMoment->SaveMomentList() : QString();
    return rotaryHistoryKeys(state);
}

void BtnSaveClick(TFrmRotary &form)
{
    // The keys go into the one write of the controls: a declined overwrite leaves the file
    // untouched, and the list is never appended to a file of another save.
    SaveHistoryDlg = std::make_unique<TSaveHistoryDlg>(historyExtension(),
                                                       QList<ComponentOwner *>{&form},
                                                       toolKeys(form));
}

void replay(TFrmRotary &form)
{
    if (!form.openedHistory())
        return;
    const core::history::HistoryReader &reader = *form.openedHistory();
    form.ImageType1Click(reader.readInteger(kSection, QStringLiteral("SelType"), 1) == 2 ? 2 : 1);
    form.ApplySwingAngleRange();
    // The restore showed the lists anew; the motion type's Next had taken the full turn out.
    form.ApplySwingAngleList();
    const int index = reader.readInteger(kSection, QStringLiteral("CbpinfanIndex"), 1);
    form.CbLeixingChange();
    {
        const QSignalBlocker block(form.Cbpinfan);
        form.Cbpinfan->setCurrentIndex(clampIndex(index, form.Cbpinfan->count()));
    }
    form.UpdateLoadPanels();
    form.setPage(TFrmRotary::PgCondition);
    const bool found = form.BtnNextClick();

    // The calculator too starts as a new one: no input, unit or row of an earlier list stays.
    // A file without a list leaves none, as a selection that never opened the calculator.
    delete FrmMoment.data();
    FrmMoment = nullptr;
    const QString list = decodeListValue(
        reader.readString(kSection, QStringLiteral("ADOQUERY1"), QString()));
    if (!list.trimmed().isEmpty()) {
        FrmMoment = new TFrmMoment(nullptr);
        if (!FrmMoment->LoadMomentList(list))
            qWarning("rotary history: the inertia list does not parse and stays empty");
        form.lockInertiaFromList(*FrmMoment);
    }
    if (found)
        form.ApplyModelSet(reader.readInteger(kSection, QStringLiteral("SGModelRow"), 0));
}

void registerRotaryTool()
{
    ui::registerToolForm<TFrmRotary>(ui::ToolKind::Rotary, FrmRotary, [](TFrmRotary &form) {
        return ui::formHistoryLayout(form, toolKeys(form));
    });
    TFrmRotary::setHistoryReplay([](TFrmRotary &form) { replay(form); });
    TFrmRotary::setReturnToMainPage([] {
        if (FrmMainShell)
            FrmMainShell->nbMainShell->setCurrentIndex(0);
    });
}

} // namespace rotary::forms
