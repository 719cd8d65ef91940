#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class ComponentOwner;
class TBaseClass;
class TXMLLan;

// The widget side of the common routines and of the application object's services. The
// decisions live in core (TBaseClass, NumberFormat); these functions only apply them.

// The frame drawn by ShowFocusFrame, or null.
extern QPointer<QWidget> FocusShape;

// The nearest row at or above FromRow (counting towards row 0) whose pixels 0..Width-1
// are all white. Pixels outside the picture are not white. When no row down to row 0 is
// white, FromRow is returned, so a caller cutting pages always moves on.
int FindBlankRow(const QImage &Image, int FromRow, int Width);

// Replaces the focus frame by a new one around Control: 1 pixel outside it on every side,
// blue, 4 pixels wide, on Control's parent and in front of its siblings.
void ShowFocusFrame(QWidget *Control);

// Marks one result row: NG paints the six controls red, enables MarkButton with caption
// "NG" and its hint; OK paints them black, disables MarkButton, caption "OK", no hint.
void SetResultMark(bool IsNG, QWidget *NameLabel, QWidget *ValueEdit, QWidget *MaxEdit,
                   QWidget *RateEdit, QWidget *UnitButton, QAbstractButton *MarkButton);
// Marks an emptied result row: black controls and an empty, disabled MarkButton without a
// hint. A row without its value has no verdict to show.
void ClearResultMark(QWidget *NameLabel, QWidget *ValueEdit, QWidget *MaxEdit, QWidget *RateEdit,
                     QWidget *UnitButton, QAbstractButton *MarkButton);

// Enables or disables an input (combo box, rich edit or edit). A combo box whose Tag is
// not 0 takes its unit button (component Tag of Form) along; enabling it shows the unit
// button's DefNum (the button's "DefNum" property). Disabled inputs get the grey
// 212/208/200 background, and with ClearText an empty text.
void SetInputEnabled(QWidget *Control, bool Enabled, bool ClearText, ComponentOwner *Form);

// Loads img/<Name>.bmp, else img/<Name>.JPG (case ignored) into Image. When neither
// loads and ShowError is set, the plain message "Load Image Error!(<path>)" is shown.
// Image keeps its picture when nothing loads. True when a picture was loaded.
bool LoadImage(QLabel *Image, const QString &Name, bool ShowError);
// The same, decoded only while Image shows (OnDemandPicture); a picture read ahead for that
// file is shown at once.
bool LoadImageOnDemand(QLabel *Image, const QString &Name, bool ShowError);
// Starts decoding the picture LoadImage finds for Name on another thread while the caller
// goes on; the next LoadImage of that file shows it instead of decoding the file again. Only
// one picture is read ahead at a time.
void ReadImageAhead(const QString &Name);
// Forgets a picture decoded ahead that nobody showed.
void DropImageReadAhead();

// When Edit is an edit or a memo, gives it the hint and the mouse-move (hint) handler of
// Label, so that the hint line shows the label's hint over the edit too; any other control is
// left alone.
void CopyLabelHint(QLabel *Label, QWidget *Edit);

// Adds "<component>.Caption" with the current caption to the form's element of the
// language file for every button, label, radio button and skin button that lacks it.
void AddMissingTexts(ComponentOwner &Form, TXMLLan &Lan);

class QLineEdit;
class QUrl;

namespace ui {

// Shows text in a one-line field from its first character, as setText followed by moving the
// cursor to 0 would, but leaves a field that shows it so already as it is: an unchanged
// result is not drawn again.
void showFromStart(QLineEdit *field, const QString &text);
// Shows text in a read-only field as setText would (the cursor after the text, nothing
// selected), but leaves a field that shows it so already as it is: a result written again
// with the same text is not drawn again.
void showText(QLineEdit *field, const QString &text);

// Whether a widget's hint pops up as a tool tip; the hint text itself stays for the hint
// line. Stored in the dynamic property "ShowHint".
void setShowHint(QWidget *widget, bool show);

// Lets the application object open help pages with the desktop's HTML viewer.
void installHelpViewer(TBaseClass &base);
// Opens the help at topic; help that cannot be shown (no page, nothing to show it with) says
// so with "MSG_HelpNotShown". Before the application object is made (the terms of use) the
// page and the message are those of the default language, and the viewer the one below.
void showHelpOrTell(const QString &topic);
// F1 on form: an action "HelpAct" that opens the help at topic (showHelpOrTell).
QAction *addHelpKey(QWidget *form, const QString &topic);
// The viewer of help pages before start-up made the application object: the desktop's;
// tests put in their own. Answers the one it replaces.
std::function<bool(const QString &file)>
setHelpViewerBeforeStart(std::function<bool(const QString &file)> viewer);

// What opens a web page or a document; true when something opened it. Tests put in their own.
using UrlOpener = std::function<bool(const QUrl &url)>;
// The desktop's browser or viewer.
bool openWithDesktop(const QUrl &url);
// Opens the address with the opener; when nothing could open it, the user is told so.
void openPageOrTell(const QUrl &url, const UrlOpener &opener);
// A product-page button is enabled only when an address is set up for it; its hint (item
// "BtnOpenWeb.Hint" of the form, else "BtnOpenWeb-NoAddress.Hint") says which.
void showProductPageButton(QWidget *button, bool addressKnown, const QString &formName);

// Where a dialog of size opens: centred on the window it belongs to (parent, in global
// coordinates), then moved just enough to lie inside screen (a screen's available area). A
// dialog larger than the screen keeps its top-left corner on the screen.
QRect centredInside(const QRect &parent, const QSize &size, const QRect &screen);
// The window a dialog without a parent belongs to: the modal dialog in front, else the active
// window, else the largest visible top-level window (the main window); null when none shows.
QWidget *dialogOwner(const QWidget *except = nullptr);
// Moves dialog to centredInside(its parent's window, else dialogOwner(), else the screen;
// the screen that window lies on).
void placeOverParent(QWidget *dialog);

} // namespace ui
