/*
 * Walks a form's component list and puts the language document's texts on its controls. apply()
 * prepares the look-up and the font name, then applyComponent() sends each widget to the frame
 * path or through two chains of type tests, where the first match wins. Keys are built from object
 * names and read through setFrom(), which leaves a control alone when its key is absent but
 * returns false when the look-up fails. That false goes straight back up and ends the pass.
 */
#include "language/FormTextApplier.h"

#include "ComponentList.h"
#include "TXMLLan.h"
#include "language/DisplayText.h"
#include "widgets/CaptionPanel.h"
#include "widgets/PictureBox.h"
#include "widgets/ReportLabel.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Compared with case, so the capital in Mem1Url matters. Other edits keep their contents.
const QStringList UpdateMemos = {QStringLiteral("mem2Welcome"), QStringLiteral("mem5Install"),
                                 QStringLiteral("mem6Install"), QStringLiteral("mem7Ok"),
                                 QStringLiteral("mem7Cancel"), QStringLiteral("Mem1Url")};

// A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
// grandparent. The index test turns away other widgets that sit two levels below it.
QTabWidget *tabWidgetOf(QWidget *page)
{
    QWidget *stack = page->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

// Asks the class, not the object: a dynamic property named "caption" does not count.
bool hasCaptionProperty(const QObject *o)
{
    return o->metaObject()->indexOfProperty("caption") >= 0;
}

// With several axes on one side the first in the chart's order is taken; null when that side has
// none.
QAbstractAxis *axisAt(QChart *chart, Qt::Alignment side)
{
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        if (axis->alignment() == side)
            return axis;
    }
    return nullptr;
}

} // namespace

FormTextApplier::FormTextApplier(const TXMLLan &lan, HintHandler handler)
    : m_lan(lan), m_handler(std::move(handler))
{
}

bool FormTextApplier::apply(QWidget *form)
{
    auto *owner = dynamic_cast<ComponentOwner *>(form);
    Q_ASSERT(owner);
    // Used without a test: a form without its element fails at its first look-up.
    m_items.emplace(m_lan, owner ? owner->formName() : form->objectName());
    if (!owner || !m_lan.active())
        return m_items->fail(QStringLiteral("no language document or no component list"));
    // Must be read before the first applyFont(), which does nothing while the name is empty.
    m_fontName = m_lan.fontName();
    applyFont(form);
    bool charSetOk = false;
    // Only whether the value is an integer matters; the number itself is dropped. The form already
    // has its new font when this fails.
    m_lan.charSet(&charSetOk);
    if (!charSetOk)
        return m_items->fail(QStringLiteral("the font element's CharSet is no integer"));
    const QList<QObject *> components = owner->components().all();
    for (QObject *component : components) {
        if (!applyComponent(component))
            return false;
    }
    return true;
}

bool FormTextApplier::applyComponent(QObject *component)
{
    auto *w = qobject_cast<QWidget *>(component);
    // Components that are no widgets, such as timers or actions, take no text and do not count as
    // errors.
    if (!w)
        return true;
    // Tested before the kinds of control, since the components of a frame need the frame's name in
    // front of their keys.
    if (auto *frame = dynamic_cast<ComponentOwner *>(w))
        return applyFrame(w, frame);
    // An empty result means "not one of these kinds", while false means a failed look-up. The
    // second chain therefore runs only when the first did not recognise the widget, and never
    // after an error.
    std::optional<bool> applied = applyCaptionKinds(w);
    if (!applied)
        applied = applyOtherKinds(w);
    return applied.value_or(true);
}

