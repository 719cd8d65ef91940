/*
 * Builds a form whose controls are all registered in a ComponentList, for tests that save and
 * restore form states. The constructor creates the controls with their starting values and passes
 * each through add(), which names it, tags it if asked and appends it to the list. fill() then
 * moves the form away from those values, and snapshot() reads them back as a map of strings, so a
 * test can compare the form before and after. Names, tags and registration order are fixed by the
 * constructor.
 */
#pragma once

#include "ComponentList.h"
#include "skin/TSkinButton.h"
#include "skin/TrichEditNew.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace kovatest {

// One control of every class the history knows, registered in a fixed order.
class HistoryForm : public QWidget, public ComponentOwner
{
public:
    HistoryForm()
    {
        // Radio buttons exclude each other among siblings. RdoIn and RdoNo share this parent, so
        // checking one clears the other, while RdoFixed sits on the form itself and is unaffected.
        // The widget is only a parent and is not registered.
        auto *guide = new QWidget(this); // the two exclusive radio buttons
        EdtName = add(new QLineEdit(this), "EdtName");
        RetNote = add(new QTextEdit(this), "RetNote");
        RetValue = add(new TrichEditNew(this), "RetValue");
        LblResult = add(new QLabel(this), "LblResult", 5);
        LblTitle = add(new QLabel(QStringLiteral("Title"), this), "LblTitle");
        LblFixed = add(new QLabel(QStringLiteral("Fixed"), this), "LblFixed", 8000);
        ImgType = add(new PictureBox(this), "ImgType", 3);
        RdoIn = add(new QRadioButton(guide), "RdoIn");
        RdoNo = add(new QRadioButton(guide), "RdoNo");
        RdoFixed = add(new QRadioButton(this), "RdoFixed", 10000);
        ChbDuty = add(new QCheckBox(this), "ChbDuty");
        CBMotor_type = add(new QComboBox(this), "CBMotor_type");
        CBStroke = add(new QComboBox(this), "CBStroke");
        SBStroke = add(new TSpeedButtonEx(this), "SBStroke");
        SkbSave = add(new TSkinButton(this), "SkbSave");
        // Two columns and one row, which holds the headings set below; fill() adds the data rows.
        SGSeries = add(new StringGrid(2, 1, this), "SGSeries");
        PcResult = add(new QTabWidget(this), "PcResult");
        NbPages = add(new QStackedWidget(this), "NbPages");

        RdoIn->setChecked(true);
        // Adding items to an empty combo box selects the first, so the starting state is index 0
        // with "Step".
        CBMotor_type->addItems({QStringLiteral("Step"), QStringLiteral("Servo"),
                                QStringLiteral("AC")});
        CBStroke->setEditable(true);
        CBStroke->addItems({QStringLiteral("50"), QStringLiteral("100")});
        SGSeries->setCell(0, 0, QStringLiteral("Model"));
        SGSeries->setCell(1, 0, QStringLiteral("Lead"));
        // Three tabs here and four pages below, so that fill() can pick the last of each, index 2
        // and index 3. The container takes ownership of each page.
        for (int i = 0; i < 3; ++i)
            PcResult->addTab(new QWidget, QString::number(i));
        for (int i = 0; i < 4; ++i)
            NbPages->addWidget(new QWidget);
    }

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmHistoryTest"); }

    // A state away from every default.
    void fill()
    {
        EdtName->setText(QStringLiteral("  Line A "));
        RetNote->setPlainText(QStringLiteral("first line\nC:\\new \"quoted\""));
        QPalette red = RetNote->palette();
        red.setColor(QPalette::Text, QColor(255, 0, 0));
        RetNote->setPalette(red);
        RetValue->setPlainText(QStringLiteral("3,5"));
        RetValue->Dec = 2;
        LblResult->setText(QStringLiteral("Load rate 12,5 %"));
        // This also unchecks RdoIn, its sibling, so two buttons change here.
        RdoNo->setChecked(true);
        ChbDuty->setChecked(true);
        CBMotor_type->setCurrentIndex(2);
        // 150 is not among the items, so only the text changes and the list index stays where it
        // was. This is why snapshot() records only the text for CBStroke, but both index and text
        // for CBMotor_type.
        CBStroke->setEditText(QStringLiteral("150"));
        SBStroke->setText(QStringLiteral("mm"));
        SBStroke->setEnabled(false);
        SBStroke->CurNum = 12.5;
        SBStroke->ItemIndex = 1;
        SkbSave->setEnabled(false);
        // The grid starts with the heading row alone, so the rows are made before their cells are
        // set. Cell arguments are column first, then row.
        SGSeries->setRowCount(3);
        SGSeries->setCell(0, 1, QStringLiteral("RUX-25"));
        SGSeries->setCell(1, 1, QStringLiteral("6"));
        SGSeries->setCell(0, 2, QStringLiteral("RUX-32"));
        SGSeries->setCell(1, 2, QStringLiteral("12"));
        PcResult->setCurrentIndex(2);
        NbPages->setCurrentIndex(3);
    }

