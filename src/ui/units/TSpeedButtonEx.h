#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QToolButton>

#include <functional>

// The unit button beside a numeric input or result field. It shows the current unit,
// keeps the field's value in the parameter's default unit (CurNum: every computation
// takes the value from here, whatever unit the user sees) and switches to the next unit
// when clicked. The unit operations of UnitBinding bind, fill and read it.
class TSpeedButtonEx : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButtonEx(QWidget *parent = nullptr);
    ~TSpeedButtonEx() override;

    QStringList Items;        // kept for the forms; the unit operations do not use it
    QStringList ItemNums;     // distinct common values of the default unit, as text
    int ItemIndex = 0;        // current unit: pop number in the bound parameter
    double DefNum = 0.0;
    double CurNum = 0.0;      // the field's value in the parameter's default unit
    int DefaultItemIndex = 0; // pop number of the default unit

    // The parameter the button was bound to, as given to the binding; it is looked up
    // again at each use, so rebuilding the parameter list leaves nothing dangling.
    bool IsBound() const { return m_bound; }
    int ParaSeriesID() const { return m_seriesId; }
    int ParaID() const { return m_paraId; }
    // The item whose unit a unit scheme gives this button (input parameter id / 10, or the
    // item id a result field was bound with).
    int SchemeItemID() const { return m_itemId; }
    QWidget *InputControl() const { return m_input.data(); }
    QWidget *ResultControl() const { return m_result.data(); }

private:
    friend class UnitBinding;

    // Values the form lists instead of the parameter's common values (such as the strokes of
    // the catalogue), in the default unit; shown converted to whatever unit is current.
    QList<double> m_listValues;
    bool m_ownList = false;
    // Texts the program put into the field, each with the exact value it stands for: a text
    // the user leaves as it is reads back as that value, not as its rounded digits.
    QHash<QString, double> m_exact;

    bool m_bound = false;
    int m_seriesId = 0;
    int m_paraId = 0;
    int m_itemId = 0;
    QPointer<QWidget> m_input;
    QPointer<QWidget> m_result;
};
