#include "TFrmAgreement.h"

#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "skin/SkinPalette.h"
#include "skin/TSkinButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

QPointer<TFrmAgreement> FrmAgreement;

namespace {

const QString kSystem = QStringLiteral("System");

// Shown when the program folder holds no picture of the terms.
const char *const kTermsText =
    "<h3>Terms of use of KOVA</h3>"
    "<p>KOVA helps engineers choose electric actuators, rotary tables and grippers from the "
    "catalogue. The results are computed from the conditions you enter and from the catalogue "
    "data shipped with the program.</p>"
    "<p><b>1. Purpose.</b> The selection results are a guide for choosing a product. Before "
    "ordering, check the chosen model against the current catalogue and its instructions "
    "for use.</p>"
    "<p><b>2. Your conditions.</b> The results are only as sound as the operating conditions "
    "entered. Allow margins for conditions the program does not model, such as shocks, "
    "vibration, dust and temperature changes.</p>"
    "<p><b>3. Catalogue data.</b> Catalogue values may change without notice. Use the online "
    "update, when available, to keep the data current.</p>"
    "<p><b>4. Liability.</b> No liability is accepted for damage arising from the use of the "
    "results without checking them as described above.</p>"
    "<p><b>5. Copies.</b> You may install the program on the computers of your organisation. "
    "The catalogue data and pictures may not be extracted for other uses.</p>"
    "<p>Choose <b>Agree</b> to accept these terms and start the program, or <b>Disagree</b> "
    "to end it.</p>";

struct CodeLanguage
{
    int code;
    const char *language;
    const char *flag; // System.ini key enabling it; null: always enabled
};

// The terms screen reads the French and Russian flags under their own keys.
constexpr CodeLanguage kInstallerCodes[] = {
    {1028, "ChineseTraditional", "ChineseTraditional"}, {1031, "German", "German"},
    {1033, "English", nullptr},  {1034, "Spanish", "Spanish"},  {1036, "French", "Parleyvoo"},
    {1040, "Italian", "Italian"}, {1041, "Japanese", "Japanese"}, {1042, "Korean", "Korean"},
    {1044, "Portuguese", "Portuguese"}, {1049, "Russian", "Russia"}, {2052, "Chinese", "Chinese"},
};

TSkinButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new TSkinButton(parent);
    button->setObjectName(name);
    button->setSkinButtonStyle(sbsBtn);
    button->setCaption(caption);
    button->setGeometry(geometry);
    return button;
}

QLabel *hiddenText(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

} // namespace

TFrmAgreement::TFrmAgreement(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(528, 593);
    buildClient();
    connect(skbAgree, &TSkinButton::clicked, this, [this] { skbAgreeClick(); });
    connect(skbUnAgree, &TSkinButton::clicked, this, [this] { skbUnAgreeClick(); });

    CheckInstallLanguage();
    ProgramFolder = ProgramPath;
    TermsLanguage = core::IniFile(core::systemIniPath())
                        .readString(kSystem, QStringLiteral("DefaultLanguage"),
                                    QStringLiteral("English"));
    loadTerms();
    applyIniTexts();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmAgreement::~TFrmAgreement() = default;

void TFrmAgreement::buildClient()
{
    labTitle = new QLabel(QStringLiteral("Terms of use"), panClient);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setGeometry(10, 6, 496, 24);
    QFont font = labTitle->font();
    font.setBold(true);
    font.setPixelSize(15);
    labTitle->setFont(font);
    labTitle->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));

    ScrollBox1 = new QScrollArea(panClient);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(0, 34, 516, 446);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setStyleSheet(
        QStringLiteral("QScrollArea { background: white; border: 1px solid %1; }")
            .arg(ui::palette::slate200().name()));
    imgAgree = new QLabel;
    imgAgree->setObjectName(QStringLiteral("imgAgree"));
    imgAgree->setAutoFillBackground(true);
    imgAgree->setStyleSheet(QStringLiteral("background: white;"));
    ScrollBox1->setWidget(imgAgree);
    ScrollBox1->setAlignment(Qt::AlignHCenter);

    skbUnAgree = makeButton(panClient, QStringLiteral("skbUnAgree"), QStringLiteral("Disagree"),
                            QRect(2, 490, 250, 34));
    skbAgree = makeButton(panClient, QStringLiteral("skbAgree"), QStringLiteral("Agree"),
                          QRect(264, 490, 250, 34));
    Message1 = hiddenText(panClient, QStringLiteral("Message1"),
                          QStringLiteral("Thank you for accepting the terms of use."));
    Message2 = hiddenText(panClient, QStringLiteral("Message2"),
                          QStringLiteral("Show the terms again at the next start?"));
    Display = hiddenText(panClient, QStringLiteral("Display"), QStringLiteral("Show again"));
    UnDisplay = hiddenText(panClient, QStringLiteral("UnDisplay"), QStringLiteral("Don't show"));
    Confirme = hiddenText(panClient, QStringLiteral("Confirme"), QStringLiteral("Terms of use"));

    for (QWidget *w : std::initializer_list<QWidget *>{labTitle, ScrollBox1, imgAgree, skbUnAgree,
                                                       skbAgree, Message1, Message2, Display,
                                                       UnDisplay, Confirme})
        components().add(w);
}

