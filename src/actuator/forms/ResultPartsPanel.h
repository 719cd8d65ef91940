#pragma once

#include "CommonGui.h"
#include "PartNumbers.h"
#include "ProductPage.h"
#include "Specifications.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class ComponentList;
class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultSet;
class TFrmGurippaChange;
class TSkinButton;
class TSpeedButtonEx;

// The upper part of the result page: the part numbers to order (set, actuator alone,
// controller alone) with the controller's photo and the controller change, the model's
// specifications, and the buttons to the product page and the catalogue PDF.
class ResultPartsPanel : public QWidget
{
    Q_OBJECT

public:
    // Opens an address; the desktop's browser or viewer unless replaced (tests).
    using UrlOpener = ui::UrlOpener;

    explicit ResultPartsPanel(QWidget *parent = nullptr);
    ~ResultPartsPanel() override;

    // Registers the components in their fixed order: the part-number rows, sbChange and the
    // photo, the technical-data rows, the note on the part numbers, BtnOpenWeb and BtnPDF.
    void registerComponents(ComponentList &list);

    // The three part numbers and the controller's photo (img/<code>.jpg; none clears it).
    void showPartNumbers(const actuator::PartNumbers &parts);
    // The technical-data rows; guide and drive names come from the language group "Actuator".
    void showSpecifications(const actuator::SpecificationTexts &spec);
    // The page BtnOpenWeb opens and the file BtnPDF opens.
    // The button opens the page's address; without one it is disabled and its hint says why.
    void setProductPage(const actuator::ProductPage &page, const QString &hint = QString(),
                        const QString &noAddressHint = QString());
    void setPdfFile(const QString &path);
    void setUrlOpener(UrlOpener opener);
    // Hint of the chooser's list for the controller change (controllers or drivers by type).
    void setChooserGridHint(const QString &hint) { m_chooserGridHint = hint; }

    // The controller change: offers the controllers of the model row (its current row) in the
    // chooser, shows it modally and, when the engineer takes one, shows the part numbers and
    // photo of that controller. controllerName gives the display name of slot k. True when the
    // part numbers changed; specifications, load rates and cycle time stay as they are.
    bool changeController(TFrmGurippaChange &chooser, const ResultSet &model, int voltageItemIndex,
                          const std::function<QString(int k)> &controllerName);
    // The same without the modal step: the chooser filled and its current row shown.
    void prepareControllerChange(TFrmGurippaChange &chooser, const ResultSet &model,
                                 int voltageItemIndex,
                                 const std::function<QString(int k)> &controllerName);
    // Takes the chooser's answer: with IsOK the controller of its current row.
    bool takeChosenController(const TFrmGurippaChange &chooser, const ResultSet &model,
                              int voltageItemIndex);

    const actuator::PartNumbers &partNumbers() const { return m_parts; }
    // File name of the shown controller's photo ("RUBK6.jpg").
    QString ControllerPhoto() const { return m_parts.ControllerPhoto; }

    QLabel *Lblshezhi = nullptr;
    QLabel *Lblpinfan1 = nullptr;
    QLineEdit *Edtpinfan1 = nullptr;
    QLabel *Lbldanti = nullptr;
    QLabel *Lblpinfan2 = nullptr;
    QLineEdit *Edtpinfan2 = nullptr;
    QLabel *Lblpinfan3 = nullptr;
    QLineEdit *Edtpinfan3 = nullptr;
    TSkinButton *sbChange = nullptr;
    PictureBox *controllerPicture = nullptr;

    QLabel *captionSpecifications = nullptr;
    QLabel *captionPowerRated = nullptr;
    QLineEdit *RetPower_rated = nullptr;
    TSpeedButtonEx *SBPower_rated = nullptr;
    QLabel *LblPower_stand_by1 = nullptr;
    QLabel *LblPower_stand_by2 = nullptr;
    QLineEdit *RetPower_stand_by = nullptr;
    TSpeedButtonEx *SBPower_stand_by = nullptr;
    QLabel *LblPower_instantaneous1 = nullptr;
    QLabel *LblPower_instantaneous2 = nullptr;
    QLineEdit *RetPower_instantaneous = nullptr;
    TSpeedButtonEx *SBPower_instantaneous = nullptr;
    QLabel *captionGuide = nullptr;
    QLineEdit *RetGuide = nullptr;
    QLabel *captionDrive = nullptr;
    QLineEdit *RetDrive = nullptr;
    QLabel *captionLead = nullptr;
    QLineEdit *RetFeed_screw_lead = nullptr;
    QLabel *captionRepeatability = nullptr;
    QLineEdit *RetRepeatability = nullptr;
    QLabel *captionTemperature = nullptr;
    QLineEdit *RetTemperature = nullptr;
    QLabel *captionHumidity = nullptr;
    QLineEdit *RetHumidity = nullptr;
    QLabel *captionBodyMass = nullptr;
    QLineEdit *Retm_Main_body = nullptr;

    QLabel *Lblpinfanshuoming = nullptr; // a note on the part numbers, beside BtnOpenWeb
    QPushButton *BtnOpenWeb = nullptr;
    QPushButton *BtnPDF = nullptr;

Q_SIGNALS:
    // sbChange was clicked: the form runs the controller change.
    void changeControllerClicked();

private:
    void buildPartNumbers();
    void buildSpecifications();
    void layOutPowerCaption(QLabel *first, QLabel *second);
    void BtnOpenWebClick();
    void BtnPDFClick();

    actuator::PartNumbers m_parts;
    // The photo file the picture shows and the picture made of it: a check of the same
    // controller neither reads nor scales the file again.
    QString m_photoFile;
    qint64 m_photoKey = 0;
    // What the file was found for: while the photo, the program folder and the installed
    // files stay, a check shows the same picture without looking the file up again.
    struct PhotoSource
    {
        QString programPath;
        QString photo;
        quint64 installs = 0;
        bool operator==(const PhotoSource &) const = default;
    };
    PhotoSource m_photoSource;
    QUrl m_productPage;
    QString m_pdfFile;

    UrlOpener m_opener;
    QString m_chooserGridHint;
};
