/*
 * Puts stored values back into a form's controls, looking each up by component name plus suffix in
 * the section named after the form. The three entry points that return a bool get a HistoryReader
 * from a file, from bytes in memory or from the form itself, and ask restorable() before the first
 * control is touched. They run inside guarded(), which turns an exception into a logged false.
 * ui::restoreFormHistory() makes neither check, so a direct caller has to do so; it passes each
 * component through four functions that pick their work by class.
 */
#include "history/FormHistoryReader.h"

#include "ComponentList.h"
#include "HistoryReader.h"
#include "IniFile.h"
#include "skin/TSkinButton.h"
#include "skin/TrichEditNew.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <charconv>
#include <exception>

using core::history::HistoryReader;

namespace {

// Binds the reader, the section and one component's name, so that the restore functions name only
// a suffix: "Edit1" with ".Text" reads "Edit1.Text". The members are references, so a Keys must
// not outlive the loop pass that made it.
struct Keys
{
    const HistoryReader &reader;
    const QString &section;
    const QString &name;

    QString key(QStringView suffix) const { return QString(name).append(suffix); }
    QString text(QStringView suffix, const QString &fallback) const
    {
        return reader.readString(section, key(suffix), fallback);
    }
    int integer(QStringView suffix, int fallback) const
    {
        return reader.readInteger(section, key(suffix), fallback);
    }
    bool boolean(QStringView suffix, bool fallback) const
    {
        return reader.readBool(section, key(suffix), fallback);
    }
    double number(QStringView suffix, double fallback) const
    {
        return reader.readFloat(section, key(suffix), fallback);
    }
};

// Checked exactly as stored, also when that leaves no button of an exclusive group checked.
void setCheckedExactly(QAbstractButton *button, bool checked)
{
    // Nothing to do, and no toggled signal.
    if (button->isChecked() == checked)
        return;
    QButtonGroup *group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    // Qt refuses to uncheck the checked button of an exclusive group, so both kinds of exclusivity
    // are lifted for that step. With A checked and the file holding A False and B True, A is
    // unchecked at its turn and no button is checked until B's turn comes. Checking needs no such
    // step: Qt then unchecks the others itself.
    if (!checked) {
        if (groupExclusive)
            group->setExclusive(false);
        button->setAutoExclusive(false);
    }
    button->setChecked(checked);
    // Both switches go back to what they were; a group that was not exclusive stays so.
    if (groupExclusive)
        group->setExclusive(true);
    button->setAutoExclusive(autoExclusive);
}

void restoreTexts(QObject *component, const Keys &keys)
{
    // The tag is a property looked up by name: only a label's is read.
    auto *label = qobject_cast<QLabel *>(component);
    // A PictureBox passes the QLabel cast as well, but has no caption to restore.
    if (label && !qobject_cast<PictureBox *>(component)) {
        const int tag = tagOf(component);
        // A label tagged 1 to 7999 takes the stored caption; one tagged 0, or 8000 and above,
        // keeps its text.
        if (tag >= 1 && tag <= 7999)
            label->setText(keys.text(u".Caption", QStringLiteral("0")));
    }
    if (auto *rich = qobject_cast<QTextEdit *>(component)) {
        const QSignalBlocker blocker(rich);
        rich->setPlainText(keys.text(u".Text", QStringLiteral("0")));
    }
    if (auto *edit = qobject_cast<QLineEdit *>(component)) {
        const QSignalBlocker blocker(edit);
        edit->setText(keys.text(u".Text", QStringLiteral("0")));
    }
}

void restoreChoices(QObject *component, const Keys &keys)
{
    // A radio button tagged 10000 is left as it is, although the writer stores its state.
    const bool radio = qobject_cast<QRadioButton *>(component) && tagOf(component) != 10000;
    if (radio || qobject_cast<QCheckBox *>(component)) {
        const QString value = keys.text(u".Checked", QStringLiteral("False"));
        // The comparison is exact, so any text other than "True", such as "true" or "1", means
        // unchecked.
        setCheckedExactly(static_cast<QAbstractButton *>(component),
                          value == QLatin1String("True"));
    }
    auto *combo = qobject_cast<QComboBox *>(component);
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    // The writer stores no ItemIndex for an editable combo box, so the text is all there is to
    // read.
    if (combo->isEditable()) {
        combo->setEditText(keys.text(u".Text", QStringLiteral("0")));
        return;
    }
    // The index is set first and the text has the last word. With ItemIndex 1 and Text "b" stored
    // and a list that now runs b, a, the index selects a and the text then moves the selection to
    // b. An index of -1 is valid and clears the selection; one past the end is skipped.
    const int index = keys.integer(u".ItemIndex", 0);
    if (index >= -1 && index < combo->count())
        combo->setCurrentIndex(index);
    // A text that is no item of the list leaves the selection as it is.
    combo->setCurrentText(keys.text(u".Text", QStringLiteral("0")));
}

// A count no grid can have takes the default, 1 (a file asking for a larger grid than one
// holds is refused as a whole before this).
int gridCount(int stored, int most)
{
    // Zero is a valid count and is kept, while -3 or most + 1 gives 1.
    return stored >= 0 && stored <= most ? stored : 1;
}

void restoreGrid(StringGrid *grid, const Keys &keys)
{
    if (!grid->restoredFromHistory())
        return;
    const QSignalBlocker blocker(grid);
    const int rows = gridCount(keys.integer(u".RowCount", 1), core::history::kMaxGridRows);
    const int columns =
        gridCount(keys.integer(u".ColCount", 1), core::history::kMaxGridColumns);
    // The grid gets its size before the loop below fills cells up to columns - 1 and rows - 1.
    grid->resizeForCells(columns, rows);
    // The title row keeps the texts of the current language.
    const int firstRow = grid->fixedRows() >= 1 ? 1 : 0;
    // "<name>.cells[c,r]" built in one buffer, in the lower case the reader looks keys up in,
    // and the section found once: a grid may have a hundred thousand cells.
    const HistoryReader::Section cells = keys.reader.section(keys.section);
    // For a grid named Grid1 the prefix is "grid1.cells[", 12 characters long. Each pass cuts the
    // key back to it and appends the numbers, so column 2, row 15 gives "grid1.cells[2,15]".
    QString key = keys.key(u".Cells[").trimmed().toLower();
    const qsizetype prefixLength = key.size();
    const auto appendNumber = [&key](int number) {
        // Twelve characters hold any 32-bit int with its sign. std::to_chars writes no terminating
        // zero, so the end pointer sets the length.
        char digits[12];
        const char *end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        key.append(QLatin1String(digits, end));
    };
    const QString fallback = QStringLiteral("0");
    for (int c = 0; c < columns; ++c) {
        for (int r = firstRow; r < rows; ++r) {
            key.truncate(prefixLength);
            appendNumber(c);
            key.append(QLatin1Char(','));
            appendNumber(r);
            key.append(QLatin1Char(']'));
            grid->setCell(c, r, cells.readString(key, fallback).trimmed());
        }
    }
}

void restorePage(QWidget *pages, int count, const Keys &keys)
{
    int index = 0;
    if (!core::IniFile::parseInteger(keys.text(u".ActivePageIndex", QStringLiteral("0")),
                                     &index)) {
        // Set again so that a failed parse ends on page 0, whatever it left in index.
        index = 0;
    }
    // The writer stores -1 for a control without pages, and that is passed over here. With a count
    // of 0 every index is refused.
    if (index < 0 || index >= count)
        return;
    if (auto *tabs = qobject_cast<QTabWidget *>(pages))
        tabs->setCurrentIndex(index);
    else if (auto *book = qobject_cast<QStackedWidget *>(pages))
        book->setCurrentIndex(index);
}

void restoreContainers(QObject *component, const Keys &keys)
{
    if (auto *grid = qobject_cast<StringGrid *>(component))
        restoreGrid(grid, keys);
    if (auto *tabs = qobject_cast<QTabWidget *>(component))
        restorePage(tabs, tabs->count(), keys);
    if (auto *book = qobject_cast<QStackedWidget *>(component))
        restorePage(book, book->count(), keys);
}

void restoreButtons(QObject *component, const Keys &keys)
{
    if (auto *unit = qobject_cast<TSpeedButtonEx *>(component)) {
        // A missing caption gives an empty text here, not the "0" of the other controls.
        unit->setText(keys.text(u".Caption", QString()).trimmed());
        unit->setEnabled(keys.boolean(u".Enabled", true));
        unit->CurNum = keys.number(u".CurNum", 0.0);
        unit->ItemIndex = keys.integer(u".ItemIndex", 0);
    }
    if (auto *skin = qobject_cast<TSkinButton *>(component))
        skin->setEnabled(keys.boolean(u".Enabled", true));
}

} // namespace

