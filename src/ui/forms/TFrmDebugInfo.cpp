/*
 * Shows trace lines in a read-only text box, fed by handlers that it registers with the trace sink
 * in core. listenToTrace switches those handlers on or off, and they stay registered when the
 * window is closed with its button. The sizes of the text box and the button follow the window
 * through layOut, and showInside fits the window into another one before showing it.
 */
#include "TFrmDebugInfo.h"
#include "TraceSink.h"
#include "skin/SkinStyle.h"

#include <QPlainTextEdit>
#include <QPushButton>

ui::LazyForm<TFrmDebugInfo> FrmDebugInfo;

TFrmDebugInfo::TFrmDebugInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName());
    // A developer's window: its caption is not translated.
    setWindowTitle(QStringLiteral("Debug Info"));
    resize(986, 490);
    setStyleSheet(ui::dialogStyleSheet());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSize(9);
    Memo1->setFont(mono);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    m_components.add(Memo1);
    m_components.add(Button1);
    // The resize above happens while the window is hidden, and its event comes only at showing, so
    // the children are placed here once.
    layOut();
}

void TFrmDebugInfo::layOut()
{
    // At 986 by 490 the text box is 982 by 426 and the button sits at 453, 442.
    Memo1->setGeometry(2, 2, width() - 4, height() - 64);
    Button1->setGeometry((width() - 80) / 2, height() - 48, 80, 32);
}

void TFrmDebugInfo::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void TFrmDebugInfo::showInside(const QWidget *window)
{
    placeInside(window);
    show();
    raise();
}

void TFrmDebugInfo::placeInside(const QWidget *window)
{
    if (window) {
        // The frame the window manager adds goes inside the main window too.
        const QRect area = window->frameGeometry();
        // Zero before the first showing, when the window has no frame yet.
        const int frameWidth = qMax(0, frameGeometry().width() - width());
        const int frameHeight = qMax(0, frameGeometry().height() - height());
        const int margin = 16;
        // In an area of 800 by 600 without a frame this gives 768 by 490, placed 16 from the left
        // and 55 from the top.
        const QSize fits(qMin(986, area.width() - frameWidth - 2 * margin),
                         qMin(490, area.height() - frameHeight - 2 * margin));
        // Keeps the window usable in a tiny area, even if it then sticks out.
        resize(fits.expandedTo(QSize(200, 120)));
        const QSize outer(width() + frameWidth, height() + frameHeight);
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
}

TFrmDebugInfo::~TFrmDebugInfo() = default;

void TFrmDebugInfo::addLine(const QString &line)
{
    Memo1->appendPlainText(line);
}

void TFrmDebugInfo::attachTraceSink()
{
    // The handlers can outlive the form; the guarded pointer turns null with it, and they then do
    // nothing.
    QPointer<TFrmDebugInfo> self(this);
    core::setTraceHandler([self](const QString &line) {
        if (self)
            self->addLine(line);
    });
    core::setTraceClearHandler([self] {
        if (self)
            self->Memo1->clear();
    });
    // A search's lines arrive together: one append lays the text box out once.
    core::setTraceBatchHandler([self](const QStringList &lines) {
        if (self)
            self->addLine(lines.join(QLatin1Char('\n')));
    });
}

void TFrmDebugInfo::listenToTrace(bool shownAfterSearches)
{
    if (shownAfterSearches) {
        attachTraceSink();
        return;
    }
    detachTraceSinks();
}

void TFrmDebugInfo::detachTraceSinks()
{
    // The handlers are shared by the whole program, so this silences whichever form had attached
    // them.
    core::setTraceHandler({});
    core::setTraceClearHandler({});
    core::setTraceBatchHandler({});
}

void TFrmDebugInfo::Button1Click()
{
    close();
}