    // Every state the history keeps, by control.
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> s;
        s[QStringLiteral("EdtName")] = EdtName->text();
        s[QStringLiteral("RetNote")] = RetNote->toPlainText();
        s[QStringLiteral("RetValue")] = RetValue->toPlainText();
        s[QStringLiteral("LblResult")] = LblResult->text();
        s[QStringLiteral("LblTitle")] = LblTitle->text();
        s[QStringLiteral("LblFixed")] = LblFixed->text();
        // Checked states are written as 0 or 1: "1 0 0" after construction and "0 1 0" after
        // fill().
        s[QStringLiteral("Radios")] = QStringLiteral("%1 %2 %3").arg(RdoIn->isChecked())
                                          .arg(RdoNo->isChecked()).arg(RdoFixed->isChecked());
        s[QStringLiteral("ChbDuty")] = QString::number(ChbDuty->isChecked());
        s[QStringLiteral("CBMotor_type")] = QStringLiteral("%1 %2")
                                                .arg(CBMotor_type->currentIndex())
                                                .arg(CBMotor_type->currentText());
        s[QStringLiteral("CBStroke")] = CBStroke->currentText();
        s[QStringLiteral("SBStroke")] = QStringLiteral("%1 %2 %3 %4")
                                            .arg(SBStroke->text())
                                            .arg(SBStroke->isEnabled())
                                            .arg(SBStroke->CurNum)
                                            .arg(SBStroke->ItemIndex);
        s[QStringLiteral("SkbSave")] = QString::number(SkbSave->isEnabled());
        QStringList cells;
        for (int r = 0; r < SGSeries->rowCount(); ++r) {
            for (int c = 0; c < SGSeries->columnCount(); ++c)
                cells << SGSeries->cell(c, r);
        }
        // The size comes before the cells, so grids of different shape with the same cells still
        // differ. After fill() this is "2x3 Model|Lead|RUX-25|6|RUX-32|12".
        s[QStringLiteral("SGSeries")] = QStringLiteral("%1x%2 ")
                                            .arg(SGSeries->columnCount())
                                            .arg(SGSeries->rowCount())
                                        + cells.join(QLatin1Char('|'));
        s[QStringLiteral("Pages")] = QStringLiteral("%1 %2").arg(PcResult->currentIndex())
                                         .arg(NbPages->currentIndex());
        return s;
    }

    // Plain pointers set once in the constructor; the widgets belong to their Qt parents and are
    // deleted with the form.
    QLineEdit *EdtName;
    QTextEdit *RetNote;
    TrichEditNew *RetValue;
    QLabel *LblResult;
    QLabel *LblTitle;
    QLabel *LblFixed;
    PictureBox *ImgType;
    QRadioButton *RdoIn;
    QRadioButton *RdoNo;
    QRadioButton *RdoFixed;
    QCheckBox *ChbDuty;
    QComboBox *CBMotor_type;
    QComboBox *CBStroke;
    TSpeedButtonEx *SBStroke;
    TSkinButton *SkbSave;
    StringGrid *SGSeries;
    QTabWidget *PcResult;
    QStackedWidget *NbPages;

private:
    // Returns the widget it was given with its own type, so creation, registration and assignment
    // fit on one line. The name is set before the widget enters the list, and a tag of 0 means
    // that setTag() is not called.
    template<typename T>
    T *add(T *widget, const char *name, int tag = 0)
    {
        widget->setObjectName(QLatin1String(name));
        if (tag != 0)
            setTag(widget, tag);
        m_components.add(widget);
        return widget;
    }

    // Its order is the order of the add() calls in the constructor, so moving one of those lines
    // changes the order of registration.
    ComponentList m_components;
};

} // namespace kovatest
