/*
 * Applies results and settings to widgets: row colours and input states, pictures, hints, help
 * pages and the place of dialogs. Three things outlive a call: the current focus frame, one
 * picture decoded ahead, and the help viewer used before start-up. A read-ahead pays off only when
 * it is started before the load of the same file; the loads fall back to the file otherwise. Help
 * takes one of two paths, depending on whether the application object BaseClass exists yet. Dialog
 * placement first finds an owner window, then centres on it and clamps to its screen.
 */
#include "CommonGui.h"

#include "ComponentList.h"
#include "FileReadAhead.h"
#include "FileUtils.h"
#include "MessageService.h"
#include "NumberFormat.h"
#include "SystemIni.h"
#include "TBaseClass.h"
#include "TXMLLan.h"
#include "TUnitManage.h"
#include "UnitTexts.h"
#include "forms/FormTexts.h"
#include "forms/PictureDecode.h"
#include "language/HintHook.h"
#include "units/TSpeedButtonEx.h"
#include "widgets/OnDemandPicture.h"
#include "widgets/PictureBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>

#include <optional>
#include <utility>

// A frame belongs to the parent of the control it surrounds and dies with that parent; the
// QPointer then turns null by itself, so the next ShowFocusFrame does not delete it twice.
QPointer<QWidget> FocusShape;

namespace {

const QColor kDisabledInput(212, 208, 200); // the grey of a disabled input
const QColor kNgColour(255, 0, 0);
const QColor kOkColour(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// A hollow blue rectangle, 4 pixels wide, drawn inside its bounds.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget *parent)
        : QWidget(parent)
    {
        // The frame lies in front of the control it surrounds, so clicks have to pass through it
        // to reach that control.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("FocusShape"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(QColor(0, 0, 255));
        pen.setWidth(4);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on the line it draws, so half its width, 2 pixels, is taken off each
        // side. In a frame 100 pixels wide the lines run at 2 and 98 and cover 0 to 4 and 96 to
        // 100; without the inset the outer half would be clipped.
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
};

// Swallows tool-tip events of widgets whose hint is switched off.
class HintSwitch : public QObject
{
    // Without its own meta-object the look-up for an installed switch matched any child.
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    // The property is read at the time of the event, so setShowHint can switch the hint on and off
    // without touching the filter. Returning true ends the event before the widget sees it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::ToolTip && !watched->property("ShowHint").toBool();
    }
};

// The text roles setFontColour sets.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                              QPalette::ButtonText};

// Whether the widget's own palette gives every text role the colour in every group already,
// as setFontColour would leave it; read without copying the palette.
bool holdsFontColour(const QWidget *widget, const QColor &colour)
{
    // Colours that are merely inherited do not count, even when they match: a later change of the
    // parent's palette would replace them.
    if (!widget->testAttribute(Qt::WA_SetPalette))
        return false;
    const QPalette &palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive,
                                             QPalette::Disabled}) {
        for (const QPalette::ColorRole role : kTextRoles) {
            // One unset role or differing group is enough to answer false, because setColor
            // without a group, as setFontColour uses it, writes the active, inactive and disabled
            // groups alike.
            if (!palette.isBrushSet(group, role))
                return false;
            const QBrush &brush = palette.brush(group, role);
            if (brush.style() != Qt::SolidPattern || brush.color() != colour)
                return false;
        }
    }
    return true;
}

