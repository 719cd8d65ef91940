#pragma once

#include "SavePathCheck.h"
#include "skin/TFrmShell.h"

#include <QPointer>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// Where an HTML report goes: a folder chosen in the tree, the name of a sub-folder created
// in it for the report and its pictures, and the report's file name. The caller shows it
// modally and then reads IsOK, ediPath, ediDir and ediFileName.
class TfrmSetSavePath : public TFrmShell
{
    Q_OBJECT

public:
    explicit TfrmSetSavePath(QWidget *parent = nullptr);
    ~TfrmSetSavePath() override;

    QString formName() const override { return QStringLiteral("frmSetSavePath"); }
    void applyTexts();
    void HintMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y) override;

    // Selects a folder in the tree (and so in ediPath).
    void selectFolder(const QString &path);

    bool IsOK = false;

    QTreeView *tvPath = nullptr;
    QLineEdit *ediPath = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *ediDir = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *ediFileName = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *LabHint = nullptr;
    QLabel *sbClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildClient();
    void buildTree();
    void tvPathChange();
    void btnOkClick();
    void btnCancelClick();

    QFileSystemModel *m_folders = nullptr;
    ui::LocalFolders m_fileSystem;
};

// Lives until the main window closes the tool forms.
extern QPointer<TfrmSetSavePath> frmSetSavePath;
