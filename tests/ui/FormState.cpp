/*
 * Turns the widgets below a form into sorted text lines, so that two forms can be compared as
 * string lists. formState() walks the descendants and builds one line each from the name, class
 * and common flags, then appends what valueLine() and containerLine() find by casting the widget
 * to known classes. stateDifferences() works on two such lists, and withoutTypedListIndex() edits
 * the lines by pattern, so it depends on the exact wording valueLine() gives to combo boxes.
 * Nothing here changes a widget.
 */
#include "FormState.h"

#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/StringGrid.h"

#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QXYSeries>

namespace kovatest {

namespace {

// Hashes the raw pixel bytes, so two pictures agree only when their image data is identical, not
// merely similar. A null pixmap gives "none" instead of a digest.
QString pictureSum(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return QStringLiteral("none");
    const QImage image = pixmap.toImage();
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                 QCryptographicHash::Md5)
            .toHex());
}

QString chartLine(QChartView *view)
{
    QString line = QStringLiteral(" title=%1").arg(view->chart()->title());
    for (QAbstractSeries *series : view->chart()->series()) {
        line += QStringLiteral(" series=%1").arg(series->name());
        // Points are listed for XY series only; other kinds of series leave just their name. A
        // series "Load" through (0, 1) and (2, 3.5) gives " series=Load;0,1;2,3.5".
        if (auto *xy = qobject_cast<QXYSeries *>(series)) {
            for (const QPointF &p : xy->points())
                line += QStringLiteral(";%1,%2").arg(p.x()).arg(p.y());
        }
    }
    return line;
}

// The casts are separate tests, not an else chain, so a widget whose class fits several of them
// gets every matching part, in this order. A widget that fits none gives an empty string.
QString valueLine(QWidget *w)
{
    QString line;
    if (auto *label = qobject_cast<QLabel *>(w))
        line += QStringLiteral(" text=%1 picture=%2")
                    .arg(label->text(), pictureSum(label->pixmap()));
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        line += QStringLiteral(" text=%1").arg(edit->text());
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        line += QStringLiteral(" text=%1").arg(rich->toPlainText());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
    if (auto *unit = qobject_cast<TSpeedButtonEx *>(w))
        line += QStringLiteral(" value=%1 unit=%2").arg(unit->CurNum).arg(unit->ItemIndex);
    if (auto *skin = qobject_cast<TSkinButton *>(w))
        line += QStringLiteral(" caption=%1").arg(skin->Caption());
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // An editable list of 50 and 100 showing its first item gives " items=50|100 index=0
        // text=50 editable". The word "editable" has to stay last, because withoutTypedListIndex()
        // looks for it at the end of the line.
        line += QStringLiteral(" items=%1 index=%2 text=%3%4")
                    .arg(items.join(u'|'))
                    .arg(combo->currentIndex())
                    .arg(combo->currentText(),
                         combo->isEditable() ? QStringLiteral(" editable") : QString());
    }
    return line;
}

QString containerLine(QWidget *w)
{
    QString line;
    if (auto *grid = qobject_cast<StringGrid *>(w)) {
        line += QStringLiteral(" grid=%1x%2 current=%3")
                    .arg(grid->columnCount())
                    .arg(grid->rowCount())
                    .arg(grid->currentRow());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                line += QLatin1Char('|') + grid->cell(c, r);
    }
    if (auto *book = qobject_cast<QStackedWidget *>(w))
        line += QStringLiteral(" page=%1").arg(book->currentIndex());
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
        line += QStringLiteral(" scrolled=%1,%2")
                    .arg(area->horizontalScrollBar()->value())
                    .arg(area->verticalScrollBar()->value());
    }
    // A chart view is also a scroll area, so its line holds the scroll position first and the
    // chart's title and series after it.
    if (auto *view = qobject_cast<QChartView *>(w))
        line += chartLine(view);
    return line;
}

} // namespace

QStringList formState(QWidget *root)
{
    QStringList lines;
    // The search is recursive and leaves root itself out. Names starting with "qt_" are skipped
    // below, as Qt gives them to its own inner widgets.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QString name = w->objectName();
        if (name.startsWith(QLatin1String("qt_")))
            continue;
        // A scroll area has no name of its own in some forms: the name of what it shows.
        if (name.isEmpty()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(w);
            if (!area || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            name = QStringLiteral("area of ") + w->parentWidget()->objectName();
        }
        // Visibility is taken relative to root, so a form that was never shown still tells its
        // hidden controls from the others. Enabling is the effective one: a control inside a
        // disabled parent reads as disabled.
        lines << name + QLatin1Char(' ') + QLatin1String(w->metaObject()->className())
                     + QStringLiteral(" shown=%1 enabled=%2 tip=%3")
                           .arg(w->isVisibleTo(root))
                           .arg(w->isEnabled())
                           .arg(w->toolTip())
                     + valueLine(w) + containerLine(w);
    }
    // Sorting removes the order in which the widgets were created from the result.
    lines.sort();
    return lines;
}

// Lines are compared by membership, so their order does not matter. A control that changed
// normally appears twice, as "now:" with the actual line and as "fresh:" with the expected one; an
// empty result means neither list has a line the other lacks.
QStringList stateDifferences(const QStringList &expected, const QStringList &actual)
{
    QStringList differences;
    for (const QString &line : actual) {
        if (!expected.contains(line))
            differences << QStringLiteral("now: ") + line;
    }
    for (const QString &line : expected) {
        if (!actual.contains(line))
            differences << QStringLiteral("fresh: ") + line;
    }
    return differences;
}

QStringList withoutTypedListIndex(const QStringList &state)
{
    // Turns " index=0 text=150 editable" into " text=150 editable"; the optional minus sign also
    // covers index -1. Lists that are not editable lack the ending and keep their index.
    static const QRegularExpression index(QStringLiteral(" index=-?\\d+ (text=.*) editable$"));
    QStringList lines;
    lines.reserve(state.size());
    for (const QString &line : state) {
        QString kept = line;
        lines << kept.replace(index, QStringLiteral(" \\1 editable"));
    }
    return lines;
}

} // namespace kovatest