// Gives the widget its own text colour and does nothing for null, so a caller may leave out
// controls a row does not have.
void setFontColour(QWidget *widget, const QColor &colour)
{
    if (!widget)
        return;
    // A result shown again marks its rows with the colours they have: that must cost no
    // palette copy.
    if (holdsFontColour(widget, colour))
        return;
    const QPalette current = widget->palette();
    QPalette palette = current;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    // Setting the same palette again repolishes and repaints the widget for nothing; the
    // colours must be the widget's own already, so that a later parent palette leaves them.
    if (widget->testAttribute(Qt::WA_SetPalette) && palette == current
        && palette.resolveMask() == current.resolveMask())
        return;
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, bool enabled)
{
    // The enabled colour comes from the application's palette for this kind of widget, not from
    // the widget's own: that one may still hold the grey of an earlier disabling.
    QPalette palette = widget->palette();
    const QColor colour = enabled ? QApplication::palette(widget).color(QPalette::Active,
                                                                       QPalette::Base)
                                  : kDisabledInput;
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

// Switches a combo box and its linked button together. On enabling, Tag 0 selects the first entry,
// while a linked unit button supplies its default number; on disabling, the text goes only with
// clearText.
void setComboEnabled(QComboBox *combo, bool enabled, bool clearText, ComponentOwner *form)
{
    combo->setEnabled(enabled);
    const int tag = tagOf(combo);
    // A Tag other than 0 without a form leaves linked null: the combo box is still switched, but
    // its text stays as it is, since neither branch for enabling applies.
    QObject *linked = tag != 0 && form ? form->components().at(tag) : nullptr;
    if (auto *button = qobject_cast<QWidget *>(linked))
        button->setEnabled(enabled);
    if (!enabled) {
        if (clearText) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->setEditText(QString());
        }
    } else if (tag == 0) {
        // This replaces whatever was selected before, also when the combo box was enabled already.
        combo->setCurrentIndex(0);
    } else if (auto *unitButton = qobject_cast<TSpeedButtonEx *>(linked)) {
        // The default of the button's current unit, as the parameter table gives it.
        const TSinglePara *para = BaseClass && BaseClass->UnitManage
                                      ? BaseClass->UnitManage->FindPara(unitButton->ParaSeriesID(),
                                                                        unitButton->ParaID())
                                      : nullptr;
        // ItemIndex comes from the button and Pops from the table, so the index is checked against
        // the list. With two entries, index 2 or -1 leaves the text unchanged.
        if (para && unitButton->ItemIndex >= 0 && unitButton->ItemIndex < para->Pops.size()) {
            const double defNum = para->Pops.at(unitButton->ItemIndex).DefNum;
            // A combo box that cannot be edited only selects an entry with exactly this text; when
            // there is none, its selection stays.
            if (combo->isEditable())
                combo->setEditText(core::NumberFormat::floatToStr(defNum));
            else
                combo->setCurrentText(core::NumberFormat::floatToStr(defNum));
        }
    }
    setBackground(combo, enabled);
}

QString captionOf(QObject *component)
{
    if (auto *label = qobject_cast<QLabel *>(component))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(component))
        return button->text();
    // Any other component is asked for a "text" property; without one the caption is empty.
    return component->property("text").toString();
}

// Buttons, labels, radio buttons and skin buttons; a picture is shown by a label but is none.
bool takesCaptionText(QObject *component)
{
    // Has to come before the label test below, which a picture shown by a label would pass.
    if (qobject_cast<PictureBox *>(component))
        return false;
    // inherits() compares class names through the meta-object, so the class itself need not be
    // known here.
    return qobject_cast<QPushButton *>(component) || qobject_cast<QLabel *>(component)
           || qobject_cast<QRadioButton *>(component) || component->inherits("TSkinButton");
}

} // namespace

int FindBlankRow(const QImage &Image, int FromRow, int Width)
{
    // With 32 bits per pixel a scan line can be read directly as QRgb values, whatever format the
    // picture came in.
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    // Pixels beyond the picture are never white: no row can be blank then.
    if (Width > rgb.width())
        return FromRow;
    // A FromRow below the picture starts at its last row: with 800 rows and FromRow 1025 the
    // search begins at 799. If no row is white the answer is still 1025, so a caller has to expect
    // a row outside the picture.
    for (int row = std::min(FromRow, rgb.height() - 1); row >= 0; --row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        bool white = true;
        // The top byte is masked off, because only red, green and blue decide whether a pixel is
        // white.
        for (int x = 0; x < Width && white; ++x)
            white = (pixels[x] & 0xFFFFFF) == (kWhite & 0xFFFFFF);
        if (white)
            return row;
    }
    return FromRow;
}

void ShowFocusFrame(QWidget *Control)
{
    // The old frame goes before Control is looked at, so a call with null simply removes the
    // frame.
    if (FocusShape)
        delete FocusShape.data();
    if (!Control || !Control->parentWidget())
        return;
    auto *frame = new FocusFrame(Control->parentWidget());
    // geometry() is in the parent's coordinates, which suit the frame as a sibling of Control. A
    // control of 100 by 20 at (10, 10) gets a frame of 102 by 22 at (9, 9), whose 4-pixel line
    // covers 1 pixel outside the control and 3 inside. The place is taken once: a control moved
    // later needs a new call.
    frame->setGeometry(Control->geometry().adjusted(-1, -1, 1, 1));
    frame->show();
    frame->raise();
    FocusShape = frame;
}

