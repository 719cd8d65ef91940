#pragma once

#include "ControllerCatalogue.h"
#include "skin/TFrmShell.h"
#include "LazyForm.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class PictureBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class StringGrid;

// The controller chooser: a list of controllers with the picture and explanation of the one
// selected. In selection mode the caller fills SGModel (column 0 part number, 1 name, 2 the
// controller slot k), shows the dialog modally and reads IsOK and the current row; in memo mode
// it only shows the five controllers of the catalogue. Created at start-up and reused, so every
// opener sets the mode, the buttons and the rows again.
class TFrmGurippaChange : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmGurippaChange(QWidget *parent = nullptr);
    ~TFrmGurippaChange() override;

    QString formName() const override { return QStringLiteral("FrmGurippaChange"); }

    // Selection mode for the controller change of a result: the offered controllers, the row
    // whose part number is currentPartNo made current (when there is one); the controller of
    // the current row is shown.
    void fillControllerChoice(const QList<TControllerDataRecord> &records,
                              const QString &currentPartNo);
    // Selection mode over every controller slot of a model (rows: part number, name, slot),
    // with row currentRow made current and shown; a narrower name column.
    void fillSlotChoice(const QList<QStringList> &rows, int currentRow);
    // Memo mode: the rows of the controller memo view (display text, name), no Cancel; the
    // controller of the current row is shown.
    void fillMemoView(const QList<QStringList> &rows);
    // Slot k (column 2) of the current row; 0 when no row is current.
    int chosenSlot() const;

    // Shows the picture and the explanation of the controller of a row (SGModelSelectCell).
    // A controller without a picture file clears both, so nothing of another controller stays.
    void ShowController(int Row);

    // The caption of LblModleChange and the hint of SGModel that an opener set stay when the
    // dialog applies its language texts on showing.
    bool MemoMode = false;
    bool IsOK = false;
    // Where selection mode reads the photo value of slot k ("Controller_<k>_Photo"); unset, it
    // is the current row of the data module's TemQuery for the actuator tool and of the
    // application object's query result for the others.
    std::function<QString(const QString &column)> PhotoSource;

    QLabel *LblModleChange = nullptr;
    StringGrid *SGModel = nullptr;
    QFrame *Panel7 = nullptr;
    PictureBox *Image3 = nullptr;
    QPlainTextEdit *MemContrlText = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QLabel *labHint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildClient();
    void setRows(const QList<QStringList> &rows);
    void showCurrentController();
    QString photoOf(const QString &column) const;
    void BtnOkClick();
    void BtnCancelClick();
};

// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmGurippaChange> FrmGurippaChange;
