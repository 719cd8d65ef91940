#pragma once

#include "ComponentList.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The start-up picture with its gauge, shown while the main window and the start-up forms
// are created; each step of the start-up advances the gauge, 100 in all.
class TFrmSplash : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    // version: the value of Version in section System of System.ini ("0" when missing).
    explicit TFrmSplash(const QString &version, QWidget *parent = nullptr);
    ~TFrmSplash() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmSplash"); }

    // Advances the gauge of FrmSplash by Amount; does nothing when FrmSplash is empty.
    static void StepProgress(int Amount);
    // The gauge position after a step: Amount added, kept within 0..100.
    static int nextPosition(int position, int amount);
    static QString versionCaption(const QString &version);

    QLabel *imgSplash = nullptr;
    QProgressBar *gueLogin = nullptr;
    QLabel *LblVersion = nullptr;

private:
    ComponentList m_components;
};

// The splash while start-up runs; empty afterwards.
extern QPointer<TFrmSplash> FrmSplash;