void SetResultMark(bool IsNG, QWidget *NameLabel, QWidget *ValueEdit, QWidget *MaxEdit,
                   QWidget *RateEdit, QWidget *UnitButton, QAbstractButton *MarkButton)
{
    const QColor colour = IsNG ? kNgColour : kOkColour;
    // Controls given as null are skipped by setFontColour; only MarkButton needs a test of its own
    // below.
    for (QWidget *w : {NameLabel, ValueEdit, MaxEdit, RateEdit, UnitButton,
                       static_cast<QWidget *>(MarkButton)})
        setFontColour(w, colour);
    if (!MarkButton)
        return;
    MarkButton->setEnabled(IsNG);
    MarkButton->setText(IsNG ? QStringLiteral("NG") : QStringLiteral("OK"));
    ui::setShowHint(MarkButton, IsNG);
}

void ClearResultMark(QWidget *NameLabel, QWidget *ValueEdit, QWidget *MaxEdit, QWidget *RateEdit,
                     QWidget *UnitButton, QAbstractButton *MarkButton)
{
    // Runs as an OK row first, for the black colour, the disabled button and the hint switched
    // off. The caption has to be emptied afterwards, since that call writes "OK".
    SetResultMark(false, NameLabel, ValueEdit, MaxEdit, RateEdit, UnitButton, MarkButton);
    if (MarkButton)
        MarkButton->setText(QString());
}

void SetInputEnabled(QWidget *Control, bool Enabled, bool ClearText, ComponentOwner *Form)
{
    // Combo boxes go their own way because of the linked button and the default value. A null
    // Control fails this cast and is caught by the test that follows.
    if (auto *combo = qobject_cast<QComboBox *>(Control)) {
        setComboEnabled(combo, Enabled, ClearText, Form);
        return;
    }
    if (!Control)
        return;
    Control->setEnabled(Enabled);
    if (!Enabled && ClearText) {
        if (auto *edit = qobject_cast<QLineEdit *>(Control))
            edit->clear();
        else if (auto *rich = qobject_cast<QTextEdit *>(Control))
            rich->clear();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(Control))
            plain->clear();
    }
    setBackground(Control, Enabled);
}

namespace {

// The single read-ahead slot, made at first use and shared by ReadImageAhead, DropImageReadAhead
// and both loading functions.
core::FileReadAhead<QImage> &pendingImage()
{
    static core::FileReadAhead<QImage> ahead;
    return ahead;
}

// The picture of path: the one decoded ahead when it is of this file, else read now.
bool loadPicture(QPixmap &picture, const QString &path)
{
    // A decoding that failed ahead gives a null image and is not final: the file is then read
    // again in the normal way.
    if (std::optional<QImage> image = pendingImage().take(path); image && !image->isNull()) {
        picture = QPixmap::fromImage(std::move(*image));
        return !picture.isNull();
    }
    return ui::loadPixmap(picture, path);
}

} // namespace

void ReadImageAhead(const QString &Name)
{
    const TBaseClass::ImageFile file = TBaseClass::imagePathFor(Name);
    // The worker produces a QImage because a QPixmap generally belongs to the GUI thread; the
    // conversion waits until the picture is loaded there. The path comes from the same
    // imagePathFor as in LoadImage, so that the two match.
    if (file.exists)
        pendingImage().start(file.path, [](const QString &path) { return ui::readPicture(path); });
}

void DropImageReadAhead()
{
    pendingImage().drop();
}

bool LoadImage(QLabel *Image, const QString &Name, bool ShowError)
{
    const TBaseClass::ImageFile file = TBaseClass::imagePathFor(Name);
    QPixmap picture;
    if (file.exists && loadPicture(picture, file.path)) {
        // Without a label the picture is still read, and the result tells whether it could be.
        if (Image)
            Image->setPixmap(picture);
        return true;
    }
    if (ShowError)
        ShowPlainMessage(QStringLiteral("Load Image Error!(") + file.path + QLatin1Char(')'));
    return false;
}

bool LoadImageOnDemand(QLabel *Image, const QString &Name, bool ShowError)
{
    const TBaseClass::ImageFile file = TBaseClass::imagePathFor(Name);
    // file.exists need not be tested, as ReadImageAhead starts only for files that exist. When
    // nothing usable was read ahead, or the decoded picture is not accepted, the load by name
    // below decides the result.
    if (std::optional<QImage> ahead = pendingImage().take(file.path); ahead && !ahead->isNull()) {
        const QPixmap picture = QPixmap::fromImage(std::move(*ahead));
        if (OnDemandPicture::loadDecoded(Image, file.path, picture, ShowError))
            return true;
    }
    return OnDemandPicture::load(Image, Name, ShowError);
}