void TFrmAgreement::loadTerms()
{
    const QString picture = core::findProgramFile(QStringLiteral("Language/") + TermsLanguage
                                                  + QStringLiteral(".bmp"));
    QPixmap pixmap;
    if (!picture.isEmpty() && pixmap.load(picture)) {
        imgAgree->setPixmap(pixmap);
        imgAgree->resize(pixmap.size());
        return;
    }
    imgAgree->setTextFormat(Qt::RichText);
    imgAgree->setWordWrap(true);
    imgAgree->setMargin(14);
    imgAgree->setText(QString::fromUtf8(kTermsText));
    imgAgree->setFixedWidth(ScrollBox1->width() - 20);
    imgAgree->adjustSize();
}

void TFrmAgreement::applyIniTexts()
{
    const core::IniFile ini(core::systemIniPath());
    const QString section = TermsLanguage;
    const QString fontName = ini.readString(section, QStringLiteral("FontName"), QString());
    if (!fontName.isEmpty()) {
        QFont f = font();
        f.setFamily(fontName);
        setFont(f);
    }
    labTitle->setText(ini.readString(section, QStringLiteral("labTitle"), labTitle->text()));
    for (QLabel *label : {Message1, Message2, Display, UnDisplay, Confirme})
        label->setText(ini.readString(section, label->objectName(), label->text()));
    for (TSkinButton *button : {skbAgree, skbUnAgree})
        button->setCaption(ini.readString(section, button->objectName(), button->Caption()));
    setWindowTitle(labTitle->text());
}

void TFrmAgreement::CheckInstallLanguage()
{
    core::IniFile ini(core::systemIniPath());
    InstallLanPath = ini.readString(kSystem, QStringLiteral("InstallLanPath"), QString());
    StartNum = ini.readInteger(kSystem, QStringLiteral("StartNum"), 0);
    const std::optional<QString> firstLine = core::takeInstallerLanguageLine(InstallLanPath);
    if (!firstLine)
        return;
    if (StartNum != 0)
        return;
    int code = 0;
    if (!core::IniFile::parseInteger(firstLine->trimmed(), &code))
        return;
    QString language = ini.readString(kSystem, QStringLiteral("DefaultLanguage"),
                                      QStringLiteral("English"));
    for (const CodeLanguage &entry : kInstallerCodes) {
        if (entry.code != code)
            continue;
        const bool enabled =
            !entry.flag || ini.readInteger(kSystem, QLatin1String(entry.flag), 1) == 1;
        language = enabled ? QLatin1String(entry.language) : QStringLiteral("English");
    }
    ini.writeString(kSystem, QStringLiteral("DefaultLanguage"), language);
    if (ini.writeInteger(kSystem, QStringLiteral("StartNum"), 1))
        StartNum = 1;
}

void TFrmAgreement::skbAgreeClick()
{
    const QString captions = Display->text() + QLatin1Char(';') + UnDisplay->text();
    const int answer = ShowMessageBox(Message1->text() + QStringLiteral("\r\n") + Message2->text(),
                                      Confirme->text(), MsgDlgType::Custom,
                                      MsgButtons::Yes | MsgButtons::No, captions, 1, false);
    if (answer != ModalResult::Yes) {
        core::IniFile ini(core::systemIniPath());
        if (!ini.writeString(kSystem, QStringLiteral("DisplayAgree"), QStringLiteral("0")))
            qWarning("cannot write DisplayAgree to %s", qPrintable(ini.fileName()));
    }
    IsAgree = true;
    close();
}

void TFrmAgreement::skbUnAgreeClick()
{
    IsAgree = false;
    close();
}
