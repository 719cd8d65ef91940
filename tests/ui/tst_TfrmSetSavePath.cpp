/*
 * Exercises the save-path dialog as a user would meet it: its layout and hints, typing into its
 * two name edits, and leaving it by OK or the close button. The suite first points the program
 * path at a temporary folder and puts the old path back at the end, so what OK stores stays out of
 * the real program folder. Each test builds its own form, drives it with simulated keys and mouse,
 * then reads the outcome from IsOK, the form's visibility, LabHint and the recorded messages.
 */
#include "Globals.h"
#include "MessageService.h"
#include "ScreenGrab.h"
#include "TXMLLan.h"
#include "TestRegistry.h"
#include "forms/FormTexts.h"
#include "forms/TfrmSetSavePath.h"
#include "language/FormTextApplier.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

class TstTfrmSetSavePath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // OK keeps the folder chosen in System.ini: in a program folder of this test's own.
    void initTestCase()
    {
        // The old path must be saved before setProgramPath replaces it, since cleanupTestCase
        // restores from this copy.
        m_programPath = ProgramPath;
        core::setProgramPath(m_program.path());
    }
    void cleanupTestCase() { ProgramPath = m_programPath; }
    void componentsAndHints();
    void separatorKeysSwallowed_data();
    void separatorKeysSwallowed();
    void okAcceptsAndCloses();
    void okRefusesBlankFileName();
    void closeButtonShowsItsHint();
    void editsShowTheirLabelsHint_data();
    void editsShowTheirLabelsHint();
    void reuseStartsUnaccepted();

private:
    QTemporaryDir m_program;
    QString m_programPath;
};

void TstTfrmSetSavePath::componentsAndHints()
{
    TfrmSetSavePath form;
    QCOMPARE(form.size(), QSize(332, 363));
    QStringList own;
    const QList<QObject *> all = form.components().all();
    // Skips the first 12 components and compares the rest by exact order and number, so adding,
    // removing or reordering a component before or among them breaks the comparison.
    for (int i = 12; i < all.size(); ++i)
        own << all.at(i)->objectName();
    QCOMPARE(own, QStringList({"tvPath", "ediPath", "Label1", "ediDir", "Label2", "ediFileName",
                               "btnOk", "btnCancel", "LabHint", "sbClose"}));
    QVERIFY(form.ediPath->isReadOnly());
    QVERIFY(form.sbClose->isHidden());
    QCOMPARE(form.ediDir->toolTip(), form.Label1->toolTip());
    QCOMPARE(form.ediFileName->toolTip(), form.Label2->toolTip());
    // The hidden sbClose carries the hint, while CloseButton is the visible control that must show
    // the same one.
    QCOMPARE(form.CloseButton->toolTip(), form.sbClose->toolTip());
    // Two empty hints would also compare equal above; this rules that out for the close button.
    QVERIFY(!form.sbClose->toolTip().isEmpty());
}

void TstTfrmSetSavePath::separatorKeysSwallowed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The C++ escape stands for one backslash, so five typed characters must leave four.
    QTest::newRow("backslash") << "ab\\cd" << "abcd";
    QTest::newRow("slash") << "ab/cd" << "abcd";
    QTest::newRow("plain name") << "Report 1" << "Report 1";
}

void TstTfrmSetSavePath::separatorKeysSwallowed()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TfrmSetSavePath form;
    form.show();
    for (QLineEdit *edit : {form.ediDir, form.ediFileName}) {
        // Real key events are needed here: setText would bypass the form's key handling.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), expected);
    }
}

void TstTfrmSetSavePath::okAcceptsAndCloses()
{
    QTemporaryDir root;
    TfrmSetSavePath form;
    form.selectFolder(root.path());
    QCOMPARE(form.ediPath->text(), root.path());
    form.ediDir->setText(QStringLiteral("Report"));
    form.ediFileName->setText(QStringLiteral("result"));
    form.show();
    kovatest::grabForm(&form, QStringLiteral("frmSetSavePath"));
    // Recording starts just before the click, so the requests checked below come from OK alone.
    ScopedMessageRecorder recorder;
    QTest::mouseClick(form.btnOk, Qt::LeftButton);
    QVERIFY(recorder->requests.isEmpty());
    QVERIFY(form.IsOK);
    QVERIFY(!form.isVisible());
}

void TstTfrmSetSavePath::okRefusesBlankFileName()
{
    QTemporaryDir root;
    TfrmSetSavePath form;
    form.selectFolder(root.path());
    form.ediDir->setText(QStringLiteral("Report"));
    // ediFileName is left untouched, so the blank name is the one input that differs from the
    // accepted case.
    form.show();
    ScopedMessageRecorder recorder;
    QTest::mouseClick(form.btnOk, Qt::LeftButton);
    QCOMPARE(recorder->requests.size(), 1);
    QCOMPARE(recorder->requests.first().msg, QStringLiteral("INFILENAME"));
    QVERIFY(!form.IsOK);
    QVERIFY(form.isVisible());
}

void TstTfrmSetSavePath::closeButtonShowsItsHint()
{
    TfrmSetSavePath form;
    form.show();
    QTest::mouseMove(form.CloseButton, QPoint(5, 5));
    // Retries while events are processed, because the hint may appear only after the mouse move
    // has been delivered.
    QTRY_COMPARE(form.LabHint->text(), form.sbClose->toolTip());
}

void TstTfrmSetSavePath::editsShowTheirLabelsHint_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("hint");
    QTest::newRow("sub-folder name") << "ediDir" << "Folder hint";
    QTest::newRow("file name") << "ediFileName" << "File hint";
}

void TstTfrmSetSavePath::editsShowTheirLabelsHint()
{
    QFETCH(QString, edit);
    QFETCH(QString, hint);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("English.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the two labels get hints in this XML, so a text shown over an edit must have come
    // through its label.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language><Forms>"
               "<Font FontName=\"DejaVu Sans\" CharSet=\"0\"/><frmSetSavePath>"
               "<Item ItemName=\"Label1.Hint\" ParaId=\"0\" value=\"Folder hint\"/>"
               "<Item ItemName=\"Label2.Hint\" ParaId=\"0\" value=\"File hint\"/>"
               "</frmSetSavePath></Forms><Messages/><Groups/></Language>\n");
    // Closing flushes the text to disk before TXMLLan reads the file by name.
    file.close();
    const TXMLLan lan(file.fileName());
    ui::TextSource source;
    source.applyForm = [&lan](QWidget *form, const ui::HintHandler &hint) {
        // Adapts the four-argument hint handler to the sender-only callback ApplyForm takes. The
        // lambda holds lan by reference, so lan must outlive the installed source.
        ApplyForm(lan, form, [hint](QObject *sender) { hint(sender, {}, 0, 0); });
    };
    ui::setTextSource(source);
    {
        TfrmSetSavePath form;
        form.show();
        auto *target = form.findChild<QLineEdit *>(edit);
        QVERIFY(target);
        QTest::mouseMove(target, QPoint(5, 5));
        QTRY_COMPARE(form.LabHint->text(), hint);
    }
    ui::setTextSource({});
}

void TstTfrmSetSavePath::reuseStartsUnaccepted()
{
    TfrmSetSavePath form;
    // A stale true must not survive a showing that ends with the close button, or the caller would
    // take it as accepted.
    form.IsOK = true; // accepted at an earlier showing
    form.show();
    QTest::mouseClick(form.CloseButton, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(!form.isVisible());
    QVERIFY(!form.IsOK);
}

KOVA_REGISTER_TEST(TstTfrmSetSavePath);
#include "tst_TfrmSetSavePath.moc"
