/*
 * Shows the Japanese terms picture with a print and a close button. The terms screen creates the
 * form, gives it its title and captions, runs it modally and deletes it, so the texts set here are
 * only placeholders. The font face follows the default language instead of Japanese, since the
 * captions are in that language.
 */
#include "TFrmAgreement_Japen.h"

#include "CommonGui.h"
#include "IniFile.h"
#include "SystemIni.h"
#include "TFrmAgreement.h"
#include "TermsScreen.h"
#include "skin/TSkinButton.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

QPointer<TFrmAgreement_Japen> FrmAgreement_Japen;

TFrmAgreement_Japen::TFrmAgreement_Japen(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(528, 593);
    HelpAct = ui::addHelpKey(this, QStringLiteral("0.htm"));
    labTitle1 = terms::makeTermsTitle(panClient, QStringLiteral("labTitle1"),
                                      QStringLiteral("Terms of use"));
    ScrollBox1 = terms::makeTermsScrollBox(panClient, QRect(0, 34, 516, 452), &imgAgree);
    skbPrint1 = terms::makeTermsButton(panClient, QStringLiteral("skbPrint1"),
                                       QStringLiteral("Print"), QRect(260, 492, 125, 34));
    skbClose = terms::makeTermsButton(panClient, QStringLiteral("skbClose"), QString(),
                                      QRect(388, 492, 125, 34));
    for (QWidget *w : std::initializer_list<QWidget *>{labTitle1, ScrollBox1, imgAgree, skbPrint1,
                                                       skbClose})
        components().add(w);
    // The Japanese terms belong to this screen; they are shipped beside the language files.
    terms::loadTermsPicture(imgAgree, QStringLiteral("Language/AgreeJapanese.bmp"));
    const QString language = core::IniFile(core::systemIniPath())
                                 .readString(QStringLiteral("System"),
                                             QStringLiteral("DefaultLanguage"),
                                             QStringLiteral("English"));
    // Has to follow the building of the controls, since it changes only the labels and buttons
    // that exist by then.
    terms::applyTermsFont(this, language);
    connect(skbPrint1, &TSkinButton::clicked, this, [this] { skbPrint1Click(); });
    connect(skbClose, &TSkinButton::clicked, this, [this] { skbCloseClick(); });
    // Centres the form on the usable part of the screen, which needs the fixed size set above.
    // With 1920 x 1080 available from 0,0 the two centres are 959,539 and 263,296, so the form
    // goes to 696,243.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmAgreement_Japen::~TFrmAgreement_Japen() = default;

void TFrmAgreement_Japen::skbPrint1Click()
{
    // The preview speaks the language of the terms screen that opened this one, as its
    // buttons do.
    const auto *owner = qobject_cast<const TFrmAgreement *>(parentWidget());
    // Without a terms screen as parent the cast gives null, and the preview falls back on English.
    terms::printTerms(imgAgree->pixmap().toImage(), this,
                      owner ? owner->TermsLanguage : QStringLiteral("English"));
}

void TFrmAgreement_Japen::skbCloseClick()
{
    close();
}