// Controls that show a caption; nothing when w is none of them.
std::optional<bool> FormTextApplier::applyCaptionKinds(QWidget *w)
{
    const QString n = w->objectName();
    // Stands before the QLabel test so that a picture that is also a label takes its hint and no
    // caption.
    if (qobject_cast<PictureBox *>(w))
        return setHint(w, n + QLatin1String(".Hint"));
    if (auto *label = qobject_cast<QLabel *>(w))
        return applyCaptioned(w, n, [label](const QString &v) { label->setText(v); }, true);
    if (auto *panel = qobject_cast<CaptionPanel *>(w))
        return applyCaptioned(w, n, [panel](const QString &v) { panel->setCaption(v); }, false);
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const bool ok = applyCaptioned(w, n, [button](const QString &v) { button->setText(v); },
                                       true);
        // Requested even when ok is false, because the caption may have been set before the hint
        // look-up failed.
        button->update();
        return ok;
    }
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return applyCaptioned(w, n, [box](const QString &v) { box->setTitle(v); }, true);
    // Comes after the other captioned kinds: a tab page that is itself a group box, for example,
    // gets its own title and leaves the tab text unchanged.
    if (QTabWidget *tabs = tabWidgetOf(w)) {
        const bool ok = setFrom(n + QLatin1String(".Caption"), [tabs, w](const QString &v) {
            tabs->setTabText(tabs->indexOf(w), v);
        });
        if (ok)
            applyFont(w);
        return ok;
    }
    return std::nullopt;
}

// Edits, lists, grids and charts, and controls of our own with a caption property (such as
// a skinned button); nothing when w is none of them.
std::optional<bool> FormTextApplier::applyOtherKinds(QWidget *w)
{
    if (qobject_cast<QTextEdit *>(w))
        return applyTextEdit(w, true);
    if (qobject_cast<QPlainTextEdit *>(w))
        return applyTextEdit(w, false);
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<ReportLabel *>(w)) {
        applyFont(w);
        return true;
    }
    if (qobject_cast<QComboBox *>(w))
        return applyComboBox(w);
    // QTableWidget derives from QTableView, and QTreeWidget from QTreeView, so the widget classes
    // must be tested before the view classes or they would take the wrong keys.
    if (qobject_cast<QTableWidget *>(w))
        return applyStringGrid(w);
    if (qobject_cast<QTableView *>(w))
        return applyDataGrid(w);
    if (qobject_cast<QTreeWidget *>(w))
        return applyListView(w);
    if (qobject_cast<QTreeView *>(w)) {
        applyHandler(w);
        applyFont(w);
        return setHint(w, w->objectName() + QLatin1String(".Hint"));
    }
    if (qobject_cast<QChartView *>(w))
        return applyChart(w);
    // Asked last, so a control of a class handled above keeps its own branch even if it also
    // declares a caption property.
    if (hasCaptionProperty(w)) {
        const bool ok = applyCaptioned(
            w, w->objectName(), [w](const QString &v) { w->setProperty("caption", v); }, true);
        w->update();
        return ok;
    }
    return std::nullopt;
}

bool FormTextApplier::applyFrame(QWidget *frame, ComponentOwner *owner)
{
    // A label "lab2" in the frame "fra1" reads "fra1.lab2.Caption". The prefix keeps equal names
    // in two frames apart.
    const QString prefix = frame->objectName() + QLatin1Char('.');
    const QList<QObject *> components = owner->components().all();
    for (QObject *component : components) {
        auto *w = qobject_cast<QWidget *>(component);
        if (!w)
            continue;
        const QString key = prefix + w->objectName();
        bool ok = true;
        auto *label = qobject_cast<QLabel *>(w);
        // Pictures are kept out of the label branch. Panels in a frame take a hint, unlike panels
        // placed directly on the form. A frame inside this frame is not entered.
        if (label && !qobject_cast<PictureBox *>(w))
            ok = applyCaptioned(w, key, [label](const QString &v) { label->setText(v); }, true);
        else if (auto *panel = qobject_cast<CaptionPanel *>(w))
            ok = applyCaptioned(w, key, [panel](const QString &v) { panel->setCaption(v); }, true);
        else if (qobject_cast<QPlainTextEdit *>(w))
            applyFont(w);
        if (!ok)
            return false;
    }
    return true;
}

bool FormTextApplier::applyCaptioned(QWidget *w, const QString &key, const Setter &setCaption,
                                     bool withHint)
{
    // Installed before the look-ups, so it stays in place when one of them fails; the font, set
    // last, is then skipped.
    applyHandler(w);
    if (!setFrom(key + QLatin1String(".Caption"), setCaption))
        return false;
    if (withHint && !setHint(w, key + QLatin1String(".Hint")))
        return false;
    applyFont(w);
    return true;
}

bool FormTextApplier::applyTextEdit(QWidget *edit, bool richEdit)
{
    if (richEdit) {
        applyHandler(edit);
        if (!setHint(edit, edit->objectName() + QLatin1String(".Hint")))
            return false;
    }
    applyFont(edit);
    // An edit outside UpdateMemos is finished here with its text untouched.
    return !UpdateMemos.contains(edit->objectName()) || applyMemoLines(edit);
}

