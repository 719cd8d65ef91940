/*
 * Builds the panel that shows the part numbers, controller photo and specifications of the chosen
 * model, and handles its product page, catalogue and change of controller. The constructor
 * installs a column layout that the two build methods then fill from top to bottom, so the show
 * methods can count on the fields being there. A change of controller runs through
 * changeController(), which prepares the chooser, runs it and takes the choice; an accepted choice
 * ends in showPartNumbers(), the same path as a first display. Both link buttons go through the
 * one opener in m_opener, which can be replaced.
 */
#include "ResultPartsPanel.h"

#include "FileUtils.h"

#include "CommonGui.h"
#include "ComponentList.h"
#include "MessageService.h"
#include "forms/FormTexts.h"
#include "Globals.h"
#include "widgets/ResultWidgetKit.h"
#include "TBaseClass.h"
#include "forms/TFrmGurippaChange.h"
#include "TXMLLan.h"
#include "skin/TSkinButton.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"
#include "widgets/WrappingLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldHeight = resultkit::kFieldHeight;
constexpr QSize kPhotoSize(150, 112);

QLineEdit *field(const QString &name, QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft)
{
    return resultkit::resultField(name, parent, alignment);
}

// A unit shown beside a specification; fixed, the catalogue gives these figures in it.
QLabel *unitText(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // The same width as the buttons of powerUnit(), so both halves of the specification grid have
    // equal unit columns.
    l->setFixedWidth(40);
    return l;
}

TSpeedButtonEx *powerUnit(const QString &name, QWidget *parent)
{
    auto *b = new TSpeedButtonEx(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("W"));
    b->setFixedSize(40, kFieldHeight);
    return b;
}

// The holder becomes the parent of both labels and deletes them with itself; pointers kept
// elsewhere stay usable as long as the holder lives. With no spacing or margins, hiding the second
// label leaves just the height of the first.
QWidget *twoLineCaption(QLabel *first, QLabel *second, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *lines = new QVBoxLayout(holder);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    first->setParent(holder);
    second->setParent(holder);
    lines->addWidget(first);
    lines->addWidget(second);
    return holder;
}

} // namespace

ResultPartsPanel::ResultPartsPanel(QWidget *parent)
    : QWidget(parent)
    , m_opener(ui::openWithDesktop)
{
    // Must exist before the build methods run: both fetch it again through layout() and cast it to
    // QVBoxLayout. Replacing it by another kind of layout would break those casts.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    buildPartNumbers();
    buildSpecifications();
}

ResultPartsPanel::~ResultPartsPanel() = default;

