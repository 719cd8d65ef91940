/*
 * Checks the decisions behind the settings dialog as free functions, with plain values and without
 * a database or window. They cover list row validation, delete rules, unit choices, layout
 * arithmetic, area codes and language rows, mostly as data tables in which a row names one case
 * and its expected result. The last test is of another kind: it interrupts real saves of
 * System.ini and requires that the file holds either the old or the new pair of settings. The
 * class has no members, so the tests share no state.
 */
#include "IniFile.h"
#include "SaveKiller.h"
#include "SettingsRules.h"
#include "TUnitManage.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstSettingsRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowCheck_data();
    void rowCheck();
    void deleteRule_data();
    void deleteRule();
    void nextSortNo();
    void unitChoices();
    void chooserWidth();
    void hintRow_data();
    void hintRow();
    void areaCodes_data();
    void areaCodes();
    void titleAndHelp();
    void languageRows();
    void generalSaveIsWholeWhenKilled_data();
    void generalSaveIsWholeWhenKilled();
};

// The column before holds the SortNo an edited row had when it was loaded; new rows pass 0. An
// empty key means the row is accepted, and suffix is the range text that goes with the message.
void TstSettingsRules::rowCheck_data()
{
    QTest::addColumn<QString>("sortNo");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("suffix");

    // Range of the unit: 0 to 500; SortNo 7 is taken in the list.
    QTest::newRow("valid new row") << "8" << "250" << true << 0 << "" << "";
    QTest::newRow("empty SortNo") << "" << "250" << true << 0 << "MSG0020" << "";
    // A value of blanks counts as empty. This is decided before the number check, otherwise the
    // key would be MSG0017.
    QTest::newRow("empty value") << "8" << " " << false << 8 << "MSG0020" << "";
    QTest::newRow("SortNo 0 is accepted") << "0" << "1" << true << 0 << "" << "";
    QTest::newRow("SortNo 10000 is accepted") << "10000" << "1" << true << 0 << "" << "";
    // 10001 and -1 are the first integers outside the accepted range on either side.
    QTest::newRow("SortNo 10001") << "10001" << "1" << true << 0 << "MSG0021" << "1-10000";
    QTest::newRow("SortNo -1") << "-1" << "1" << true << 0 << "MSG0021" << "1-10000";
    // Text that is not an integer gets the same message as a number out of range.
    QTest::newRow("SortNo no integer") << "2.5" << "1" << true << 0 << "MSG0021" << "1-10000";
    // Both limits belong to the range: 0 and 500 pass, while -0.1 and 500.01 do not.
    QTest::newRow("value at InputMin") << "8" << "0" << true << 0 << "" << "";
    QTest::newRow("value at InputMax") << "8" << "500" << true << 0 << "" << "";
    QTest::newRow("value above InputMax") << "8" << "500.01" << true << 0 << "MSG0017" << "0 - 500";
    QTest::newRow("value below InputMin") << "8" << "-0.1" << true << 0 << "MSG0017" << "0 - 500";
    QTest::newRow("value no number") << "8" << "abc" << true << 0 << "MSG0017" << "0 - 500";
    QTest::newRow("new row with a used SortNo") << "7" << "10" << true << 0 << "MSG0019" << "";
    // The row moves from 3 to 7, and 7 belongs to another row.
    QTest::newRow("edited row moved onto a used SortNo") << "7" << "10" << false << 3 << "MSG0019"
                                                         << "";
    // SortNo 7 is taken, but by this very row: before is also 7 and the row is not new, so the
    // duplicate rule does not apply.
    QTest::newRow("edited value keeps its SortNo") << "7" << "10" << false << 7 << "" << "";
    // Order: the range of SortNo is checked before the value and the duplicate.
    QTest::newRow("bad SortNo and bad value") << "20000" << "900" << true << 0 << "MSG0021"
                                              << "1-10000";
    // Shows the rest of the order: 900 is above 500 and is reported first, although 7 is taken as
    // well.
    QTest::newRow("bad value and used SortNo") << "7" << "900" << true << 0 << "MSG0017"
                                               << "0 - 500";
}

