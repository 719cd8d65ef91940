#pragma once

#include "CommonRecords.h"
#include "skin/TFrmShell.h"

#include <QPointer>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QAction;
class ReportForm;

// The print dialog of every tool: title, user, date and remarks, and five actions. Each of
// preview, print, printer set-up and HTML export reads ToolType when pressed and drives the
// report of that tool (ReportForTool); the report fills itself through
// ReportForm::FillForPrint, reading the controls below as typed or PrintPara after ReadInputs.
class TFrmPrint : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmPrint(QWidget *parent = nullptr);
    ~TFrmPrint() override;

    QString formName() const override { return QStringLiteral("FrmPrint"); }
    void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X,
                              int Y) override;
    void SetCloseHint(const QString &Text) override;
    void HintMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // The header fields of PrintPara from the controls: trimmed texts, the date in the short
    // date format, the remarks trimmed and wrapped, the four label captions.
    void ReadInputs();
    // Lines of at most 50 units (a double-width character counts 2); see report::wrapByUnits.
    // Line breaks may come as "\n" from the memo: they are counted as CR LF.
    static QString WrapRemarks(const QString &text);

    void ExportActuatorHtml();
    void ExportRotaryHtml();
    void ExportGripperHtml();

    // The report of a tool type: 0/3 actuator, 1/4 rotary, 2/5 gripper; null for any other.
    static ReportForm *ReportForTool(int toolType);
    // The date of DTDate in the short date format.
    QString DateText() const;

    // The four dispatched actions, as the buttons run them.
    void tbnSaveClick();
    void btnprintClick();
    void btnprintSetClick();
    void btnexprotClick();

    TPrintPara PrintPara;

    QLabel *lblCaption = nullptr;
    QLineEdit *EdtCaption = nullptr;
    QLabel *lbluse = nullptr;
    QLineEdit *EdtUser = nullptr;
    QLabel *lbldate = nullptr;
    QDateEdit *DTDate = nullptr;
    QLabel *lblbeizhu = nullptr;
    QPlainTextEdit *MemBeizhu = nullptr;
    QFrame *Bevel1 = nullptr;
    QPushButton *btnexprot = nullptr;
    QPushButton *tbnSave = nullptr;
    QPushButton *btnprintSet = nullptr;
    QPushButton *btnprint = nullptr;
    QPushButton *btnclose = nullptr;
    QLabel *LabHint = nullptr;
    QLabel *sbClose = nullptr;
    QAction *HelpAct = nullptr;

    static constexpr int kRemarksMaxLength = 300;
    static constexpr int kRemarksLineUnits = 50;

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the clean-up of the close.
    void done(int result) override;

private:
    enum class Action { Preview, Print, Setup };
    void buildClient();
    void FormShow();
    void FormCloseQuery();
    void runAction(Action action);
    void exportHtml(ReportForm *report);
    void limitRemarks();

};

// The dialog while it exists; the actuator tool deletes it after each print, the other tools
// keep it, so it is a guarded pointer.
extern QPointer<TFrmPrint> FrmPrint;