void ui::restoreFormHistory(ComponentOwner &Form, const HistoryReader &Reader)
{
    const QString section = Form.formName();
    const QList<QObject *> components = Form.components().all();
    // Toggled handlers run in the middle of this loop, when later components still hold their old
    // values. What a handler writes into a later component is overwritten at that one's turn if
    // the restore covers it; what it writes into an earlier one stays.
    for (QObject *component : components) {
        const QString name = component->objectName();
        const Keys keys{Reader, section, name};
        restoreTexts(component, keys);
        restoreChoices(component, keys);
        restoreContainers(component, keys);
        restoreButtons(component, keys);
    }
}

namespace {

// Restores from the text, read once: the check and the restore use one parse of it.
bool restoreFromText(ComponentOwner &Form, const QByteArray &PlainText)
{
    const HistoryReader reader = HistoryReader::fromText(PlainText);
    if (!reader.restorable())
        return false;
    ui::restoreFormHistory(Form, reader);
    return true;
}

// Source serves the log messages only. The second catch is for thrown values that do not derive
// from std::exception.
template<typename Restore>
bool guarded(ComponentOwner &Form, const QString &Source, Restore restore)
{
    try {
        return restore();
    } catch (const std::exception &error) {
        qWarning("restoring %s from %s failed: %s", qPrintable(Form.formName()),
                 qPrintable(Source), error.what());
    } catch (...) {
        qWarning("restoring %s from %s failed", qPrintable(Form.formName()),
                 qPrintable(Source));
    }
    return false;
}

} // namespace