void TstSettingsRules::rowCheck()
{
    QFETCH(QString, sortNo);
    QFETCH(QString, value);
    QFETCH(bool, isNew);
    QFETCH(int, before);
    QFETCH(QString, key);
    QFETCH(QString, suffix);

    // Positional initialisation: sort number, value, lower limit, upper limit, new flag, previous
    // sort number. The limits stay texts, as they do in CommonValueList::open().
    const settings::ListRowInput row{sortNo, value, QStringLiteral("0"), QStringLiteral("500"),
                                     isNew, before};
    // The lambda stands in for the lookup in the list and reports only SortNo 7 as taken.
    const settings::RowCheck check =
        settings::checkListRow(row, [](int n) { return n == 7; });
    QCOMPARE(check.messageKey, key);
    QCOMPARE(check.suffix, suffix);
}

void TstSettingsRules::deleteRule_data()
{
    // The verdict travels as an int, so the enum needs no metatype for the data table.
    QTest::addColumn<int>("recNumber");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("verdict");

    using settings::DeleteVerdict;
    QTest::newRow("ordinary row") << 50 << 5 << int(DeleteVerdict::Delete);
    QTest::newRow("below the first protected band") << 103 << 5 << int(DeleteVerdict::Delete);
    // Records 104 to 109 and 652 to 657 are protected, both ends included. The neighbours 103, 110
    // and 658 can be deleted.
    QTest::newRow("first protected") << 104 << 5 << int(DeleteVerdict::Protected);
    QTest::newRow("last of the first band") << 109 << 5 << int(DeleteVerdict::Protected);
    QTest::newRow("after the first band") << 110 << 5 << int(DeleteVerdict::Delete);
    QTest::newRow("second band") << 652 << 9 << int(DeleteVerdict::Protected);
    QTest::newRow("end of the second band") << 657 << 9 << int(DeleteVerdict::Protected);
    QTest::newRow("after the second band") << 658 << 9 << int(DeleteVerdict::Delete);
    QTest::newRow("the only row") << 50 << 1 << int(DeleteVerdict::LastRow);
    // Protection is checked before the last-row rule: record 105 is also the only row, yet the
    // verdict is Protected.
    QTest::newRow("protected only row") << 105 << 1 << int(DeleteVerdict::Protected);
}

void TstSettingsRules::deleteRule()
{
    QFETCH(int, recNumber);
    QFETCH(int, rows);
    QFETCH(int, verdict);
    QCOMPARE(int(settings::deleteVerdict(recNumber, rows)), verdict);
}

// The next number is the largest one plus 1, and gaps are not filled: 1, 2, 9 gives 10, not 3. An
// empty list starts at 1.
void TstSettingsRules::nextSortNo()
{
    QCOMPARE(settings::nextSortNo({}), 1);
    QCOMPARE(settings::nextSortNo({1, 2, 9}), 10);
    QCOMPARE(settings::nextSortNo({0}), 1);
}

