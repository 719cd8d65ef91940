#pragma once

#include <QString>
#include <Qt>

class QColor;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;
class TSpeedButtonEx;

// The small controls the result page is built of, named as the page's components are, so the
// widgets of the page look and behave alike.
namespace resultkit {

// Height of a one-line field or input on the page.
inline constexpr int kFieldHeight = 24;

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);
// A bold label that heads a group of rows.
QLabel *sectionTitle(const QString &name, const QString &text, QWidget *parent);
QFrame *namedPanel(const QString &name, QWidget *parent);
// A read-only result field; width 0 leaves the width to the layout.
QLineEdit *resultField(const QString &name, QWidget *parent,
                       Qt::Alignment alignment = Qt::AlignRight, int width = 0);
// An editable numeric input that takes digits and one separator, no minus.
QComboBox *numericInput(const QString &name, QWidget *parent);
TSpeedButtonEx *unitButton(const QString &name, int width, QWidget *parent);

// A caption | field | unit grid whose field column takes the spare width.
QGridLayout *rowGrid(QWidget *parent, int captionWidth = 150);
void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *field, QWidget *unit);

// The scrolling part of a result page: its content and the scroll area's viewport draw no
// background of their own, the page's window colour shows through. Filled, the two would be
// painted once on their own and again with the page each time a click switches to the page.
void paintWithPage(QScrollArea *scroll);

// Every scroll area on the page back at its top left: a new result starts at its top, wherever
// the engineer had scrolled the page of the result before.
void scrollToTop(QWidget *page);

// Gives a label or caption its own text colour. A style sheet giving only the colour draws the
// same text, but costs a parse and a styled polish of the widget.
void setTextColour(QWidget *widget, const QColor &colour);
// Ends a click that filled and showed a page: the layouts it asked for and the updates of the
// widgets it showed run now, so the page is painted once and finished. A chart on the page
// paints the window at its first queued call, before those would run and paint it again.
void settleBeforePaint();

} // namespace resultkit