void CopyLabelHint(QLabel *Label, QWidget *Edit)
{
    const bool isEdit = qobject_cast<QLineEdit *>(Edit) || qobject_cast<QTextEdit *>(Edit)
                        || qobject_cast<QPlainTextEdit *>(Edit);
    if (!Label || !isEdit)
        return;
    // The label's tool tip replaces the one Edit had, also when it is empty.
    Edit->setToolTip(Label->toolTip());
    ui::setHintHandler(Edit, ui::hintHandlerOf(Label));
}

void AddMissingTexts(ComponentOwner &Form, TXMLLan &Lan)
{
    const QString formName = Form.formName();
    if (Lan.IndexOfForm(formName) < 0) {
        // The developer aid's own fixed text ("the form name does not exist").
        ShowPlainMessage(QString::fromUtf8("\u7a97\u4f53\u540d\u79f0\u4e0d\u5b58\u5728\uff01"));
        return;
    }
    for (QObject *component : Form.components().all()) {
        if (!takesCaptionText(component))
            continue;
        const QString item = component->objectName() + QStringLiteral(".Caption");
        // Only absent items are added, so texts already in the language file are kept and a
        // repeated run leaves them alone. A component "Label1" is looked up as "Label1.Caption".
        if (Lan.FindItem(formName, item) < 0)
            Lan.AddItem(formName, item, captionOf(component));
    }
}

