/*
 * Shows one of two picture pages, picked anew at each showing from the tool type, the controller
 * values the opener has set and the language. The constructor builds both pages empty; FormShow
 * loads the picture and turns to its page. The opener therefore sets the controller before showing
 * the dialog. Hints of the close button go to the label at the form's edge through HintMouseMove.
 */
#include "TFrmStyleImg.h"
#include "FormTexts.h"
#include "Globals.h"
#include "PictureFiles.h"
#include "StyleImageChoice.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

QPointer<TFrmStyleImg> FrmStyleImg;

TFrmStyleImg::TFrmStyleImg(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(486, 747);

    ImgBook = new QStackedWidget(panClient);
    ImgBook->setObjectName(QStringLiteral("ImgBook"));
    auto *column = new QVBoxLayout(panClient);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(ImgBook);
    components().add(ImgBook);
    // The order of these calls fixes the page numbers FormShow relies on: 0 for ImgGurippa and 1
    // for ImgRotary.
    ImgGurippa = addPage(QStringLiteral("Style1"), QStringLiteral("ImgGurippa"));
    ImgRotary = addPage(QStringLiteral("Style2"), QStringLiteral("ImgRotary"));

    labHint = new QLabel(this);
    labHint->setObjectName(QStringLiteral("labHint"));
    placeStatusLabel(labHint);
    components().add(labHint);
    applyTexts();
}

TFrmStyleImg::~TFrmStyleImg() = default;

QLabel *TFrmStyleImg::addPage(const QString &pageName, const QString &imageName)
{
    auto *page = new QWidget(ImgBook);
    page->setObjectName(pageName);
    // A picture takes only its hint from the language file, never a caption.
    auto *image = new PictureBox(page);
    image->setObjectName(imageName);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(image);
    ImgBook->addWidget(page);
    components().add(image);
    return image;
}

void TFrmStyleImg::applyTexts()
{
    ui::applyFormTexts(this, ui::mainHintHandler());
}

void TFrmStyleImg::HintMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        labHint->setText(widget->toolTip());
}

void TFrmStyleImg::showEvent(QShowEvent *event)
{
    FormShow();
    // Puts the middle of the dialog on the middle of the parent's top-level window: with that at
    // (960, 540), the 486 by 747 dialog goes to (718, 167). Without a parent it is not moved.
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    TFrmShell::showEvent(event);
}

void TFrmStyleImg::FormShow()
{
    const ui::StyleImageChoice choice = ui::chooseStyleImage(
        ToolType, gripperControllerPhoto, rotaryControllerName, ui::currentLanguage());
    // A negative page means there is nothing to choose, and the book stays as it is. With a page
    // but no picture name, only the page is turned.
    if (choice.page >= 0) {
        if (!choice.pictureName.isEmpty())
            ui::loadPicture(choice.page == 0 ? ImgGurippa : ImgRotary, choice.pictureName, true);
        ImgBook->setCurrentIndex(choice.page);
    }
    // This hint is kept under FrmActuator, not under the form's own name. Reading it at each
    // showing makes it follow the current language.
    SetCloseHint(ui::itemText(QStringLiteral("FrmActuator"), QStringLiteral("FrmStyleImg-Close.Hint")));
    CloseButton->setOnMouseMove([this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
}