void ResultPartsPanel::buildPartNumbers()
{
    // Created without a parent; the panel's column takes ownership when the finished row is added
    // at the end of this method. The same holds for the grid, which this row takes over.
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 150);

    Lblshezhi = resultkit::sectionTitle(QStringLiteral("Lblshezhi"),
                                        QStringLiteral("Part numbers to order"), this);
    Lblpinfan1 = resultkit::namedLabel(QStringLiteral("Lblpinfan1"), QStringLiteral("Set"), this);
    Edtpinfan1 = field(QStringLiteral("Edtpinfan1"), this);
    Lbldanti
        = resultkit::sectionTitle(QStringLiteral("Lbldanti"), QStringLiteral("Single units"), this);
    Lblpinfan2
        = resultkit::namedLabel(QStringLiteral("Lblpinfan2"), QStringLiteral("Actuator"), this);
    Edtpinfan2 = field(QStringLiteral("Edtpinfan2"), this);
    Lblpinfan3
        = resultkit::namedLabel(QStringLiteral("Lblpinfan3"), QStringLiteral("Controller"), this);
    Edtpinfan3 = field(QStringLiteral("Edtpinfan3"), this);
    for (QLineEdit *e : {Edtpinfan1, Edtpinfan2, Edtpinfan3}) {
        // Starts from the field's own font, so only the weight changes and family and size stay as
        // they were.
        QFont mono = e->font();
        mono.setBold(true);
        e->setFont(mono);
    }
    sbChange = new TSkinButton(this);
    sbChange->setObjectName(QStringLiteral("sbChange"));
    sbChange->setSkinButtonStyle(sbsBtn);
    // A starting text: ResultPage::applyControllerTexts() replaces it, along with the labels of
    // the set and the controller.
    sbChange->setCaption(QStringLiteral("Change controller"));
    sbChange->setFixedSize(150, 26);
    connect(sbChange, &TSkinButton::clicked, this, &ResultPartsPanel::changeControllerClicked);

    // Section titles span both columns; the rows under them hold a caption in column 0 and its
    // field in column 1, which takes the spare width.
    grid->addWidget(Lblshezhi, 0, 0, 1, 2);
    grid->addWidget(Lblpinfan1, 1, 0);
    grid->addWidget(Edtpinfan1, 1, 1);
    grid->addWidget(Lbldanti, 2, 0, 1, 2);
    grid->addWidget(Lblpinfan2, 3, 0);
    grid->addWidget(Edtpinfan2, 3, 1);
    grid->addWidget(Lblpinfan3, 4, 0);
    grid->addWidget(Edtpinfan3, 4, 1);
    grid->addWidget(sbChange, 5, 1, Qt::AlignRight);
    top->addLayout(grid, 1);

    controllerPicture = new PictureBox(this);
    controllerPicture->setObjectName(QStringLiteral("controllerPicture"));
    // The size is fixed so that the fields beside it do not move when a photo appears, changes or
    // is cleared.
    controllerPicture->setFixedSize(kPhotoSize);
    controllerPicture->setAlignment(Qt::AlignCenter);
    controllerPicture->setFrameShape(QFrame::StyledPanel);
    top->addWidget(controllerPicture, 0, Qt::AlignTop);
    static_cast<QVBoxLayout *>(layout())->addLayout(top);
}

