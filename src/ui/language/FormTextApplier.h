#pragma once

#include "FormItemLookup.h"
#include "language/HintHook.h"

#include <QString>

#include <functional>
#include <optional>

class ComponentOwner;
class TXMLLan;
class QWidget;

// Puts the texts of the current language file on the components of one form: captions, hints,
// list entries, grid cells, column and axis titles, the lines of the update dialog's memos,
// the language font and the hint handler. Components are visited in the order of the form's
// ComponentList, and each kind of control takes only its own keys. N is the component's
// objectName(); hints are tool tips; a carriage return in a text becomes a line break.
// What each kind of control takes:
//   QLabel, CaptionPanel, any QAbstractButton, QGroupBox, a widget with a "caption" property
//       (such as a skinned button): hint handler, N.Caption, N.Hint (not a panel), font
//   QTextEdit (rich edit): hint handler, N.Hint, font
//   QPlainTextEdit (memo), QLineEdit, ReportLabel: font only
//   the six memos of the update dialog, either edit kind: N.Lines.Count, N.Lines.Strings[i]
//   QComboBox: no completion, font, N.Hint, N.Items.Count and N.Items.Strings[i]
//   QTableWidget / StringGrid: font, N.Cells[c,r] column by column, N.Hint
//   QTableView (data grid): font, title font, N.Columns.Items[i].Title.Caption
//   QTreeWidget (list view): font, N.Column[i].Caption, N.Items.Item[i].SubItems[0]
//   QTreeView (folder tree): hint handler, font, N.Hint
//   QChartView: title and axis-title fonts, hint handler, N.LeftAxis / RightAxis / BottomAxis
//       .Title.Caption on the first axis aligned to that side (add the axes before applying)
//   page of a QTabWidget: N.Caption as the tab text, font
//   PictureBox: N.Hint only
//   ComponentFrame: its labels and panels take F.N.Caption, F.N.Hint, font, hint handler;
//       its memos the font
// Everything else (stacked pages, plain containers, scroll areas, progress bars) is left alone.
class FormTextApplier
{
public:
    FormTextApplier(const TXMLLan &lan, HintHandler handler);

    // form must implement ComponentOwner. False on an error, which ends the call with what was
    // applied so far left in place: no language document, a CharSet that is no integer, a form
    // without its element, a count that is no integer, a list-view item without a sub-item.
    bool apply(QWidget *form);

private:
    using Setter = std::function<void(const QString &)>;

    bool applyComponent(QObject *component);
    std::optional<bool> applyCaptionKinds(QWidget *w);
    std::optional<bool> applyOtherKinds(QWidget *w);
    bool applyFrame(QWidget *frame, ComponentOwner *owner);
    bool applyCaptioned(QWidget *w, const QString &key, const Setter &setCaption, bool withHint);
    bool applyTextEdit(QWidget *edit, bool richEdit);
    bool applyMemoLines(QWidget *edit);
    bool applyComboBox(QWidget *widget);
    bool applyStringGrid(QWidget *widget);
    bool applyDataGrid(QWidget *widget);
    bool applyListView(QWidget *widget);
    bool applyChart(QWidget *widget);

    // False on a look-up failure; calls set with the item's text, made fit for display, when
    // the key exists.
    bool setFrom(const QString &key, const Setter &set);
    bool setHint(QWidget *w, const QString &key);
    void applyFont(QWidget *w) const;
    void applyHandler(QWidget *w) const;

    const TXMLLan &m_lan;
    HintHandler m_handler;
    std::optional<FormItemLookup> m_items;
    QString m_fontName;
};

// Applies the language texts of lan to form (a ComponentOwner) and gives its hint-showing
// components handler as their mouse-move handler; without a handler they lose theirs.
bool ApplyForm(const TXMLLan &lan, QWidget *form, const HintHandler &HintHandler = {});