bool FormTextApplier::applyMemoLines(QWidget *edit)
{
    const QString n = edit->objectName();
    // The caller passes only these two classes, so one cast succeeds; setText relies on that when
    // it uses plain without a test.
    auto *rich = qobject_cast<QTextEdit *>(edit);
    auto *plain = qobject_cast<QPlainTextEdit *>(edit);
    const auto setText = [rich, plain](const QString &text) {
        if (rich)
            rich->setPlainText(text);
        else
            plain->setPlainText(text);
    };
    // Emptied before the count is read: a memo without a count key, or with a bad one, ends up
    // blank.
    setText(QString());
    std::optional<int> count;
    if (!m_items->count(n + QLatin1String(".Lines.Count"), &count))
        return false;
    QStringList lines;
    // A missing line is skipped and leaves no gap: with a count of 3 and no Strings[1], the memo
    // shows two lines.
    for (int i = 0; i < count.value_or(0); ++i) {
        const QString key = n + QStringLiteral(".Lines.Strings[%1]").arg(i);
        if (!setFrom(key, [&lines](const QString &v) { lines << v; }))
            return false;
    }
    if (!lines.isEmpty())
        setText(lines.join(QLatin1Char('\n')));
    return true;
}

bool FormTextApplier::applyComboBox(QWidget *widget)
{
    auto *combo = static_cast<QComboBox *>(widget);
    const QString n = combo->objectName();
    // Completion belongs to the line edit, which only an editable combo box has.
    if (combo->isEditable())
        combo->setCompleter(nullptr);
    applyFont(combo);
    if (!setHint(combo, n + QLatin1String(".Hint")))
        return false;
    // Code that fills a list runs no change handler.
    const QSignalBlocker blocker(combo);
    std::optional<int> count;
    if (!m_items->count(n + QLatin1String(".Items.Count"), &count, [combo] { combo->clear(); }))
        return false;
    // An absent count adds nothing. A missing entry is skipped and the later ones move up, so an
    // entry's index in the box can be lower than the one in its key.
    for (int i = 0; i < count.value_or(0); ++i) {
        const QString key = n + QStringLiteral(".Items.Strings[%1]").arg(i);
        if (!setFrom(key, [combo](const QString &v) { combo->addItem(v); }))
            return false;
    }
    return true;
}

bool FormTextApplier::applyStringGrid(QWidget *widget)
{
    auto *table = static_cast<QTableWidget *>(widget);
    // Null for a plain QTableWidget, whose items are then set directly.
    auto *grid = qobject_cast<StringGrid *>(table);
    const QString n = table->objectName();
    applyFont(table);
    for (int c = 0; c < table->columnCount(); ++c) {
        for (int r = 0; r < table->rowCount(); ++r) {
            // The key names the column first, while Qt's item calls take the row first: c = 2, r =
            // 0 reads ".Cells[2,0]" and fills item(0, 2).
            const QString key = n + QStringLiteral(".Cells[%1,%2]").arg(c).arg(r);
            const bool ok = setFrom(key, [table, grid, c, r](const QString &v) {
                if (grid) {
                    grid->setCell(c, r, v);
                } else if (QTableWidgetItem *item = table->item(r, c)) {
                    item->setText(v);
                } else {
                    // A cell that was never filled has no item yet; the table takes ownership of
                    // the new one.
                    table->setItem(r, c, new QTableWidgetItem(v));
                }
            });
            if (!ok)
                return false;
        }
    }
    return setHint(table, n + QLatin1String(".Hint"));
}

bool FormTextApplier::applyDataGrid(QWidget *widget)
{
    auto *view = static_cast<QTableView *>(widget);
    applyFont(view);
    // The header is a widget with a font of its own, so it is given the face separately.
    applyFont(view->horizontalHeader());
    QAbstractItemModel *model = view->model();
    // Titles live in the model, so it must be set before the texts are applied. A view without one
    // succeeds with no titles.
    const int columns = model ? model->columnCount() : 0;
    for (int i = 0; i < columns; ++i) {
        const QString key =
            view->objectName() + QStringLiteral(".Columns.Items[%1].Title.Caption").arg(i);
        if (!setFrom(key, [model, i](const QString &v) {
                model->setHeaderData(i, Qt::Horizontal, v);
            }))
            return false;
    }
    return true;
}

