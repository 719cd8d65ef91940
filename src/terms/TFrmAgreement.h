#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

class QLabel;
class QScrollArea;
class TSkinButton;

// The terms of use, shown before anything else while DisplayAgree is set. The engineer agrees
// or disagrees; the main routine ends the program unless IsAgree. Its texts come from
// System.ini, section named after the default language (keys named after the controls), not
// from the language files; the terms themselves are the picture Language/<language>.bmp, or
// the program's own text when there is none. It also takes over the installer's first-start
// language, like the application object does later.
class TFrmAgreement : public TFrmShell
{
    Q_OBJECT

public:
    explicit TFrmAgreement(QWidget *parent = nullptr);
    ~TFrmAgreement() override;

    QString formName() const override { return QStringLiteral("FrmAgreement"); }

    // The first-start language choice from the installer's language file (InstallLanPath).
    static void CheckInstallLanguage();

    void skbAgreeClick();
    void skbUnAgreeClick();

    QString ProgramFolder;
    QString TermsLanguage;
    bool IsAgree = false;

    QLabel *labTitle = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *imgAgree = nullptr;
    TSkinButton *skbUnAgree = nullptr;
    TSkinButton *skbAgree = nullptr;
    QLabel *Message1 = nullptr;
    QLabel *Message2 = nullptr;
    QLabel *Display = nullptr;
    QLabel *UnDisplay = nullptr;
    QLabel *Confirme = nullptr;

private:
    void buildClient();
    void loadTerms();
    void applyIniTexts();
};

extern QPointer<TFrmAgreement> FrmAgreement;
