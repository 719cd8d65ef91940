/*
 * Asks for the place of a report: a folder from a tree, a sub-folder name and a file name. The
 * constructor builds the controls, connects them, applies the texts and then selects the start
 * folder. A change of the tree's current folder goes through tvPathChange() into ediPath, and
 * btnOkClick() hands ediPath and the two names to ui::checkSavePath(). An accepted outcome sets
 * IsOK and closes the dialog, while a refused one leaves it open.
 */
#include "TfrmSetSavePath.h"

#include "SystemIni.h"
#include "FormTexts.h"

#include "CommonGui.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>

QPointer<TfrmSetSavePath> frmSetSavePath;

namespace {

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    return label;
}

// A separator typed into a name would put the report somewhere else.
bool isSeparatorKey(const QKeyEvent *key)
{
    // The text of the key is compared, not its key code, so the slash of the number pad is caught
    // too.
    return key->text() == QLatin1String("\\") || key->text() == QLatin1String("/");
}

// The folder the user chose last, else the desktop.
QString startFolder()
{
    // The empty test comes first because a QDir of an empty path means the working folder, which
    // would pass exists(). The kept folder itself may have been deleted, or its drive removed,
    // since it was stored.
    const QString kept = core::lastUsedFolder();
    if (!kept.isEmpty() && QDir(kept).exists())
        return kept;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QDir(desktop).exists() ? desktop : QDir::homePath();
}

} // namespace

TfrmSetSavePath::TfrmSetSavePath(QWidget *parent)
    : TFrmShell(parent)
{
    setObjectName(formName());
    setFixedSize(332, 363);
    buildClient();
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    ediDir->installEventFilter(this);
    ediFileName->installEventFilter(this);
    applyTexts();
    // Comes after buildClient(), because the selection needs the model and the tree and ends by
    // writing into ediPath.
    selectFolder(startFolder());
}

TfrmSetSavePath::~TfrmSetSavePath() = default;

void TfrmSetSavePath::buildTree()
{
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // This makes the model read and watch the file system. The view gets no root index, so the
    // tree still starts at the model's top level.
    m_folders->setRootPath(QDir::rootPath());
    tvPath = new QTreeView(panClient);
    tvPath->setObjectName(QStringLiteral("tvPath"));
    tvPath->setModel(m_folders);
    tvPath->setToolTip(QStringLiteral("The folder in which the report folder is created"));
    tvPath->setHeaderHidden(true);
    // Column 0 holds the folder name; size, type and date are hidden.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        tvPath->hideColumn(column);
    // Has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(tvPath->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { tvPathChange(); });
}

void TfrmSetSavePath::buildClient()
{
    buildTree();
    ediPath = makeEdit(panClient, QStringLiteral("ediPath"));
    ediPath->setReadOnly(true);
    Label1 = makeLabel(panClient, QStringLiteral("Label1"), QStringLiteral("Folder name"),
                       QStringLiteral("Name of the folder that receives the report and its pictures"));
    ediDir = makeEdit(panClient, QStringLiteral("ediDir"));
    Label2 = makeLabel(panClient, QStringLiteral("Label2"), QStringLiteral("File name"),
                       QStringLiteral("Name of the report file, without extension"));
    ediFileName = makeEdit(panClient, QStringLiteral("ediFileName"));
    btnOk = new QPushButton(QStringLiteral("OK"), panClient);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), panClient);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // LabHint and sbClose are children of the form, not of panClient, and so stay out of the grid
    // below.
    LabHint = new QLabel(this);
    LabHint->setObjectName(QStringLiteral("LabHint"));
    placeStatusLabel(LabHint);
    sbClose = makeLabel(this, QStringLiteral("sbClose"), QString(),
                        QStringLiteral("Close without saving the report"));
    // Hidden because it serves as the holder of the close button's hint, which applyTexts() and
    // CloseButtonMouseMove() read from its tool tip.
    sbClose->hide();

    auto *grid = new QGridLayout(panClient);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(7);
    grid->addWidget(tvPath, 0, 0, 1, 2);
    grid->addWidget(ediPath, 1, 0, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(ediDir, 2, 1);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(ediFileName, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->setSpacing(8);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // The tree's row takes all the spare height; the other rows keep their natural size.
    grid->setRowStretch(0, 1);

    // The element type is spelled out because the pointers are of different classes, from which a
    // plain braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{tvPath, ediPath, Label1, ediDir, Label2,
                                                       ediFileName, btnOk, btnCancel, LabHint,
                                                       sbClose})
        components().add(w);
}

void TfrmSetSavePath::applyTexts()
{
    ui::applyFormTexts(this, [this](QObject *sender, Qt::KeyboardModifiers shift, int x, int y) {
        HintMouseMove(sender, shift, x, y);
    });
    // The hints are copied after applyFormTexts(), so they are the tool tips as that call leaves
    // them.
    SetCloseHint(sbClose->toolTip());
    CopyLabelHint(Label1, ediDir);
    CopyLabelHint(Label2, ediFileName);
}

void TfrmSetSavePath::HintMouseMove(QObject *Sender, Qt::KeyboardModifiers, int, int)
{
    // A sender without a tool tip empties the hint line; one that is no widget leaves the last
    // hint standing.
    if (auto *widget = qobject_cast<QWidget *>(Sender))
        LabHint->setText(widget->toolTip());
}

void TfrmSetSavePath::CloseButtonMouseMove(QObject *, Qt::KeyboardModifiers, int, int)
{
    LabHint->setText(sbClose->toolTip());
}

void TfrmSetSavePath::selectFolder(const QString &path)
{
    const QModelIndex index = m_folders->index(path);
    // A path the model does not know keeps the present selection and ediPath.
    if (!index.isValid())
        return;
    tvPath->setCurrentIndex(index);
    tvPath->scrollTo(index);
    // Called directly as well, since currentChanged is not sent when the folder is already the
    // current one, and ediPath may hold another text by then.
    tvPathChange();
}

void TfrmSetSavePath::tvPathChange()
{
    const QModelIndex current = tvPath->currentIndex();
    if (current.isValid())
        ediPath->setText(m_folders->filePath(current));
}

bool TfrmSetSavePath::eventFilter(QObject *watched, QEvent *event)
{
    // The type test stands before the cast to QKeyEvent, which is valid only for key events.
    // Returning true swallows the key press, so the edit never sees it.
    if ((watched == ediDir || watched == ediFileName) && event->type() == QEvent::KeyPress
        && isSeparatorKey(static_cast<QKeyEvent *>(event)))
        return true;
    return TFrmShell::eventFilter(watched, event);
}

void TfrmSetSavePath::showEvent(QShowEvent *event)
{
    // The dialog is kept between reports: a close by the close button must not pass on the
    // acceptance of an earlier showing.
    IsOK = false;
    TFrmShell::showEvent(event);
}

void TfrmSetSavePath::btnOkClick()
{
    const ui::SavePathOutcome outcome =
        ui::checkSavePath({ediPath->text(), ediDir->text(), ediFileName->text()}, m_fileSystem,
                          ui::messageText, ui::msgButtonCaptions());
    if (!outcome.accepted)
        return;
    // The caller reads ediPath after the dialog closes, so it must hold the path of the outcome.
    // The same path is remembered for startFolder() the next time a dialog is constructed.
    ediPath->setText(outcome.path);
    core::rememberUsedFolder(outcome.path);
    IsOK = true;
    close();
}

void TfrmSetSavePath::btnCancelClick()
{
    IsOK = false;
    close();
}
