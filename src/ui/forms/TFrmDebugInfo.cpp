#include "TFrmDebugInfo.h"
#include "TraceSink.h"
#include "skin/SkinStyle.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPointer<TFrmDebugInfo> FrmDebugInfo;

TFrmDebugInfo::TFrmDebugInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName());
    // A developer's window: its caption is not translated.
    setWindowTitle(QStringLiteral("Debug Info"));
    setFixedSize(986, 490);
    setStyleSheet(ui::dialogStyleSheet());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(2, 2, 982, 426);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPointSize(9);
    Memo1->setFont(mono);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(453, 442, 80, 32);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    m_components.add(Memo1);
    m_components.add(Button1);
}

TFrmDebugInfo::~TFrmDebugInfo() = default;

void TFrmDebugInfo::addLine(const QString &line)
{
    Memo1->appendPlainText(line);
}

void TFrmDebugInfo::attachTraceSink()
{
    QPointer<TFrmDebugInfo> self(this);
    core::setTraceHandler([self](const QString &line) {
        if (self)
            self->addLine(line);
    });
    core::setTraceClearHandler([self] {
        if (self)
            self->Memo1->clear();
    });
}

void TFrmDebugInfo::Button1Click()
{
    close();
}
