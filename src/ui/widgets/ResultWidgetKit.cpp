/*
 * Builds the labels, fields, inputs and row grids of a result page and offers helpers for the
 * finished page. The widget factories set the object name and hand the new control to its parent,
 * which then owns it. rowGrid and addRow place such controls in three columns. The remaining
 * functions adjust scrolling, backgrounds, text colour and pending layout work on widgets that
 * already exist.
 */
#include "ResultWidgetKit.h"

#include "NumKeyFilter.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/EditableCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace resultkit {

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel *sectionTitle(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *label = namedLabel(name, text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QFrame *namedPanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

QLineEdit *resultField(const QString &name, QWidget *parent, Qt::Alignment alignment, int width)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Without focus the field is also passed over by the Tab key.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    // A width of 80 gives a field of 80 by 22, as high as a unit button; with 0 or less only the
    // height is fixed, at 24.
    if (width > 0)
        edit->setFixedSize(width, kFieldHeight - 2);
    else
        edit->setFixedHeight(kFieldHeight);
    return edit;
}

QComboBox *numericInput(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    ui::makeEditable(combo);
    // By default, Return would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedHeight(kFieldHeight);
    combo->setMinimumWidth(100);
    ui::NumKeyFilter::install(combo, false);
    return combo;
}

TSpeedButtonEx *unitButton(const QString &name, int width, QWidget *parent)
{
    auto *button = new TSpeedButtonEx(parent);
    button->setObjectName(name);
    button->setFixedSize(width, kFieldHeight - 2);
    return button;
}

QGridLayout *rowGrid(QWidget *parent, int captionWidth)
{
    // Built with a parent, the grid becomes that widget's layout, so the parent must not have one
    // yet.
    auto *grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, captionWidth);
    return grid;
}

void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *field, QWidget *unit)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (unit)
        grid->addWidget(unit, row, 2);
}

void scrollToTop(QWidget *page)
{
    // The search goes through all levels below page, so nested scroll areas are reset too, but
    // page itself is not among the results.
    for (QScrollArea *scroll : page->findChildren<QScrollArea *>()) {
        for (QScrollBar *bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
            bar->setValue(bar->minimum());
    }
}

void paintWithPage(QScrollArea *scroll)
{
    // QScrollArea::setWidget turns background filling on for the content, so call this after the
    // content has been set.
    if (QWidget *content = scroll->widget())
        content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // This overload sets the colour for all colour groups, so disabled text takes it as well.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void settleBeforePaint()
{
    // The null receiver stands for every object. Layout requests go first, because moving and
    // resizing widgets can ask for further updates, which the second call then delivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace resultkit