void ResultPartsPanel::buildSpecifications()
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    captionSpecifications = resultkit::sectionTitle(QStringLiteral("captionSpecifications"),
                                                    QStringLiteral("Specifications"), this);
    column->addWidget(captionSpecifications);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Columns 0 to 2 hold caption, value and unit of the left half, column 3 is the gap, and
    // columns 4 to 6 repeat the pattern on the right. Only the two value columns stretch, so they
    // share the extra width equally.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    grid->setColumnMinimumWidth(3, 16);

    captionPowerRated = resultkit::namedLabel(QStringLiteral("captionPowerRated"),
                                              QStringLiteral("Rated power"), this);
    RetPower_rated = field(QStringLiteral("RetPower_rated"), this, Qt::AlignRight);
    SBPower_rated = powerUnit(QStringLiteral("SBPower_rated"), this);
    LblPower_stand_by1 = resultkit::namedLabel(QStringLiteral("LblPower_stand_by1"),
                                               QStringLiteral("Stand-by power"), this);
    // Starts empty, so the layout step at the end of this method hides it until a text with a
    // second line is set.
    LblPower_stand_by2
        = resultkit::namedLabel(QStringLiteral("LblPower_stand_by2"), QString(), this);
    RetPower_stand_by = field(QStringLiteral("RetPower_stand_by"), this, Qt::AlignRight);
    SBPower_stand_by = powerUnit(QStringLiteral("SBPower_stand_by"), this);
    LblPower_instantaneous1 = resultkit::namedLabel(QStringLiteral("LblPower_instantaneous1"),
                                                    QStringLiteral("Maximum instantaneous"), this);
    LblPower_instantaneous2 = resultkit::namedLabel(QStringLiteral("LblPower_instantaneous2"),
                                                    QStringLiteral("power"), this);
    RetPower_instantaneous = field(QStringLiteral("RetPower_instantaneous"), this, Qt::AlignRight);
    SBPower_instantaneous = powerUnit(QStringLiteral("SBPower_instantaneous"), this);
    captionGuide
        = resultkit::namedLabel(QStringLiteral("captionGuide"), QStringLiteral("Guide"), this);
    RetGuide = field(QStringLiteral("RetGuide"), this);
    captionDrive
        = resultkit::namedLabel(QStringLiteral("captionDrive"), QStringLiteral("Drive"), this);
    RetDrive = field(QStringLiteral("RetDrive"), this);

    captionLead
        = resultkit::namedLabel(QStringLiteral("captionLead"), QStringLiteral("Screw lead"), this);
    RetFeed_screw_lead = field(QStringLiteral("RetFeed_screw_lead"), this, Qt::AlignRight);
    captionRepeatability = resultkit::namedLabel(QStringLiteral("captionRepeatability"),
                                                 QStringLiteral("Repeatability"), this);
    RetRepeatability = field(QStringLiteral("RetRepeatability"), this, Qt::AlignRight);
    captionTemperature = resultkit::namedLabel(QStringLiteral("captionTemperature"),
                                               QStringLiteral("Ambient temperature"), this);
    RetTemperature = field(QStringLiteral("RetTemperature"), this, Qt::AlignRight);
    captionHumidity = resultkit::namedLabel(QStringLiteral("captionHumidity"),
                                            QStringLiteral("Ambient humidity"), this);
    RetHumidity = field(QStringLiteral("RetHumidity"), this, Qt::AlignRight);
    captionBodyMass = resultkit::namedLabel(QStringLiteral("captionBodyMass"),
                                            QStringLiteral("Body mass"), this);
    Retm_Main_body = field(QStringLiteral("Retm_Main_body"), this, Qt::AlignRight);

    grid->addWidget(captionPowerRated, 0, 0);
    grid->addWidget(RetPower_rated, 0, 1);
    grid->addWidget(SBPower_rated, 0, 2);
    // The two labels were created as children of the panel; they move into the holder here, and
    // the grid sees a single cell.
    grid->addWidget(twoLineCaption(LblPower_stand_by1, LblPower_stand_by2, this), 1, 0);
    grid->addWidget(RetPower_stand_by, 1, 1);
    grid->addWidget(SBPower_stand_by, 1, 2);
    grid->addWidget(twoLineCaption(LblPower_instantaneous1, LblPower_instantaneous2, this), 2, 0);
    grid->addWidget(RetPower_instantaneous, 2, 1);
    grid->addWidget(SBPower_instantaneous, 2, 2);
    grid->addWidget(captionGuide, 3, 0);
    // Guide and drive have no unit, so their fields also cover the unit column.
    grid->addWidget(RetGuide, 3, 1, 1, 2);
    grid->addWidget(captionDrive, 4, 0);
    grid->addWidget(RetDrive, 4, 1, 1, 2);

    // The unit texts are named (not registered: they hold no state) so the report finds them.
    const struct
    {
        QLabel *caption;
        QLineEdit *value;
        const char *unit;
        const char *unitName;
    } right[] = {{captionLead, RetFeed_screw_lead, "mm", "SBFeed_screw_lead"},
                 {captionRepeatability, RetRepeatability, "mm", "SBRepeatability"},
                 {captionTemperature, RetTemperature, "\u00b0C", "SbUseTemperature"},
                 {captionHumidity, RetHumidity, "%", "SBHumidity"},
                 {captionBodyMass, Retm_Main_body, "kg", "SBm_Main_body"}};
    // The bound has to match the number of entries in the table above. The entry's index is also
    // its grid row, so the order of the table is the order on screen.
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(right[r].caption, r, 4);
        grid->addWidget(right[r].value, r, 5);
        // The degree sign lies outside ASCII, hence the UTF-8 conversion; the object names below
        // are plain ASCII, for which Latin-1 is enough.
        QLabel *unit = unitText(QString::fromUtf8(right[r].unit), this);
        unit->setObjectName(QLatin1String(right[r].unitName));
        grid->addWidget(unit, r, 6);
    }
    column->addLayout(grid);

    BtnOpenWeb = new QPushButton(QStringLiteral("Product page"), this);
    BtnOpenWeb->setObjectName(QStringLiteral("BtnOpenWeb"));
    BtnPDF = new QPushButton(QStringLiteral("Catalogue"), this);
    BtnPDF->setObjectName(QStringLiteral("BtnPDF"));
    // The catalogue PDFs are not installed with the program: the button stays hidden.
    BtnPDF->hide();
    connect(BtnOpenWeb, &QPushButton::clicked, this, &ResultPartsPanel::BtnOpenWebClick);
    connect(BtnPDF, &QPushButton::clicked, this, &ResultPartsPanel::BtnPDFClick);
    // The note's text comes from the language file when the form applies its fixed texts.
    // Wrapped, and asked for its height at a width many times by each layout pass.
    Lblpinfanshuoming = new WrappingLabel(this);
    Lblpinfanshuoming->setObjectName(QStringLiteral("Lblpinfanshuoming"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Lblpinfanshuoming, 1);
    buttons->addWidget(BtnPDF);
    buttons->addWidget(BtnOpenWeb);
    column->addLayout(buttons);
    column->addStretch(1);
    // Applies the starting texts: the stand-by caption has an empty second line and shows one
    // line, the instantaneous caption has "power" there and shows two.
    layOutPowerCaption(LblPower_stand_by1, LblPower_stand_by2);
    layOutPowerCaption(LblPower_instantaneous1, LblPower_instantaneous2);
}

