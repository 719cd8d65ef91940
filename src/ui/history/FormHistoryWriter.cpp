/*
 * Walks a form's components in order and turns each into lines of the form "name.suffix". One walk
 * serves two receivers behind FormLines: WrittenLines puts the values into a history text, and
 * ListedKeys collects the keys and their kinds into a layout. The write functions choose their
 * lines by the component's class and do not know which receiver they feed, so a line added to one
 * of them reaches both the file and the layout.
 */
#include "history/FormHistoryWriter.h"

#include "ComponentList.h"
#include "HistoryLayout.h"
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
using core::history::ValueKind;

namespace {

// Compared as a whole colour, alpha included: a half-transparent red does not match.
const QColor kPureRed(255, 0, 0);

// Where the lines of a form go: into a history text, or into the list of keys a whole file
// holds. Both walk the components the same way, so the list is the writer's own.
class FormLines
{
public:
    virtual ~FormLines() = default;
    // Carries what both receivers need: WrittenLines ignores the kind, ListedKeys the value.
    virtual void value(const QString &key, const QString &value, ValueKind kind) = 0;
    // A line that only some states of a control write.
    virtual void optionalLine(const QString &line) = 0;
    virtual void grid(const QString &name, const StringGrid &grid) = 0;
};

class WrittenLines : public FormLines
{
public:
    explicit WrittenLines(HistoryWriter &writer) : w(writer) {}
    void value(const QString &key, const QString &value, ValueKind) override
    {
        w.addValue(key, value);
    }
    void optionalLine(const QString &line) override { w.addLine(line); }
    void grid(const QString &name, const StringGrid &grid) override
    {
        w.addValue(name + QStringLiteral(".RowCount"), QString::number(grid.rowCount()));
        w.addValue(name + QStringLiteral(".ColCount"), QString::number(grid.columnCount()));
        // Cells go out column by column: 2 columns and 3 rows give [0,0], [0,1], [0,2], [1,0] and
        // so on. Title rows are written too, although a restore keeps the grid's own. The arg()
        // calls act on the literal before the name is joined on, so a percent sign in a name is
        // not taken for a place marker.
        for (int c = 0; c < grid.columnCount(); ++c) {
            for (int r = 0; r < grid.rowCount(); ++r)
                w.addValue(name + QStringLiteral(".Cells[%1,%2]").arg(c).arg(r), grid.cell(c, r));
        }
    }

private:
    HistoryWriter &w;
};

class ListedKeys : public FormLines
{
public:
    explicit ListedKeys(core::history::HistoryLayout &layout) : m_layout(layout) {}
    void value(const QString &key, const QString &, ValueKind kind) override
    {
        m_layout.keys.append({key, kind});
    }
    // A file without such a line is just as whole, so the layout does not list it.
    void optionalLine(const QString &) override {}
    void grid(const QString &name, const StringGrid &) override
    {
        // The counts are listed as ordinary keys, but the cells only through the grid's name: the
        // size of the grid at this moment says nothing about the size stored in a file.
        m_layout.keys.append({name + QStringLiteral(".RowCount"), ValueKind::Integer});
        m_layout.keys.append({name + QStringLiteral(".ColCount"), ValueKind::Integer});
        m_layout.grids.append(name);
    }

private:
    core::history::HistoryLayout &m_layout;
};

// Gives "0" only when the widget itself was disabled. With isEnabled(), a control on a disabled
// page would be stored as off, and the restore would then disable the control itself, so that it
// stayed off when the page came back.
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

void writeTextInputs(QObject *component, const QString &name, FormLines &w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(component))
        w.value(name + QStringLiteral(".Text"), edit->text(), ValueKind::Text);
    if (auto *rich = qobject_cast<QTextEdit *>(component)) {
        w.value(name + QStringLiteral(".Text"), rich->toPlainText(), ValueKind::Text);
        if (rich->palette().color(QPalette::Text) == kPureRed)
            w.optionalLine(name + QStringLiteral(".Font.Color= Red"));
    }
    // A separate test, not an else branch: a rich edit with a Dec value gives its .Text here as
    // well, followed by .Dec.
    if (auto *richNew = qobject_cast<TrichEditNew *>(component)) {
        w.value(name + QStringLiteral(".Text"), richNew->toPlainText(), ValueKind::Text);
        w.value(name + QStringLiteral(".Dec"), number(richNew->Dec), ValueKind::Integer);
    }
}