bool ui::restoreFormFromHistoryFile(ComponentOwner &Form, const QString &FileName)
{
    return guarded(Form, FileName, [&] {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) {
            // A file that does not exist is an ordinary case and gives false without a warning;
            // one that exists but will not open is logged.
            if (file.exists())
                qWarning("history file %s cannot be read", qPrintable(FileName));
            return false;
        }
        const QByteArray text = file.readAll();
        // readAll() returns what it got even after a read error, so without this test a text cut
        // short would go on to the parser.
        if (file.error() != QFileDevice::NoError) {
            qWarning("history file %s cannot be read: %s", qPrintable(FileName),
                     qPrintable(file.errorString()));
            return false;
        }
        return restoreFromText(Form, text);
    });
}

bool ui::restoreFormFromHistoryText(ComponentOwner &Form, const QByteArray &PlainText)
{
    return guarded(Form, QStringLiteral("a text in memory"),
                   [&] { return restoreFromText(Form, PlainText); });
}

bool RestoreFormFromHistory(ComponentOwner &Form)
{
    // The form already holds the parsed file, so nothing is read again; null means that it opens
    // on none.
    const HistoryReader *text = Form.openedHistory();
    if (!text)
        return false;
    return guarded(Form, QStringLiteral("the opened file"), [&] {
        if (!text->restorable())
            return false;
        ui::restoreFormHistory(Form, *text);
        return true;
    });
}