// Takes the members as they are, so it can only run once the constructor has built them. A new
// field with an entry of its own in the list has to be added here by hand.
void ResultPartsPanel::registerComponents(ComponentList &list)
{
    // clang-format off
    const std::initializer_list<QObject *> components{
        Lblshezhi, Lblpinfan1, Edtpinfan1,
        Lbldanti, Lblpinfan2, Edtpinfan2, Lblpinfan3, Edtpinfan3,
        sbChange, controllerPicture,
        captionSpecifications,
        captionPowerRated, RetPower_rated, SBPower_rated,
        LblPower_stand_by1, LblPower_stand_by2, RetPower_stand_by, SBPower_stand_by,
        LblPower_instantaneous1, LblPower_instantaneous2, RetPower_instantaneous,
        SBPower_instantaneous,
        captionGuide, RetGuide, captionDrive, RetDrive,
        captionLead, RetFeed_screw_lead, captionRepeatability, RetRepeatability,
        captionTemperature, RetTemperature, captionHumidity, RetHumidity,
        captionBodyMass, Retm_Main_body,
        Lblpinfanshuoming, BtnOpenWeb, BtnPDF};
    // clang-format on
    for (QObject *o : components)
        list.add(o);
}

// The numbers are written first, because the photo part below has several early returns. Those
// returns save looking up and decoding a picture that is already on display.
void ResultPartsPanel::showPartNumbers(const actuator::PartNumbers &parts)
{
    m_parts = parts;
    ui::showFromStart(Edtpinfan1, parts.setPartNo);
    ui::showFromStart(Edtpinfan2, parts.actuatorPartNo);
    ui::showFromStart(Edtpinfan3, parts.controllerPartNo);
    // What the photo depends on: the program folder, the photo's name and the count of installs.
    // Comparing these is enough to skip the file lookup.
    const PhotoSource source{ProgramPath, parts.ControllerPhoto, core::programFilesInstalls()};
    const QPixmap shown = controllerPicture->pixmap();
    // True only if the picture on display is the one this method put there. A pixmap set by
    // someone else has another cache key, and an empty picture never counts, so in both cases the
    // photo is looked up again.
    const bool ours = !shown.isNull() && shown.cacheKey() == m_photoKey;
    if (ours && source == m_photoSource)
        return;
    // Different photo names can lead to the same file; the check below then keeps the picture
    // without decoding it again.
    const QString file = actuator::controllerPictureFile(ProgramPath, parts.ControllerPhoto);
    // An install may have put another picture under the same name.
    const bool sameFile = ours && !file.isEmpty() && file == m_photoFile
                          && source.installs == m_photoSource.installs;
    // Stored even when the file turns out to be the same, so that the next call with this source
    // stops at the first check.
    m_photoSource = source;
    if (sameFile)
        return;
    // The photo is fitted into 144 by 106, which is kPhotoSize less 6 each way to leave room for
    // the frame. Proportions are kept: a 288 by 106 picture becomes 144 by 53. With no file, or
    // one that fails to load, the old photo is cleared, since it would show the wrong controller.
    QPixmap photo;
    if (!file.isEmpty() && photo.load(file))
        controllerPicture->setPixmap(
            photo.scaled(kPhotoSize - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        controllerPicture->clear();
    m_photoFile = file;
    // Read back from the widget after the change, so it describes what is on display. After a
    // clear the pixmap is null, and the next call tries the file again even for the same source.
    m_photoKey = controllerPicture->pixmap().cacheKey();
}

// A caption with a second line shows both; otherwise the first line stands beside its field.
void ResultPartsPanel::layOutPowerCaption(QLabel *first, QLabel *second)
{
    // A second line of blanks counts as none. With two lines the first is aligned to the bottom,
    // next to the second; alone it is centred on its field.
    const bool twoLines = !second->text().trimmed().isEmpty();
    second->setVisible(twoLines);
    first->setAlignment(Qt::AlignLeft | (twoLines ? Qt::AlignBottom : Qt::AlignVCenter));
}

void ResultPartsPanel::showSpecifications(const actuator::SpecificationTexts &spec)
{
    // Guide and drive arrive as a prefix and a number, and their names come from the language
    // file: id 3 is looked up under the key "3" with the given prefix.
    const auto groupName = [](const QString &prefix, int id) {
        // Without a loaded language the name is empty, which leaves the guide and drive fields
        // blank.
        if (!BaseClass || !BaseClass->Lan)
            return QString();
        return BaseClass->Lan->GetGroupValue(actuator::SpecificationGroup, QString::number(id),
                                             prefix);
    };
    // Written only where they change: a field given its own text again is drawn again.
    ui::showText(RetPower_rated, spec.powerRated);
    // Repeated at each display because the caption texts may have been replaced since the panel
    // was built, and with them the number of lines.
    layOutPowerCaption(LblPower_stand_by1, LblPower_stand_by2);
    ui::showText(RetPower_stand_by, spec.powerStandBy);
    layOutPowerCaption(LblPower_instantaneous1, LblPower_instantaneous2);
    ui::showText(RetPower_instantaneous, spec.powerInstantaneous);
    ui::showText(RetGuide, groupName(spec.guidePrefix, spec.guideId));
    ui::showText(RetDrive, groupName(spec.drivePrefix, spec.driveId));
    ui::showText(RetFeed_screw_lead, spec.feedScrewLead);
    ui::showText(RetRepeatability, spec.repeatability);
    ui::showText(RetTemperature, spec.temperature);
    ui::showText(RetHumidity, spec.humidity);
    ui::showText(Retm_Main_body, spec.mainBodyMass);
}

// Keeps the address for the click and enables the button only for a non-empty, valid one.
void ResultPartsPanel::setProductPage(const actuator::ProductPage &page, const QString &hint,
                                      const QString &noAddressHint)
{
    m_productPage = QUrl(page.url);
    const bool known = !page.url.isEmpty() && m_productPage.isValid();
    BtnOpenWeb->setEnabled(known);
    // Two empty hints mean that the present tooltip stays. If just one is given, the choice still
    // follows the address, so the tooltip may become empty.
    if (!hint.isEmpty() || !noAddressHint.isEmpty())
        BtnOpenWeb->setToolTip(known ? hint : noAddressHint);
}

void ResultPartsPanel::setPdfFile(const QString &path)
{
    // Only remembered here: nothing checks that the file exists, and an empty path makes the click
    // do nothing.
    m_pdfFile = path;
}

// Replaces the desktop opener set by the constructor for both buttons. An empty function is
// allowed and turns their clicks into no action.
void ResultPartsPanel::setUrlOpener(UrlOpener opener)
{
    m_opener = std::move(opener);
}

void ResultPartsPanel::BtnOpenWebClick()
{
    // Tested again here because the click handler does not rely on the button's enabled state.
    if (m_productPage.isValid() && !m_productPage.isEmpty() && m_opener)
        ui::openPageOrTell(m_productPage, m_opener);
}

void ResultPartsPanel::BtnPDFClick()
{
    // A local path needs fromLocalFile(): parsed as an ordinary URL, the drive letter of a Windows
    // path would be taken for the scheme.
    if (!m_pdfFile.isEmpty() && m_opener)
        ui::openPageOrTell(QUrl::fromLocalFile(m_pdfFile), m_opener);
}

// Fills the chooser but does not run it. It leaves behind a callback that refers to the model, so
// the model must outlive the chooser's use of it; changeController() removes the callback
// afterwards.
void ResultPartsPanel::prepareControllerChange(TFrmGurippaChange &chooser, const ResultSet &model,
                                               int voltageItemIndex,
                                               const std::function<QString(int k)> &controllerName)
{
    chooser.LblModleChange->setText(Lblpinfan3->text());
    // An empty hint leaves the grid's tooltip as it is.
    if (!m_chooserGridHint.isEmpty())
        chooser.SGModel->setToolTip(m_chooserGridHint);
    // Reads the field from the model's current row when it is called, not now, so the row must not
    // move while the chooser is open. An empty model yields an empty photo name.
    chooser.PhotoSource = [&model](const QString &column) {
        return model.IsEmpty() ? QString() : model.FieldByName(column).toString();
    };
    // The displayed controller number goes along with the offer, so a field not yet filled by
    // showPartNumbers() would pass an empty one.
    chooser.fillControllerChoice(
        actuator::offeredControllers(model, voltageItemIndex, controllerName), Edtpinfan3->text());
}

// Returns true when a choice was accepted and shown, even if it is the controller already
// displayed. On false the panel is unchanged.
bool ResultPartsPanel::takeChosenController(const TFrmGurippaChange &chooser,
                                            const ResultSet &model, int voltageItemIndex)
{
    if (!chooser.IsOK)
        return false;
    // The slot and voltage index must refer to the same model row that the choice was offered
    // from, or the numbers would belong to another controller.
    const std::optional<actuator::PartNumbers> parts
        = actuator::controllerPartNumbers(model, chooser.chosenSlot(), voltageItemIndex);
    // No part numbers for this slot: the previous ones stay rather than being blanked.
    if (!parts)
        return false;
    showPartNumbers(*parts);
    return true;
}

bool ResultPartsPanel::changeController(TFrmGurippaChange &chooser, const ResultSet &model,
                                        int voltageItemIndex,
                                        const std::function<QString(int k)> &controllerName)
{
    prepareControllerChange(chooser, model, voltageItemIndex, controllerName);
    // The chooser is reused, so an acceptance left from an earlier run must not count if this one
    // is cancelled.
    chooser.IsOK = false;
    // Blocks until the dialog closes, which keeps the references to the model valid while the user
    // chooses.
    chooser.exec();
    const bool changed = takeChosenController(chooser, model, voltageItemIndex);
    // The chooser outlives this change; it must not keep reading this model's row.
    chooser.PhotoSource = nullptr;
    return changed;
}
