/*
 * Shows the terms of use and records whether the engineer accepts them. The constructor builds the
 * controls with English texts, lets the installer's language choice update System.ini, and only
 * then reads the language that picks the picture, font and captions, so the order of these steps
 * matters. Both answer buttons set IsAgree and close the window. Printing goes through
 * terms::printTerms, which the Japanese terms screen uses too; it lays the picture out on pages
 * and, if needed, lends the preview the texts of the terms' language.
 */
#include "TFrmAgreement.h"

#include "InstallerLanguage.h"
#include "TFrmAgreement_Japen.h"
#include "TFrmPrintAgree.h"
#include "TermsScreen.h"

#include "CommonGui.h"
#include "FileUtils.h"
#include "Globals.h"
#include "IniFile.h"
#include "MessageService.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "forms/FormTexts.h"
#include "skin/SkinPalette.h"
#include "skin/TSkinButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QImage>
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

// Holds a text for the message box of skbAgreeClick. The explicit hide keeps the label hidden when
// its parent is shown, and the object name doubles as the key under which applyIniTexts looks for
// a translation.
QLabel *hiddenText(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

// The flags in the order of LanEnabled; the terms screen reads French and Russian under
// their own keys.
constexpr const char *kFlagKeys[] = {"Chinese", "English",   "German",     "Italian",
                                     "Japanese", "Korean",   "Parleyvoo",  "Portuguese",
                                     "Spanish",  "Russia",   "ChineseTraditional"};

terms::TermsPreview &termsPreview()
{
    static terms::TermsPreview preview;
    return preview;
}

// The terms are shown before start-up reads the program's language, so the preview would find
// none of its captions: for the time it is shown they come from the terms' language file.
class TermsLanguageTexts
{
public:
    explicit TermsLanguageTexts(const QString &language)
    {
        // A caption that can already be found means a language is loaded: m_texts then stays null
        // and the current text source is left alone.
        if (!ui::itemText(QStringLiteral("FrmPrint"), QStringLiteral("ActPrint.Caption")).isEmpty())
            return; // the program's language is read
        const QString file = TBaseClass::languageFileOf(language);
        if (file.isEmpty())
            return;
        m_texts = std::make_unique<TXMLLan>(file);
        if (!m_texts->active()) {
            m_texts.reset();
            return;
        }
        ui::TextSource source;
        source.item = [texts = m_texts.get()](const QString &form, const QString &item) {
            return texts->GetItemValue(form, item);
        };
        source.message = [texts = m_texts.get()](const QString &key) {
            return texts->GetMessage(key);
        };
        source.language = [language] { return language; };
        m_replaced = ui::setTextSource(std::move(source));
    }
    ~TermsLanguageTexts()
    {
        // This body runs before the members are destroyed, so the old source is back before the
        // TXMLLan that the lambdas point to is freed. A null m_texts means nothing was replaced.
        if (m_texts)
            ui::setTextSource(std::move(m_replaced));
    }
    TermsLanguageTexts(const TermsLanguageTexts &) = delete;
    TermsLanguageTexts &operator=(const TermsLanguageTexts &) = delete;

private:
    std::unique_ptr<TXMLLan> m_texts;
    ui::TextSource m_replaced;
};

} // namespace

