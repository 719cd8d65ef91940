/*
 * Mirrors the visible widget tree of a page once, at construction, and afterwards moves only
 * content. Where content is followed, the copying step registers a pair of closures around a
 * shared buffer: one reads the page's widget into it, the other writes it to the twin. take() must
 * therefore run before show(), and because reading is separate from writing, show() can be timed
 * without touching the page. The closures hold raw pointers into the page, so its widgets must
 * outlive the last take().
 */
#pragma once

// The paint floor of a page: a bare form holding, where the page has them, plain Qt widgets
// of the same kinds (labels, line edits, combo boxes, buttons, tables, charts) in the same
// places and fonts. take() reads the texts, cells and chart points the page shows now; show()
// gives them to the bare form and paints it, which is what drawing the page's result costs
// without any of the program's code.
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <functional>
#include <memory>
#include <vector>

namespace benchprogram {

class BareCopy
{
public:
    // The page must be on show at this moment: isVisible() is false for the children of a hidden
    // page, and the form would stay empty. The twins are made before the form is shown, so they
    // appear together with it.
    explicit BareCopy(QWidget *page) : m_form(std::make_unique<QWidget>())
    {
        m_form->resize(page->size());
        copyChildren(page, m_form.get());
        m_form->show();
    }

    void take()
    {
        for (Pair &p : m_pairs)
            p.take();
    }
    // The bare form given what take() read, then painted by the caller's paintNow().
    void show()
    {
        for (Pair &p : m_pairs)
            p.show();
    }
    int widgets() const { return m_widgets; }

private:
    // std::function needs copyable callables, so the two closures share their buffer through a
    // shared_ptr, which also keeps it alive as long as either of them.
    struct Pair
    {
        std::function<void()> take;
        std::function<void()> show;
    };

    // Geometry is relative to the parent. The twins are nested like the originals and have no
    // layouts, so the same numbers put them in the same places.
    static void place(QWidget *from, QWidget *to)
    {
        to->setGeometry(from->geometry());
        to->setFont(from->font());
        to->setVisible(from->isVisible());
    }

    void copyChildren(QWidget *from, QWidget *to)
    {
        for (QObject *o : from->children()) {
            // The cast drops layouts and other children that are not widgets; isWindow() drops
            // dialogs and popups, which the page may own but which are drawn in windows of their
            // own.
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && w->isVisible())
                copy(w, to);
        }
    }

    // The first matching kind wins, and the order matters: labels, tables and chart views are
    // QFrames too, so the frame case comes last. The earlier kinds return without descending,
    // because their twins build their own inner parts, such as the line edit of an editable combo
    // box.
    void copy(QWidget *from, QWidget *parent)
    {
        ++m_widgets;
        if (auto *label = qobject_cast<QLabel *>(from)) {
            auto *to = new QLabel(parent);
            to->setAlignment(label->alignment());
            to->setWordWrap(label->wordWrap());
            place(from, to);
            if (!label->pixmap().isNull())
                to->setPixmap(label->pixmap()); // a text would take its place
            else
                textPair(label, to);
            return;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(from)) {
            auto *to = new QLineEdit(parent);
            to->setAlignment(edit->alignment());
            place(from, to);
            textPair(edit, to);
            return;
        }
        if (auto *combo = qobject_cast<QComboBox *>(from)) {
            auto *to = new QComboBox(parent);
            // setEditText() has an effect only on an editable combo box; it lets the twin show the
            // text without having the items.
            to->setEditable(true);
            place(from, to);
            auto text = std::make_shared<QString>();
            m_pairs.push_back({[combo, text] { *text = combo->currentText(); },
                               [to, text] { to->setEditText(*text); }});
            return;
        }
        if (auto *table = qobject_cast<QTableWidget *>(from)) {
            auto *to = new QTableWidget(table->rowCount(), table->columnCount(), parent);
            place(from, to);
            to->horizontalHeader()->setVisible(table->horizontalHeader()->isVisible());
            to->verticalHeader()->setVisible(table->verticalHeader()->isVisible());
            for (int c = 0; c < table->columnCount(); ++c)
                to->setColumnWidth(c, table->columnWidth(c));
            for (int r = 0; r < table->rowCount(); ++r)
                to->setRowHeight(r, table->rowHeight(r));
            auto cells = std::make_shared<QStringList>();
            // Cells are stored row by row: with 3 columns, cell (1, 2) is entry 1 * 3 + 2 = 5. A
            // cell without an item is stored as empty text so that later ones keep their index.
            // The twin's size is set at construction, so the page's table must keep its row and
            // column counts.
            m_pairs.push_back({[table, cells] {
                                   cells->clear();
                                   for (int r = 0; r < table->rowCount(); ++r)
                                       for (int c = 0; c < table->columnCount(); ++c)
                                           *cells << (table->item(r, c)
                                                          ? table->item(r, c)->text()
                                                          : QString());
                               },
                               [to, cells] {
                                   int i = 0;
                                   for (int r = 0; r < to->rowCount(); ++r)
                                       for (int c = 0; c < to->columnCount(); ++c)
                                           setCell(to, r, c, cells->value(i++));
                               }});
            return;
        }
        if (auto *chart = qobject_cast<QChartView *>(from)) {
            copyChart(chart, parent);
            return;
        }
        // A widget whose class declares a caption property is drawn as a button even if it does
        // not derive from QAbstractButton.
        if (qobject_cast<QRadioButton *>(from) || qobject_cast<QCheckBox *>(from)
            || from->metaObject()->indexOfProperty("caption") >= 0
            || qobject_cast<QAbstractButton *>(from)) {
            QAbstractButton *to = qobject_cast<QRadioButton *>(from)
                                      ? static_cast<QAbstractButton *>(new QRadioButton(parent))
                                  : qobject_cast<QCheckBox *>(from)
                                      ? static_cast<QAbstractButton *>(new QCheckBox(parent))
                                      : new QPushButton(parent);
            place(from, to);
            textPair(from, to);
            return;
        }
        auto *to = new QFrame(parent);
        if (auto *frame = qobject_cast<QFrame *>(from))
            to->setFrameStyle(frame->frameStyle());
        place(from, to);
        copyChildren(from, to);
    }