namespace ui {

void showFromStart(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
    else if (field->hasSelectedText())
        field->deselect();
    // setText leaves the cursor after the last character, so a long text would show its end; this
    // has to follow it.
    if (field->cursorPosition() != 0)
        field->setCursorPosition(0);
}

void showText(QLineEdit *field, const QString &text)
{
    // setText also resets the modified flag, so a field edited back to the same text is still
    // written again.
    if (field->text() != text || field->isModified()) {
        field->setText(text);
        return;
    }
    if (field->hasSelectedText())
        field->deselect();
    if (field->cursorPosition() != text.size())
        field->setCursorPosition(text.size());
}

void setShowHint(QWidget *widget, bool show)
{
    if (!widget)
        return;
    // The filter is installed once and belongs to the widget. Only direct children are searched,
    // since a switch found on a nested widget would leave this one without its own.
    if (!widget->findChild<HintSwitch *>(QString(), Qt::FindDirectChildrenOnly))
        widget->installEventFilter(new HintSwitch(widget));
    widget->setProperty("ShowHint", show);
}

void installHelpViewer(TBaseClass &base)
{
    base.setHelpViewer([](const QString &file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
}

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

namespace {

// Handed out by reference, so that setHelpViewerBeforeStart can exchange the viewer in place.
std::function<bool(const QString &)> &helpViewerBeforeStart()
{
    static std::function<bool(const QString &)> viewer = [](const QString &file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    return viewer;
}

// The terms of use come before the application object and its language texts: the page and
// the message of the default language, else English.
void showHelpBeforeStart(const QString &topic)
{
    const QString language = DefaultLanguage.isEmpty() ? QStringLiteral("English")
                                                       : DefaultLanguage;
    QString page = core::findProgramFile(QStringLiteral("HELP/%1/%2").arg(language, topic));
    if (page.isEmpty())
        page = core::findProgramFile(QStringLiteral("HELP/English/") + topic);
    const auto &viewer = helpViewerBeforeStart();
    // An empty viewer or one that answers false counts as help not shown and leads to the message.
    if (!page.isEmpty() && viewer && viewer(page))
        return;
    // Page and message fall back to English separately: an English page may be tried while the
    // message still comes in the default language.
    QString file = TBaseClass::languageFileOf(language);
    if (file.isEmpty())
        file = TBaseClass::languageFileOf(QStringLiteral("English"));
    const TXMLLan lan(file);
    const UnitTexts texts = UnitTexts::fromLan(lan);
    ShowMessageBox(texts.msg(QStringLiteral("MSG_HelpNotShown")),
                   texts.msg(QStringLiteral("MSG001")), MsgDlgType::Warning, MsgButtons::OK,
                   texts.captionList(), 1, true);
}

} // namespace

void showHelpOrTell(const QString &topic)
{
    // A null BaseClass marks the time before start-up, when messageText is not used and the texts
    // are read straight from a language file.
    if (!BaseClass) {
        showHelpBeforeStart(topic);
        return;
    }
    if (BaseClass->ShowHelp(topic))
        return;
    ShowMessageBox(messageText(QStringLiteral("MSG_HelpNotShown")),
                   messageText(QStringLiteral("MSG001")), MsgDlgType::Warning, MsgButtons::OK,
                   msgButtonCaptions(), 1, true);
}

QAction *addHelpKey(QWidget *form, const QString &topic)
{
    auto *help = new QAction(form);
    help->setObjectName(QStringLiteral("HelpAct"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // The shortcut works only once the action is added to a widget; by default F1 then acts while
    // the form's window is active.
    form->addAction(help);
    // The topic is captured by value because it is needed long after this call; form as context
    // ends the connection when the form goes.
    QObject::connect(help, &QAction::triggered, form, [topic] { showHelpOrTell(topic); });
    return help;
}

std::function<bool(const QString &file)>
setHelpViewerBeforeStart(std::function<bool(const QString &file)> viewer)
{
    // The previous viewer is handed back so that the caller can restore it later.
    return std::exchange(helpViewerBeforeStart(), std::move(viewer));
}

void openPageOrTell(const QUrl &url, const UrlOpener &opener)
{
    // What the browser makes of the address is not looked at; that nothing could open it is.
    if (opener && opener(url))
        return;
    // The address goes to the log only; the message box is not given it.
    qWarning("nothing could open %s", qPrintable(url.toString()));
    ShowMessageBox(messageText(QStringLiteral("MSG_PageNotOpened")),
                   messageText(QStringLiteral("MSG001")), MsgDlgType::Warning, MsgButtons::OK,
                   msgButtonCaptions(), 1, true);
}

void showProductPageButton(QWidget *button, bool addressKnown, const QString &formName)
{
    button->setEnabled(addressKnown);
    button->setToolTip(itemText(formName, addressKnown
                                              ? QStringLiteral("BtnOpenWeb.Hint")
                                              : QStringLiteral("BtnOpenWeb-NoAddress.Hint")));
}

QRect centredInside(const QRect &parent, const QSize &size, const QRect &screen)
{
    QRect placed(QPoint(0, 0), size);
    // A parent of 800 by 600 at (100, 100) and a dialog of 400 by 300 give the top-left corner
    // (300, 250).
    placed.moveCenter(parent.center());
    if (screen.isEmpty())
        return placed;
    // QRect::right() is the last column inside, hence the + 1. On a screen from 0 to 1919 a dialog
    // 600 wide may start at 1320 at most, so one centred at 1600 is moved back to 1320.
    const int right = screen.right() + 1 - size.width();
    const int bottom = screen.bottom() + 1 - size.height();
    // The outer max wins for a dialog larger than the screen: at 2000 wide on 1920 the limit is
    // -80, but the left edge stays at 0.
    placed.moveLeft(std::max(screen.left(), std::min(placed.left(), right)));
    placed.moveTop(std::max(screen.top(), std::min(placed.top(), bottom)));
    return placed;
}

QWidget *dialogOwner(const QWidget *except)
{
    // Returns the window itself or null, so each candidate is tested and kept in one step; a
    // hidden or excluded one lets the next choice have its turn.
    const auto usable = [except](QWidget *w) {
        return w && w != except && w->isVisible() ? w : nullptr;
    };
    if (QWidget *modal = usable(QApplication::activeModalWidget()))
        return modal;
    if (QWidget *active = usable(QApplication::activeWindow()))
        return active;
    QWidget *largest = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Tool tips and popups are passed over because they close by themselves and make no
        // lasting owner.
        if (!usable(w) || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue;
        const QSize size = w->frameGeometry().size();
        // Compares areas with the frame included; of two equal windows the first one listed stays.
        if (!largest || size.width() * size.height()
                            > largest->frameGeometry().width() * largest->frameGeometry().height())
            largest = w;
    }
    return largest;
}

void placeOverParent(QWidget *dialog)
{
    if (!dialog)
        return;
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // The dialog is excluded because, once shown, it may be the active modal window and would be
    // centred on itself.
    if (!owner || !owner->isVisible())
        owner = dialogOwner(dialog);
    QScreen *screen = owner ? owner->screen() : dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the area is empty, and centredInside then leaves out the clamping.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect around = owner ? owner->frameGeometry() : area;
    // The frame counts only once the window system has added it, so a call after showing places
    // the dialog more exactly; GuiMessageService uses a zero timer for that.
    QSize size = dialog->frameGeometry().size();
    if (!size.isValid() || size.isEmpty())
        size = dialog->size();
    const QRect placed = centredInside(around, size, area);
    // The frame's corner goes there; a borderless dialog's frame is the window itself.
    dialog->move(placed.topLeft());
}

} // namespace ui

#include "CommonGui.moc"