TFrmAgreement::TFrmAgreement(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(528, 593);
    buildClient();
    connect(skbAgree, &TSkinButton::clicked, this, [this] { skbAgreeClick(); });
    connect(skbUnAgree, &TSkinButton::clicked, this, [this] { skbUnAgreeClick(); });
    connect(skbPrint, &TSkinButton::clicked, this, [this] { PrintClick(); });
    connect(skbJapen, &TSkinButton::clicked, this, [this] { skbJapenClick(); });
    // No help page is about the terms: F1 opens the help's first page.
    HelpAct = ui::addHelpKey(this, QStringLiteral("0.htm"));

    // Must come before DefaultLanguage is read below, because a first start may write a new value
    // there.
    CheckInstallLanguage();
    readLanguageFlags();
    ProgramFolder = ProgramPath;
    TermsLanguage = core::IniFile(core::systemIniPath())
                        .readString(kSystem, QStringLiteral("DefaultLanguage"),
                                    QStringLiteral("English"));
    skbJapen->setVisible(TermsLanguage != QLatin1String("Japanese"));
    loadTerms();
    // Fonts and captions apply also when the picture is missing.
    applyIniTexts();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFrmAgreement::~TFrmAgreement() = default;

// The English captions given here are the fallbacks of applyIniTexts, and the object names of the
// buttons and hidden texts are its keys, so renaming one also changes the key read from
// System.ini. Both button rows end at the same right edge: 388 + 122 and 260 + 250 give 510.
void TFrmAgreement::buildClient()
{
    labTitle = terms::makeTermsTitle(panClient, QStringLiteral("labTitle"),
                                     QStringLiteral("Terms of use"));
    ScrollBox1 = terms::makeTermsScrollBox(panClient, QRect(0, 34, 516, 412), &imgAgree);
    skbPrint = terms::makeTermsButton(panClient, QStringLiteral("skbPrint"), QStringLiteral("Print"),
                                      QRect(260, 452, 122, 34));
    skbJapen = terms::makeTermsButton(panClient, QStringLiteral("skbJapen"),
                                      QStringLiteral("Japanese terms"), QRect(388, 452, 122, 34));
    skbUnAgree = terms::makeTermsButton(panClient, QStringLiteral("skbUnAgree"),
                                        QStringLiteral("Disagree"), QRect(6, 492, 250, 34));
    skbAgree = terms::makeTermsButton(panClient, QStringLiteral("skbAgree"), QStringLiteral("Agree"),
                                      QRect(260, 492, 250, 34));
    Message1 = hiddenText(panClient, QStringLiteral("Message1"),
                          QStringLiteral("Thank you for accepting the terms of use."));
    Message2 = hiddenText(panClient, QStringLiteral("Message2"),
                          QStringLiteral("Show the terms again at the next start?"));
    Display = hiddenText(panClient, QStringLiteral("Display"), QStringLiteral("Show again"));
    UnDisplay = hiddenText(panClient, QStringLiteral("UnDisplay"), QStringLiteral("Don't show"));
    Confirme = hiddenText(panClient, QStringLiteral("Confirme"), QStringLiteral("Terms of use"));

    for (QWidget *w : std::initializer_list<QWidget *>{labTitle, ScrollBox1, imgAgree, skbUnAgree,
                                                       skbAgree, skbPrint, skbJapen, Message1,
                                                       Message2, Display, UnDisplay, Confirme})
        components().add(w);
}

void TFrmAgreement::readLanguageFlags()
{
    const core::IniFile ini(core::systemIniPath());
    // A missing key counts as 1, so a language is enabled unless System.ini says otherwise. Entry
    // i of kFlagKeys belongs to entry i of LanEnabled, so both must grow together and in the same
    // order.
    for (size_t i = 0; i < LanEnabled.size(); ++i)
        LanEnabled[i] = ini.readInteger(kSystem, QLatin1String(kFlagKeys[i]), 1) == 1;
}

void TFrmAgreement::loadTerms()
{
    // With TermsLanguage German this asks for Language/German.bmp. On success the label holds a
    // pixmap, which is how PrintClick tells the picture from the text.
    if (terms::loadTermsPicture(imgAgree, QStringLiteral("Language/") + TermsLanguage
                                              + QStringLiteral(".bmp")))
        return;
    imgAgree->setTextFormat(Qt::RichText);
    imgAgree->setWordWrap(true);
    imgAgree->setMargin(14);
    imgAgree->setText(QString::fromUtf8(kTermsText));
    // The scroll box does not size the label, so the width is fixed first, 516 - 20 = 496, and
    // adjustSize then takes the height from the text wrapped at that width.
    imgAgree->setFixedWidth(ScrollBox1->width() - 20);
    imgAgree->adjustSize();
}

void TFrmAgreement::applyIniTexts()
{
    const core::IniFile ini(core::systemIniPath());
    const QString section = TermsLanguage;
    terms::applyTermsFont(this, section);
    // Each caption falls back on the text its control already has, so a missing section or key
    // leaves the English one in place.
    labTitle->setText(ini.readString(section, QStringLiteral("labTitle"), labTitle->text()));
    CloseCaption = ini.readString(section, QStringLiteral("skbClose"), QString());
    for (QLabel *label : {Message1, Message2, Display, UnDisplay, Confirme})
        label->setText(ini.readString(section, label->objectName(), label->text()));
    for (TSkinButton *button : {skbAgree, skbUnAgree, skbPrint, skbJapen})
        button->setCaption(ini.readString(section, button->objectName(), button->Caption()));
    setWindowTitle(labTitle->text());
}

void TFrmAgreement::PrintClick()
{
    QImage picture = imgAgree->pixmap().toImage();
    if (picture.isNull()) {
        // Without a picture the screen shows the program's own text: that goes on paper, at
        // one pixel per pixel whatever the screen's scale.
        picture = QImage(imgAgree->size(), QImage::Format_RGB32);
        // A new QImage has undefined contents, and white is also what SetPicture takes for an
        // empty row.
        picture.fill(Qt::white);
        imgAgree->render(&picture);
    }
    SplitRow = terms::printTerms(picture, this, TermsLanguage);
}

void TFrmAgreement::skbJapenClick()
{
    if (!FrmAgreement_Japen)
        FrmAgreement_Japen = new TFrmAgreement_Japen(this);
    // The title names the terms the view shows, in their language; the buttons stay in the
    // engineer's.
    const QString title = core::IniFile(core::systemIniPath())
                              .readString(QStringLiteral("Japanese"), QStringLiteral("labTitle"),
                                          labTitle->text());
    FrmAgreement_Japen->labTitle1->setText(title);
    FrmAgreement_Japen->setWindowTitle(title);
    FrmAgreement_Japen->skbPrint1->setCaption(skbPrint->Caption());
    FrmAgreement_Japen->skbClose->setCaption(CloseCaption);
    FrmAgreement_Japen->exec();
    // Deleting the form also nulls the global QPointer, so the next click builds a new one.
    delete FrmAgreement_Japen.data();
}

// Turns the installer's line into DefaultLanguage at the first start only. StartNum 0 means that
// no choice has been stored yet; it is set to 1 after the language is written. A line that is not
// a number leaves both keys as they were.
void TFrmAgreement::CheckInstallLanguage()
{
    core::IniFile ini(core::systemIniPath());
    InstallLanPath = ini.readString(kSystem, QStringLiteral("InstallLanPath"), QString());
    StartNum = ini.readInteger(kSystem, QStringLiteral("StartNum"), 0);
    // Called before StartNum is tested, so it also runs at later starts, where the line no longer
    // changes the language.
    const std::optional<QString> firstLine = core::takeInstallerLanguageLine(InstallLanPath);
    if (!firstLine)
        return;
    if (StartNum != 0)
        return;
    int code = 0;
    if (!core::IniFile::parseInteger(firstLine->trimmed(), &code))
        return;
    const std::optional<QString> chosen = terms::installerLanguage(code, [&ini](const QString &key) {
        return ini.readInteger(kSystem, key, 1) == 1;
    });
    // When the code yields no language, the present default is written back, or English if the key
    // is missing.
    const QString language = chosen ? *chosen
                                     : ini.readString(kSystem, QStringLiteral("DefaultLanguage"),
                                                      QStringLiteral("English"));
    ini.writeString(kSystem, QStringLiteral("DefaultLanguage"), language);
    // The global follows the file: if the write fails it stays 0, and the language counts as not
    // chosen yet.
    if (ini.writeInteger(kSystem, QStringLiteral("StartNum"), 1))
        StartNum = 1;
}

void TFrmAgreement::skbAgreeClick()
{
    const QString captions = Display->text() + QLatin1Char(';') + UnDisplay->text();
    const int answer = ShowMessageBox(Message1->text() + QStringLiteral("\r\n") + Message2->text(),
                                      Confirme->text(), MsgDlgType::Custom,
                                      MsgButtons::Yes | MsgButtons::No, captions, 1, false);
    // Only Yes leaves DisplayAgree as it is; any other answer stores 0 there. A failed write is
    // just logged, and the acceptance still stands.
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
    // IsAgree starts as false, so closing the window without either button also counts as a
    // refusal.
    IsAgree = false;
    close();
}

namespace terms {

void setTermsPreview(TermsPreview preview)
{
    termsPreview() = std::move(preview);
}

int printTerms(const QImage &picture, QWidget *owner, const QString &language)
{
    TFrmPrintAgree report(owner);
    const int split = report.SetPicture(picture);
    if (termsPreview()) {
        termsPreview()(report);
    } else {
        // Lives to the end of this block, so the failure message below is also shown while the
        // borrowed texts are in force.
        const TermsLanguageTexts texts(language);
        const report::OutputResult shown = report.Preview(owner);
        if (!shown.ok)
            report::showOutputFailure(shown.messageKey);
    }
    return split;
}

} // namespace terms
