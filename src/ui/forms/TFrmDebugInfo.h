#pragma once

#include "ComponentList.h"

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

// The developer's trace window: the lines the selection checks write, one per line.
class TFrmDebugInfo : public QDialog, public ComponentOwner
{
    Q_OBJECT

public:
    explicit TFrmDebugInfo(QWidget *parent = nullptr);
    ~TFrmDebugInfo() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmDebugInfo"); }

    // Appends one trace line to Memo1.
    void addLine(const QString &line);
    // Makes this window the target of core::traceLine until it is destroyed.
    void attachTraceSink();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    void Button1Click();

    ComponentList m_components;
};

extern QPointer<TFrmDebugInfo> FrmDebugInfo;
