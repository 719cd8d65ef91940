#pragma once

#include <QList>
#include <QStringList>

class CaptionPanel;
class ComponentList;
class PictureBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class StringGrid;
class TSkinButton;

// Page "SelActuator": the candidates that passed the search, listed by size, lead and motor
// type and filtered by motor type, guide and (types 2 and 24) controller, beside the chosen
// type and mounting and the type's specification text.
namespace actuator::forms {

// Grid columns of the candidate list (data columns beyond the visible ones are hidden).
inline constexpr int candidateVisibleColumns = 3;
inline constexpr int controllerVisibleColumns = 4;

class CandidatePage
{
public:
    CandidatePage(QWidget *page, ComponentList &components);

    // Shows visible columns of the grid and hides the data columns after them.
    void showColumns(int visible, int total);
    // Lists candidate rows (cells per row, data columns included) under the title row; every
    // cell of an earlier list is emptied first, and row 1 becomes the current row.
    void showCandidates(const QList<QStringList> &rows, int visible, int total);
    // Shows the guide or controller choice of the type and puts the grid right below the
    // filters shown.
    void arrangeFilters(bool guide, bool controller);
    // Cell of the grid's current row; empty when there is no data row.
    QString currentCell(int column) const;

    CaptionPanel *PlSelectModelTitle = nullptr;
    QLabel *LabType = nullptr;
    PictureBox *ImageSelType = nullptr;
    QLabel *LblSelMS = nullptr;
    PictureBox *ImgSelMs = nullptr;
    QLabel *LblMotor_type = nullptr;
    QComboBox *CBMotor_type = nullptr;
    QFrame *PlGuide = nullptr;
    QRadioButton *RbGuide0 = nullptr;
    QRadioButton *RbGuide1 = nullptr;
    QFrame *PlController_2_24 = nullptr;
    QGroupBox *GBController_2_24 = nullptr;
    QComboBox *CBController_2_24 = nullptr;
    QToolButton *btnControllerMemo = nullptr;
    StringGrid *SGSeries = nullptr;
    QLabel *LblSpec = nullptr;
    QPlainTextEdit *MoSpec = nullptr;
    TSkinButton *BtnSelActuator_Return = nullptr;
    TSkinButton *BtnSelActuator_Next = nullptr;
    TSkinButton *BtnSelActuator_Cancle = nullptr;

private:
    void buildFilters(QWidget *content, ComponentList &components);
    // Grid and specification box reach down to the content's bottom margin, whatever its
    // height, so the button bar never covers their lower border.
    void fitToContent();

    QWidget *m_content = nullptr;
};

} // namespace actuator::forms
