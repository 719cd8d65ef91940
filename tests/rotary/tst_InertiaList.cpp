/*
 * Exercises a list of shape rows that keep their values as text and their sign as a pair of flags:
 * the signed totals, copying and deleting checked rows, converting a column to another unit, and
 * the way to rowset XML and back. The tests build their rows through addShape. Order matters where
 * checks are involved, because copyChecked and deleteChecked act on whatever earlier calls left
 * checked.
 */
#include "InertiaList.h"

#include "TestRegistry.h"
#include "units/TUnitManage.h"

#include <QTest>

using rotary::InertiaList;

namespace {

// Sets the two sign flags to opposite values, so a row has exactly one of them. Mass and inertia
// stay text so that a test can pass a decimal comma or an empty result. Returns the new row's
// index for further setValue calls.
int addShape(InertiaList &list, bool plus, const QString &mass, const QString &inertia,
             bool checked = false)
{
    const int r = list.appendRow();
    list.setFlag(r, "Rb_Jia_Checked", plus);
    list.setFlag(r, "Rb_Jian_Checked", !plus);
    list.setValue(r, "JiaJian", plus ? "+" : "-");
    list.setValue(r, "Result_m", mass);
    list.setValue(r, "Result_I", inertia);
    list.setFlag(r, "Check", checked);
    return r;
}

} // namespace

class TstInertiaList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signedTotals();
    void rowWithoutResultIsSkipped();
    void deleteAndCopyChecked();
    void columnConversion();
    void xmlRoundTrip();
    void readsPendingRows();
    void brokenXmlGivesNoList();
};

void TstInertiaList::signedTotals()
{
    InertiaList list;
    addShape(list, true, "0.5", "0.0001");
    // 0.5 + 0.25 - 0.1 = 0.65; a comma value read as 0 would give 0.4.
    addShape(list, true, "0,25", "0.0002"); // written on a decimal-comma machine
    addShape(list, false, "0.1", "0.00005");
    const rotary::InertiaTotals t = list.totals();
    QVERIFY(qAbs(t.mass - 0.65) < 1e-15);
    QVERIFY(qAbs(t.inertia - 0.00025) < 1e-18);
    QCOMPARE(InertiaList::totalText(t.mass), QStringLiteral("0.65"));
}

void TstInertiaList::rowWithoutResultIsSkipped()
{
    InertiaList list;
    addShape(list, true, "0.5", "0.0001");
    // Empty results add nothing to the totals and do not make them fail.
    addShape(list, true, "", "");
    QCOMPARE(list.totals().mass, 0.5);
}

void TstInertiaList::deleteAndCopyChecked()
{
    InertiaList list;
    addShape(list, true, "1", "0.1", true);
    addShape(list, true, "2", "0.2");
    addShape(list, true, "3", "0.3", true);
    QCOMPARE(list.checkedCount(), 2);

    // Copies go to the end in the order of their sources: rows 0 and 2 become rows 3 and 4.
    list.copyChecked();
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.value(3, "Result_m"), QStringLiteral("1"));
    QCOMPARE(list.value(4, "Result_m"), QStringLiteral("3"));
    // The copies start unchecked, which is why deleteChecked further down removes the sources and
    // leaves the copies.
    QVERIFY(!list.flag(3, "Check"));
    // NO is the row's position counted from 1. It is read as "no" below: column names match in
    // either case.
    QCOMPARE(list.value(4, "NO"), QStringLiteral("5"));
    QCOMPARE(list.checkedCount(), 2); // the sources stay checked

    // Rows 0 and 2 go, which leaves masses 2, 1, 3; the numbers start again from 1 without gaps.
    list.deleteChecked();
    QCOMPARE(list.count(), 3);
    QStringList masses, numbers;
    for (int r = 0; r < list.count(); ++r) {
        masses << list.value(r, "Result_m");
        numbers << list.value(r, "no");
    }
    QCOMPARE(masses, (QStringList{"2", "1", "3"}));
    QCOMPARE(numbers, (QStringList{"1", "2", "3"}));

    list.setAllChecked(true);
    QCOMPARE(list.checkedCount(), 3);
}