    // Creates an item on the first visit and reuses it later, so repeated calls of show() do not
    // pay for new items.
    static void setCell(QTableWidget *table, int row, int column, const QString &text)
    {
        if (QTableWidgetItem *item = table->item(row, column))
            item->setText(text);
        else
            table->setItem(row, column, new QTableWidgetItem(text));
    }

    // Going through the property name lets one pair of closures serve labels, line edits and
    // buttons. A widget without a text property yields an empty string.
    void textPair(QWidget *from, QWidget *to)
    {
        auto text = std::make_shared<QString>();
        m_pairs.push_back({[from, text] { *text = from->property("text").toString(); },
                           [to, text] { to->setProperty("text", *text); }});
    }

    void copyChart(QChartView *from, QWidget *parent)
    {
        auto *to = new QChartView(parent);
        to->setRenderHints(from->renderHints());
        place(from, to);
        auto *chart = new QChart;
        to->setChart(chart);
        // Series that are not of the XY kind, bars for instance, get no twin.
        for (QAbstractSeries *s : from->chart()->series()) {
            auto *line = qobject_cast<QXYSeries *>(s);
            if (!line)
                continue;
            auto *copy = new QLineSeries;
            chart->addSeries(copy);
            copy->setPen(line->pen());
            auto points = std::make_shared<QList<QPointF>>();
            m_pairs.push_back({[line, points] { *points = line->points(); },
                               [copy, points] { copy->replace(*points); }});
        }
        // The default axes are derived from the series already in the chart, so this has to follow
        // the loop.
        chart->createDefaultAxes();
        auto ranges = std::make_shared<QList<QPair<qreal, qreal>>>();
        m_pairs.push_back({[from, ranges] {
                               ranges->clear();
                               for (QAbstractAxis *a : from->chart()->axes())
                                   if (auto *v = qobject_cast<QValueAxis *>(a))
                                       *ranges << qMakePair(v->min(), v->max());
                           },
                           [chart, ranges] {
                               // Ranges and axes are matched by position. take() passes over axes
                               // that are not value axes, so the lists can differ in length and
                               // the loop ends with the shorter one.
                               const QList<QAbstractAxis *> axes = chart->axes();
                               for (int i = 0; i < axes.size() && i < ranges->size(); ++i)
                                   axes.at(i)->setRange(ranges->at(i).first,
                                                        ranges->at(i).second);
                           }});
    }

    // Owns the twins, which are deleted with it as its Qt children.
    std::unique_ptr<QWidget> m_form;
    std::vector<Pair> m_pairs;
    int m_widgets = 0;
};

} // namespace benchprogram
