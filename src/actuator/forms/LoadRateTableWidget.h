#pragma once

#include "Explanations.h"
#include "LoadRateTable.h"
#include "units/UnitBinding.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class ComponentList;
class QFrame;
class QLabel;
class QLineEdit;
class TSpeedButtonEx;

// The load-rate table of the result page (panResGrid): twelve rows of name, value, allowable
// range, rate and OK/NG mark, the notice under them and the overall verdict. It shows a table
// the logic built (buildLoadRateTable) and explains an NG row when its mark is clicked.
class LoadRateTableWidget : public QWidget
{
    Q_OBJECT

public:
    // The controls of one row n (1..12). Max and Min hold the range ends in their own units
    // (hidden); Min exists for rows 3, 6, 9 and 10 only.
    struct Row
    {
        QFrame *PnlRow = nullptr;
        QLabel *LblName = nullptr;
        QLineEdit *RetValue = nullptr;
        QLineEdit *RetMax = nullptr;
        QLineEdit *RetRate = nullptr;
        TSpeedButtonEx *SBUnit = nullptr;
        TSpeedButtonEx *SBShuoming = nullptr; // mark button n - 1
        QLineEdit *RetMaxMax = nullptr;
        TSpeedButtonEx *SBUnitMax = nullptr;
        QLineEdit *RetMaxMin = nullptr;
        TSpeedButtonEx *SBUnitMin = nullptr;
    };

    explicit LoadRateTableWidget(QWidget *parent = nullptr);
    ~LoadRateTableWidget() override;

    // Registers the table's components in their fixed order: the title, the heading, then per
    // row its panel, name, value, range, rate, unit and mark, and the hidden range ends, then
    // the notice and the two verdict panels.
    void registerComponents(ComponentList &list);
    // Binds the row's unit buttons to their result parameters (series 1) and keeps the binding
    // for the unit clicks. The buttons must already be registered in list.
    void bindUnits(const UnitBinding &binding, const ComponentList &list);

    // Builds the table from the conditions and the model's allowable values and shows it: the
    // rows of the type and use in their order, values and ranges in the units of the row's
    // buttons, rates and marks. joiner is the text between the two ends of a range. The
    // verdict under the table is left as it is: ShowOverallMark sets it from the new marks.
    const actuator::LoadRateTable &ShowLoadRates(const actuator::LoadRateInput &input,
                                                 const QString &joiner);
    // Empties values, ranges and rates; every mark an "OK", disabled and black; hides the
    // overall verdict.
    void ClearResult();
    // The notice of the checked model under the rows; without a text its panel is hidden,
    // so the rows placed after it close up.
    void showNotice(const QString &text);
    // The mark buttons are shown in calculation mode only.
    void setMarksVisible(bool visible);
    // True when a shown mark button is enabled, i.e. its row is NG; every one of the twelve
    // rows counts.
    bool AnyRowNG() const;
    // Calculation mode shows the verdict under the table; other modes hide it.
    void ShowOverallMark(bool calculationMode);

    // What the explanations of the marks are chosen by (the checked model and conditions).
    void setExplanationInput(const actuator::ExplanationInput &input);
    // Shows the explanation of mark button k (0..11) titled with the caption of its row.
    void SBShuomingClick(int k);
    // Switches row n to the next unit, its range ends with it, and rebuilds the range text.
    void SBUnitClick(int n);

    const Row &row(int n) const { return m_rows.at(n); }
    const actuator::LoadRateTable &table() const { return m_table; }

    QLabel *LblRateResult = nullptr;
    QWidget *panResGrid = nullptr;
    QFrame *Panel119 = nullptr;
    QLabel *LblName = nullptr;
    QLabel *LblValue = nullptr;
    QLabel *LblMax = nullptr;
    QLabel *LblRate = nullptr;
    QLabel *LblUnit = nullptr;
    QFrame *PlNotice = nullptr;
    QLabel *LblNotice = nullptr;
    QFrame *PnlNG = nullptr;
    QLabel *LblNG = nullptr;
    QFrame *PnlOk = nullptr;
    QLabel *LblOK = nullptr;

Q_SIGNALS:
    // A mark button showed the explanation key of its row.
    void explanationShown(int button, const QString &key);

private:
    void buildHeading();
    void buildRow(int n);
    void buildFooter();
    void placeRows(const actuator::LoadRateLayout &layout);
    void showRow(int n, const actuator::LoadRateRow &r);
    void markRow(int n, bool ng);
    QString shown(int n, actuator::LoadRateField field, double value);

    std::array<Row, actuator::kLoadRateRows + 1> m_rows{}; // index 1..12
    // The mark each row was given last (only this table marks its rows): a row marked so
    // already is not marked again.
    std::array<std::optional<bool>, actuator::kLoadRateRows + 1> m_markedNg{};
    actuator::LoadRateTable m_table;
    // The placement the layout holds, so that a check of the same rows lays nothing out again.
    std::optional<actuator::LoadRateLayout> m_placed;
    actuator::ExplanationInput m_explanation;
    std::optional<UnitBinding> m_binding;
    const ComponentList *m_list = nullptr;
    QString m_joiner = QStringLiteral(" ~ ");
};

// Rows whose lower range end is held in a field of its own (the others start at 0).
bool hasLowerEndField(int row);
