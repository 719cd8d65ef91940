#pragma once

#include "ComponentList.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;

// The please-wait box shown while the catalogue search runs.
class TFrmWaitForm : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    explicit TFrmWaitForm(QWidget *parent = nullptr);
    ~TFrmWaitForm() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmWaitForm"); }
    void applyTexts();
    // Applies the texts again when the language changed since they were applied: the box
    // is kept from one search to the next.
    void followLanguage();

    QLabel *LblTitle = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *LblInfo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ComponentList m_components;
    QString m_textsLanguage;
};

extern QPointer<TFrmWaitForm> FrmWaitForm;