bool FormTextApplier::applyListView(QWidget *widget)
{
    auto *tree = static_cast<QTreeWidget *>(widget);
    const QString n = tree->objectName();
    applyFont(tree);
    applyFont(tree->header());
    for (int i = 0; i < tree->columnCount(); ++i) {
        const QString key = n + QStringLiteral(".Column[%1].Caption").arg(i);
        if (!setFrom(key, [tree, i](const QString &v) { tree->headerItem()->setText(i, v); }))
            return false;
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        // The setter returns nothing, so this flag carries the error out of it. An item without a
        // sub-item is an error only when the language document has a text for it.
        bool missing = false;
        // SubItems[0] is column 1, because column 0 holds the item's own text.
        const QString key = n + QStringLiteral(".Items.Item[%1].SubItems[0]").arg(i);
        if (!setFrom(key, [item, &missing](const QString &v) {
                // Column 1 holds the first sub-item; an item without one cannot take a text.
                if (item->columnCount() < 2)
                    missing = true;
                else
                    item->setText(1, v);
            }))
            return false;
        if (missing)
            return m_items->fail(QStringLiteral("item %1 of %2 has no sub-item").arg(i).arg(n));
    }
    return true;
}

bool FormTextApplier::applyChart(QWidget *widget)
{
    auto *view = static_cast<QChartView *>(widget);
    QChart *chart = view->chart();
    const QString n = view->objectName();
    const struct
    {
        Qt::Alignment side;
        const char *key;
    } sides[] = {{Qt::AlignLeft, ".LeftAxis.Title.Caption"},
                 {Qt::AlignRight, ".RightAxis.Title.Caption"},
                 {Qt::AlignBottom, ".BottomAxis.Title.Caption"}};
    // Chart and axis titles have fonts of their own that the view's widget font does not reach.
    // Only the family is changed, so size and weight stay.
    if (chart && !m_fontName.isEmpty()) {
        QFont title = chart->titleFont();
        title.setFamily(m_fontName);
        chart->setTitleFont(title);
        for (const auto &side : sides) {
            if (QAbstractAxis *axis = axisAt(chart, side.side)) {
                QFont font = axis->titleFont();
                font.setFamily(m_fontName);
                axis->setTitleFont(font);
            }
        }
    }
    applyHandler(view);
    for (const auto &side : sides) {
        // The key is looked up even when the axis is missing, so a failed look-up still ends the
        // pass; a text found for it is dropped.
        QAbstractAxis *axis = chart ? axisAt(chart, side.side) : nullptr;
        if (!setFrom(n + QLatin1String(side.key), [axis](const QString &v) {
                if (axis)
                    axis->setTitleText(v);
            }))
            return false;
    }
    return true;
}

bool FormTextApplier::setFrom(const QString &key, const Setter &set)
{
    // Stays empty when the key is absent, which is no error: the control keeps the text it has.
    std::optional<QString> value;
    if (!m_items->find(key, &value))
        return false;
    if (value)
        set(ui::displayText(*value));
    return true;
}

bool FormTextApplier::setHint(QWidget *w, const QString &key)
{
    return setFrom(key, [w](const QString &v) { w->setToolTip(v); });
}

void FormTextApplier::applyFont(QWidget *w) const
{
    if (m_fontName.isEmpty())
        return;
    // Starts from the widget's present font so that its size and style survive the change of
    // family.
    QFont font = w->font();
    font.setFamily(m_fontName);
    // A list box told its font builds its popup list at once; one that already shows the face
    // keeps it, and its popup, built when first opened, takes the list box's font then.
    if (qobject_cast<QComboBox *>(w) && font == w->font())
        return;
    w->setFont(font);
}

void FormTextApplier::applyHandler(QWidget *w) const
{
    // An empty m_handler removes the handler the component had before.
    ui::setHintHandler(w, m_handler);
}

bool ApplyForm(const TXMLLan &lan, QWidget *form, const HintHandler &HintHandler)
{
    // The applier lives only for this call, so its reference to lan need not outlast it.
    return FormTextApplier(lan, HintHandler).apply(form);
}