void writeChoices(QObject *component, const QString &name, FormLines &w)
{
    auto *label = qobject_cast<QLabel *>(component);
    const int tag = tagOf(component);
    // A label tagged 12 is stored; one tagged 0 or 8000 is not. The reader has its own tag test in
    // restoreTexts(), so a change to the range must be made in both places.
    if (label && !qobject_cast<PictureBox *>(component) && tag != 0 && tag < 8000)
        w.value(name + QStringLiteral(".Caption"), label->text(), ValueKind::Text);
    if (qobject_cast<QRadioButton *>(component) || qobject_cast<QCheckBox *>(component)) {
        const bool checked = static_cast<QAbstractButton *>(component)->isChecked();
        w.value(name + QStringLiteral(".Checked"),
                checked ? QStringLiteral("True") : QStringLiteral("False"), ValueKind::Bool);
    }
    if (auto *combo = qobject_cast<QComboBox *>(component)) {
        // The text of an editable combo box need not be an item of its list, so no index is stored
        // and the reader expects none.
        if (!combo->isEditable()) {
            w.value(name + QStringLiteral(".ItemIndex"), number(combo->currentIndex()),
                    ValueKind::Integer);
        }
        w.value(name + QStringLiteral(".Text"), combo->currentText(), ValueKind::Text);
    }
}

void writeButtons(QObject *component, const QString &name, FormLines &w)
{
    if (auto *unit = qobject_cast<TSpeedButtonEx *>(component)) {
        w.value(name + QStringLiteral(".Caption"), unit->text(), ValueKind::Text);
        // The kind is Integer because enabledText() gives "-1" or "0", although the reader fetches
        // the value as a Boolean.
        w.value(name + QStringLiteral(".Enabled"), enabledText(unit), ValueKind::Integer);
        w.value(name + QStringLiteral(".CurNum"), core::NumberFormat::floatToStr(unit->CurNum),
                ValueKind::Float);
        w.value(name + QStringLiteral(".ItemIndex"), number(unit->ItemIndex),
                ValueKind::Integer);
    }
    if (auto *skin = qobject_cast<TSkinButton *>(component))
        w.value(name + QStringLiteral(".Enabled"), enabledText(skin), ValueKind::Integer);
}

void writeContainers(QObject *component, const QString &name, FormLines &w)
{
    if (auto *grid = qobject_cast<StringGrid *>(component))
        w.grid(name, *grid);
    // A control without pages gives -1, which restorePage() passes over.
    if (auto *tabs = qobject_cast<QTabWidget *>(component)) {
        w.value(name + QStringLiteral(".ActivePageIndex"), number(tabs->currentIndex()),
                ValueKind::Integer);
    }
    if (auto *book = qobject_cast<QStackedWidget *>(component)) {
        w.value(name + QStringLiteral(".ActivePageIndex"), number(book->currentIndex()),
                ValueKind::Integer);
    }
}

void writeComponents(ComponentOwner &Form, FormLines &lines)
{
    const QList<QObject *> components = Form.components().all();
    for (QObject *component : components) {
        const QString name = component->objectName();
        // The order of these four calls fixes the order of a component's lines, in the file and in
        // the layout alike. A component can give lines in more than one of them, so all four are
        // called for each.
        writeTextInputs(component, name, lines);
        writeChoices(component, name, lines);
        writeButtons(component, name, lines);
        writeContainers(component, name, lines);
    }
}

} // namespace

void ui::writeFormHistory(ComponentOwner &Form, HistoryWriter &Writer)
{
    // The section has to be opened first, since addValue() is given no section name.
    Writer.addSection(Form.formName());
    WrittenLines lines(Writer);
    writeComponents(Form, lines);
    Writer.addDecimalSeparator();
}

core::history::HistoryLayout ui::formHistoryLayout(ComponentOwner &Form,
                                                   const core::history::HistoryKeys &ToolKeys)
{
    core::history::HistoryLayout layout;
    layout.section = Form.formName();
    ListedKeys lines(layout);
    writeComponents(Form, lines);
    // Stands for the line that addDecimalSeparator() adds in writeFormHistory(). This key lies
    // outside the shared walk, so the two functions have to be kept in step by hand.
    layout.keys.append({QStringLiteral("DecimalSeparator"), ValueKind::Text});
    layout.addToolKeys(ToolKeys);
    return layout;
}