void TstSettingsRules::unitChoices()
{
    TUnitManage units(nullptr);
    TSingleUnit length;
    // The only category in the manager, with units 0 to 3; the categories used further down are
    // absent from it.
    length.CategoryID = 3;
    for (int sub : {0, 1, 2, 3})
        length.Items.append(TUnitItem{sub, QStringLiteral("u%1").arg(sub), 1.0, 0.0});
    units.Units.append(length);
    // Builds a text from both ids, so category 3 and unit 2 give "name32". It differs from the
    // stored "u2" on purpose: the test can tell which source a choice took its text from.
    const auto name = [](int c, int u) { return QStringLiteral("name%1%2").arg(c).arg(u); };

    QList<settings::UnitChoice> choices =
        settings::unitChoices(&units, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("cm"), name);
    QCOMPARE(choices.size(), 4);
    QCOMPARE(choices.at(0).unitId, 0);
    QCOMPARE(choices.at(3).unitId, 3);
    QCOMPARE(choices.at(2).text, QStringLiteral("name32"));
    QCOMPARE(settings::choiceIndexOf(choices, QStringLiteral("name31")), 1);
    // Choices are found by their shown text; an unknown text gives -1, not the first entry.
    QCOMPARE(settings::choiceIndexOf(choices, QStringLiteral("furlong")), -1);

    // Category 99 holds fixed units: only the item's own unit is offered.
    choices = settings::unitChoices(&units, QStringLiteral("99"), QStringLiteral("0"),
                                    QStringLiteral("-"), name);
    // Category 99 was never added to units, so the single choice is built from the arguments. Its
    // text is the unit text passed in, not the result of name().
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.at(0).unitId, 0);
    QCOMPARE(choices.at(0).text, QStringLiteral("-"));

    // Without a category, or with one the manager does not hold such as 42, there is nothing to
    // offer and the list is empty.
    QVERIFY(settings::unitChoices(&units, QString(), QStringLiteral("0"), QStringLiteral("mm"), name)
                .isEmpty());
    QVERIFY(settings::unitChoices(&units, QStringLiteral("42"), QStringLiteral("0"),
                                  QStringLiteral("mm"), name)
                .isEmpty());
}

void TstSettingsRules::chooserWidth()
{
    // The step lies between 16 and 17: up to 16 the width is 159, and one more entry takes 19 off
    // it.
    QCOMPARE(settings::chooserWidth(300, 16), 159);
    QCOMPARE(settings::chooserWidth(300, 17), 140); // room for the scroll bar
}

// Borders lie 18 apart, at 18, 36 and 54, and the rows fill the space between them. So 19 is the
// first position of row 1 and 53 the last of row 2. A result of 0 means no hint.
void TstSettingsRules::hintRow_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    QTest::newRow("title row") << 10 << 0;
    QTest::newRow("border 1") << 18 << 0;
    QTest::newRow("row 1") << 19 << 1;
    QTest::newRow("border 2") << 36 << 0;
    QTest::newRow("row 2") << 53 << 2;
    QTest::newRow("border 3") << 54 << 0;
    QTest::newRow("user row") << 60 << 0;
}

void TstSettingsRules::hintRow()
{
    QFETCH(int, y);
    QFETCH(int, row);
    QCOMPARE(settings::schemeHintRow(y), row);
}

// Item is the position in the area chooser, code the number that is stored. They are equal for
// four areas but not for shorter choosers.
void TstSettingsRules::areaCodes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("code");
    QTest::newRow("four areas, third") << 4 << 2 << 2;
    QTest::newRow("four areas, none") << 4 << -1 << -1;
    // A single area is stored as 1, although its position is 0.
    QTest::newRow("one area") << 1 << 0 << 1;
    QTest::newRow("three areas, first") << 3 << 0 << 0;
    QTest::newRow("three areas, second") << 3 << 1 << 1;
    // With three areas code 2 is skipped, so position 2 is stored as 3.
    QTest::newRow("three areas, third is North America") << 3 << 2 << 3;
}

// Tests the mapping in both directions: with three areas, item 2 becomes code 3, and code 3 has to
// lead back to item 2. The row without a selection has no way back and is left out.
void TstSettingsRules::areaCodes()
{
    QFETCH(int, count);
    QFETCH(int, item);
    QFETCH(int, code);
    QCOMPARE(settings::areaCodeOf(count, item), code);
    // The stored code shows the same item again at the next start.
    if (item >= 0)
        QCOMPARE(settings::areaItemOf(count, code), item);
}

void TstSettingsRules::titleAndHelp()
{
    QCOMPARE(settings::dialogTitle(QStringLiteral("Settings"), QStringLiteral("About")),
             QStringLiteral("Settings-About"));
    // The last number of the topic is the page index plus 1.
    QCOMPARE(settings::helpTopicOf(0), QStringLiteral("3-1-1.htm"));
    QCOMPARE(settings::helpTopicOf(3), QStringLiteral("3-1-4.htm"));
    QCOMPARE(settings::areaItemOf(4, 7), 0); // an unknown code shows the first area
}

