#pragma once

#include "InertiaList.h"
#include "InertiaShapes.h"
#include "skin/TFrmShell.h"
#include "units/UnitBinding.h"

#include <QPointer>

#include <array>
#include <map>
#include <optional>

class PictureButton;
class InertiaListModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class TSpeedButtonEx;

// The moment-of-inertia calculator of the rotary tool: a load composed of simple shapes,
// each calculated, registered with its sign into the list and summed. OK hands the totals
// back. The list and the chosen units stay between openings.
class TFrmMoment : public TFrmShell
{
    Q_OBJECT

public:
    struct Input
    {
        QLabel *label = nullptr;
        QComboBox *combo = nullptr;
        TSpeedButtonEx *button = nullptr; // null for the gear ratio
    };

    explicit TFrmMoment(QWidget *parent = nullptr);
    ~TFrmMoment() override;

    QString formName() const override { return QStringLiteral("FrmMoment"); }

    bool IsOK = false;
    bool Editing = false;
    int CheckedCount = 0;

    // Page k (1..9) input of quantity x ("I", "d1", "d2", "a", "b", "h", "m1", "m2", "p",
    // "Ib", "AB"); null members when the page has no such input.
    Input input(int page, const QString &x) const;
    const rotary::InertiaList &list() const { return m_list; }
    InertiaListModel *listModel() const { return m_model; }

    // The list as XML text, and a list read back from it (replacing the list). A text that does
    // not parse keeps the list empty and returns false.
    QString SaveMomentList() const;
    bool LoadMomentList(const QString &xml);
    void clearList();

    // The totals in base units (kg·m2, kg), converted from the result buttons' units; empty
    // when a total is not a number.
    std::optional<double> totalInertiaBase() const;
    std::optional<double> totalMassBase() const;

    void CbXingZhuangChange();
    void Img1Click(int shape);
    void UpdateInputStates();
    bool BtnCaclClick();
    void BtndengluClick();
    void BtnNewClick();
    void BtnEditClick();
    void BtndelClick();
    void BtnCopyClick();
    void ChbSelAllClick();
    void BtnOkClick();
    void BtnCancelClick();
    void UpdateTotals();
    void UpdateButtons();
    void LoadRowInputs();
    void unitButtonClick(TSpeedButtonEx *button);

    std::array<PictureButton *, 9> Img{};
    std::array<QLabel *, 9> LblXingZhuang{};
    QWidget *PlImg = nullptr;
    QComboBox *CbXingZhuang = nullptr;
    QRadioButton *Rb_Jia = nullptr;
    QRadioButton *Rb_Jian = nullptr;
    QWidget *Plinput = nullptr;
    QStackedWidget *NbMain = nullptr;
    std::array<QComboBox *, 9> Cb_Cz{};        // pages 2..8 at index 1..7
    std::array<QRadioButton *, 10> Rb_m1{};    // pages 2..8
    std::array<QRadioButton *, 10> Rb_Cz{};    // pages 2..8
    QRadioButton *Rb_9_m2 = nullptr;
    QRadioButton *Rb_9_Ib = nullptr;
    QLineEdit *Edt_m = nullptr;
    QLineEdit *Edt_I = nullptr;
    TSpeedButtonEx *BtnMM_in = nullptr;
    TSpeedButtonEx *BtnMU_in = nullptr;
    QPushButton *BtnCacl = nullptr;
    QPushButton *Btndenglu = nullptr;
    QPushButton *BtnNew = nullptr;
    QPushButton *BtnEdit = nullptr;
    QPushButton *BtnCopy = nullptr;
    QPushButton *Btndel = nullptr;
    QCheckBox *ChbSelAll = nullptr;
    QTableView *DBGridEh1 = nullptr;
    QLineEdit *EdtHeji_m = nullptr;
    QLineEdit *EdtHeji_I = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    QWidget *buildPage(int page);
    void ApplyTexts();
    void BindUnits();
    void MarkShapePicture();
    void showShapeNamesOfNow();
    void setColumnTitle(int paraId);
    // The unit button of a parameter (the last one, when several show it); null when none.
    TSpeedButtonEx *buttonOfPara(int para) const;
    void updateEntering(bool entering);
    std::optional<double> totalBase(QLineEdit *edit, TSpeedButtonEx *button) const;
    // The gear ratio, 0.001 to 10000; false after the message, the focus back in the field.
    bool readGearRatio(double *value);
    bool checkPageInputs(int page);
    // Converts the list's columns from the buttons' units to the catalogue's, or back.
    void convertListUnits(rotary::InertiaList &list, bool toCatalogue) const;

    UnitBinding m_units;
    rotary::InertiaList m_list;
    InertiaListModel *m_model = nullptr;
    std::map<std::pair<int, QString>, Input> m_inputs;
    QPointer<QFrame> m_frame;
    int m_currentRow = -1;
};

extern QPointer<TFrmMoment> FrmMoment;