void TstInertiaList::columnConversion()
{
    InertiaList list;
    const int a = addShape(list, true, "1", "0.1");
    const int b = addShape(list, true, "1", "0.1");
    const int c = addShape(list, true, "1", "0.1");
    list.setValue(a, "d2", "25.4");
    list.setValue(b, "d2", ""); // a rod has no d2: the rows below must still be converted
    list.setValue(c, "d2", "50,8");
    TSinglePop mm;
    TSinglePop inch;
    inch.UnitItem.MultiPlier = 25.4;
    // 25.4 / 25.4 = 1 and 50.8 / 25.4 = 2, written with three decimals and a point even where the
    // old text had a comma.
    list.convertColumn("D2", [&](double x) { return TUnitManage::ConvertUnit(mm, inch, x); }, 3);
    QCOMPARE(list.value(a, "d2"), QStringLiteral("1.000"));
    QCOMPARE(list.value(b, "d2"), QString());
    QCOMPARE(list.value(c, "d2"), QStringLiteral("2.000"));
}

void TstInertiaList::xmlRoundTrip()
{
    InertiaList list;
    for (int i = 0; i < 40; ++i) {
        // Every third row is subtracted and every odd one checked, so both states of the flags
        // make the trip.
        const int r = addShape(list, i % 3 != 0, QString::number(i * 0.5), "1.2E-5", i % 2);
        // Angle brackets, ampersand and quotes have to be escaped in an XML attribute and come
        // back unchanged.
        list.setValue(r, "xingzhuang", QStringLiteral("Disc <%1> & \"x\"").arg(i));
        list.setValue(r, "xingzhuangIndex", "4");
        list.setValue(r, "d1", "100");
    }
    const QString xml = rotary::writeRowsetXml(list);
    QVERIFY(xml.contains("rs:data"));
    const std::optional<InertiaList> back = rotary::readRowsetXml(xml);
    QVERIFY(back.has_value());
    QCOMPARE(back->count(), 40);
    for (int r = 0; r < 40; ++r)
        QCOMPARE(back->rows().at(r).values, list.rows().at(r).values);
}

void TstInertiaList::readsPendingRows()
{
    // A saved rowset that was never applied keeps its rows as pending changes; attribute and
    // element names in other cases than ours.
    const QString xml = QStringLiteral(
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\r\n"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
        "<s:AttributeType name='NO'/></s:ElementType></s:Schema>\r\n"
        "<rs:data>\r\n"
        "<z:row NO='1' Check='True' Rb_Jia_Checked='True' Result_m='1' Result_I='0.1'/>\r\n"
        "<rs:insert><z:row NO='2' Check='-1' Rb_Jia_Checked='-1' XingZhuangIndex='4' "
        "Result_m='2' Result_I='0.2'/></rs:insert>\r\n"
        "<rs:update><rs:original><z:row NO='3' Result_m='9' Result_I='9' "
        "Rb_Jia_Checked='True'/></rs:original>"
        "<z:row NO='3' Result_m='3' Result_I='0.3' Rb_Jia_Checked='0'/></rs:update>\r\n"
        "<rs:delete><z:row NO='4' Result_m='100' Result_I='100' Rb_Jia_Checked='True'/>"
        "</rs:delete>\r\n"
        "</rs:data></xml>");
    const std::optional<InertiaList> list = rotary::readRowsetXml(xml);
    QVERIFY(list.has_value());
    // Counted are the plain row 1, the inserted row 2 and the new state of row 3. The state under
    // rs:original and the deleted row 4 must stay out, or their masses of 9 and 100 would enter
    // the totals.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->value(1, "xingzhuangIndex"), QStringLiteral("4"));
    // Row 3 has no Check attribute and counts as unchecked.
    QCOMPARE(list->checkedCount(), 2); // "True" and "-1"
    // These rows carry Rb_Jia_Checked but neither Rb_Jian_Checked nor JiaJian, so that one flag
    // has to settle the sign: "True" and "-1" add, "0" subtracts.
    QVERIFY(qAbs(list->totals().mass - 0.0) < 1e-12); // 1 + 2 - 3
}

void TstInertiaList::brokenXmlGivesNoList()
{
    InertiaList list;
    addShape(list, true, "1", "0.1");
    const QString xml = rotary::writeRowsetXml(list);
    // Half a document is not well formed. The result is no list at all, not the rows read up to
    // the break, so a caller can tell it from a list that is empty.
    QVERIFY(!rotary::readRowsetXml(xml.left(xml.size() / 2)).has_value());
    QVERIFY(!rotary::readRowsetXml(QString()).has_value());
}

KOVA_REGISTER_TEST(TstInertiaList);
#include "tst_InertiaList.moc"
