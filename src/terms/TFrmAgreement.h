#pragma once

#include "skin/TFrmShell.h"

#include <QPointer>

#include <array>
#include <functional>

class QImage;
class QAction;
class QLabel;
class TFrmPrintAgree;
class QScrollArea;
class TSkinButton;

// The terms of use, shown before anything else while DisplayAgree is set. The engineer agrees
// or disagrees; the main routine ends the program unless IsAgree. Its texts and font come from
// System.ini, section named after the default language (keys named after the controls), not
// from the language files; the terms themselves are the picture Language/<language>.bmp, or
// the program's own text when there is none. The terms can be printed, and in another language
// than Japanese the Japanese terms can be shown. It also takes over the installer's first-start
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
    void PrintClick();
    void skbJapenClick();

    QString CloseCaption;
    int SplitRow = 0;
    QString ProgramFolder;
    QString TermsLanguage;
    // Chinese, English, German, Italian, Japanese, Korean, French, Portuguese, Spanish,
    // Russian, ChineseTraditional.
    std::array<bool, 11> LanEnabled{};
    bool IsAgree = false;

    QLabel *labTitle = nullptr;
    QAction *HelpAct = nullptr; // F1
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *imgAgree = nullptr;
    TSkinButton *skbUnAgree = nullptr;
    TSkinButton *skbAgree = nullptr;
    TSkinButton *skbPrint = nullptr;
    TSkinButton *skbJapen = nullptr;
    QLabel *Message1 = nullptr;
    QLabel *Message2 = nullptr;
    QLabel *Display = nullptr;
    QLabel *UnDisplay = nullptr;
    QLabel *Confirme = nullptr;

private:
    void buildClient();
    void readLanguageFlags();
    void loadTerms();
    void applyIniTexts();
};

extern QPointer<TFrmAgreement> FrmAgreement;

namespace terms {

// The print of a terms picture: a preview of its pages. Tests replace the output.
using TermsPreview = std::function<void(TFrmPrintAgree &report)>;
void setTermsPreview(TermsPreview preview);
// Builds the print form for picture, shows its preview and answers the first cut row. The
// preview speaks language while the program has read no language yet (the terms come first).
int printTerms(const QImage &picture, QWidget *owner, const QString &language);

} // namespace terms
