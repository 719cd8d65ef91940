#include "history/FormHistoryWriter.h"

#include "ComponentList.h"
#include "HistoryWriter.h"
#include "NumberFormat.h"
#include "skin/TSkinButton.h"
#include "skin/TrichEditNew.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

using core::history::HistoryWriter;

namespace {

const QColor kPureRed(255, 0, 0);

QString enabledText(const QWidget *widget)
{
    // The widget's own switch: a control on a disabled page is still "enabled" itself.
    return widget->testAttribute(Qt::WA_ForceDisabled) ? QStringLiteral("0")
                                                       : QStringLiteral("-1");
}

QString number(int value)
{
    return QString::number(value);
}

void writeTextInputs(QObject *component, const QString &name, HistoryWriter &w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(component))
        w.addValue(name + QStringLiteral(".Text"), edit->text());
    if (auto *rich = qobject_cast<QTextEdit *>(component)) {
        w.addValue(name + QStringLiteral(".Text"), rich->toPlainText());
        if (rich->palette().color(QPalette::Text) == kPureRed)
            w.addLine(name + QStringLiteral(".Font.Color= Red"));
    }
    if (auto *richNew = qobject_cast<TrichEditNew *>(component)) {
        w.addValue(name + QStringLiteral(".Text"), richNew->toPlainText());
        w.addValue(name + QStringLiteral(".Dec"), number(richNew->Dec));
    }
}

void writeChoices(QObject *component, const QString &name, HistoryWriter &w)
{
    auto *label = qobject_cast<QLabel *>(component);
    const int tag = tagOf(component);
    if (label && !qobject_cast<PictureBox *>(component) && tag != 0 && tag < 8000)
        w.addValue(name + QStringLiteral(".Caption"), label->text());
    if (qobject_cast<QRadioButton *>(component) || qobject_cast<QCheckBox *>(component)) {
        const bool checked = static_cast<QAbstractButton *>(component)->isChecked();
        w.addValue(name + QStringLiteral(".Checked"),
                   checked ? QStringLiteral("True") : QStringLiteral("False"));
    }
    if (auto *combo = qobject_cast<QComboBox *>(component)) {
        if (!combo->isEditable())
            w.addValue(name + QStringLiteral(".ItemIndex"), number(combo->currentIndex()));
        w.addValue(name + QStringLiteral(".Text"), combo->currentText());
    }
}

void writeButtons(QObject *component, const QString &name, HistoryWriter &w)
{
    if (auto *unit = qobject_cast<TSpeedButtonEx *>(component)) {
        w.addValue(name + QStringLiteral(".Caption"), unit->text());
        w.addValue(name + QStringLiteral(".Enabled"), enabledText(unit));
        w.addValue(name + QStringLiteral(".CurNum"),
                   core::NumberFormat::floatToStr(unit->CurNum));
        w.addValue(name + QStringLiteral(".ItemIndex"), number(unit->ItemIndex));
    }
    if (auto *skin = qobject_cast<TSkinButton *>(component))
        w.addValue(name + QStringLiteral(".Enabled"), enabledText(skin));
}

void writeContainers(QObject *component, const QString &name, HistoryWriter &w)
{
    if (auto *grid = qobject_cast<StringGrid *>(component)) {
        w.addValue(name + QStringLiteral(".RowCount"), number(grid->rowCount()));
        w.addValue(name + QStringLiteral(".ColCount"), number(grid->columnCount()));
        for (int c = 0; c < grid->columnCount(); ++c) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                w.addValue(name + QStringLiteral(".Cells[%1,%2]").arg(c).arg(r),
                           grid->cell(c, r));
            }
        }
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(component))
        w.addValue(name + QStringLiteral(".ActivePageIndex"), number(tabs->currentIndex()));
    if (auto *book = qobject_cast<QStackedWidget *>(component))
        w.addValue(name + QStringLiteral(".ActivePageIndex"), number(book->currentIndex()));
}

} // namespace

void ui::writeFormHistory(ComponentOwner &Form, HistoryWriter &Writer)
{
    Writer.addSection(Form.formName());
    const QList<QObject *> components = Form.components().all();
    for (QObject *component : components) {
        const QString name = component->objectName();
        writeTextInputs(component, name, Writer);
        writeChoices(component, name, Writer);
        writeButtons(component, name, Writer);
        writeContainers(component, name, Writer);
    }
    Writer.addDecimalSeparator();
}