// The arguments are the language, whether it is available, and the current default language.
void TstSettingsRules::languageRows()
{
    settings::LanguageRowState s =
        settings::languageRowState(QStringLiteral("ChineseTraditional"), true,
                                   QStringLiteral("ChineseTraditional"));
    // The current default is shown as checked, but its default box is disabled, so it cannot be
    // cleared on its own row.
    QVERIFY(s.selectable && s.defaultChecked && !s.defaultEnabled && s.areaEnabled);
    s = settings::languageRowState(QStringLiteral("German"), true, QStringLiteral("English"));
    QVERIFY(s.selectable && !s.defaultChecked && s.defaultEnabled);
    s = settings::languageRowState(QStringLiteral("Russian"), false, QStringLiteral("English"));
    // An unavailable language disables the whole row, including its area chooser.
    QVERIFY(!s.selectable && !s.defaultEnabled && !s.areaEnabled);
}

void TstSettingsRules::generalSaveIsWholeWhenKilled_data()
{
    QTest::addColumn<bool>("oneReplace");
    QTest::newRow("the dialog's save") << true;
    // The control shows that the kills land inside a save: key by key, they leave a mix.
    QTest::newRow("control: one write per key") << false;
}

// Issue 29: killed between its two writes, the save left the new language with the old area.
void TstSettingsRules::generalSaveIsWholeWhenKilled()
{
    QFETCH(bool, oneReplace);
    // The folder belongs to this test alone, which lets the check near the end demand that a
    // single file is left in it.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("System.ini"));
    // Both keys differ from the values written below (English and 0 against Japanese and 2), so
    // one old and one new value together are recognisable as a mix.
    const QByteArray old = "[System]\nAreaProduct=0\nDefaultLanguage=English\nVersion=3\n";
    // Puts the old content back by truncating and rewriting the file; a short write counts as a
    // failure.
    const auto restore = [&] {
        QFile file(ini);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(old) == old.size();
    };
    // Both branches write the same two values. The control writes the language first and the area
    // second, so a kill in between leaves Japanese with area 0.
    const auto save = [&] {
        if (oneReplace)
            return settings::saveGeneralSettings(ini, QStringLiteral("Japanese"), 2);
        core::IniFile file(ini);
        return file.writeString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"),
                                QStringLiteral("Japanese"))
               && file.writeInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), 2);
    };
    kovatest::KillRun run = kovatest::killSaves(dir.path(), 100, restore, save);
    QVERIFY(run.setUp);
    // Both outcomes have to occur. If the kills came only before or only after the write, finding
    // no mix would prove nothing.
    QVERIFY(run.oldSets > 0 && run.newSets > 0);
    // The control has to produce at least one mix. It gets up to five further runs and stops at
    // the first one that does.
    if (!oneReplace) {
        // A busy machine may take a while to land a kill between the two writes.
        for (int more = 0; more < 5 && run.setUp && run.mixed == 0; ++more)
            run = kovatest::killSaves(dir.path(), 100, restore, save);
        QVERIFY(run.mixed > 0);
        return;
    }
    QVERIFY2(run.mixed == 0, qPrintable(run.firstMix));

    // Copies the kills left are gone after the next save in the folder; a save without a
    // default language keeps the stored one.
    QVERIFY(save());
    // Without a language only the area changes: afterwards the file holds Japanese and 1.
    QVERIFY(settings::saveGeneralSettings(ini, std::nullopt, 1));
    // Hidden entries are listed too, so a leftover temporary copy would show up under any name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("System.ini")});
    // A new reader takes the values from the file. The fallbacks, an empty text and -1, differ
    // from the expected values, so a missing key fails the test.
    const core::IniFile file(ini);
    QCOMPARE(file.readString(QStringLiteral("System"), QStringLiteral("DefaultLanguage"), {}),
             QStringLiteral("Japanese"));
    QCOMPARE(file.readInteger(QStringLiteral("System"), QStringLiteral("AreaProduct"), -1), 1);
}

KOVA_REGISTER_TEST(TstSettingsRules);
#include "tst_SettingsRules.moc"
