/*
 * Holds a WrappingLabel against a plain QLabel with word wrap and demands equal heightForWidth()
 * answers. Both labels go through the same changes of text, font and margins, and after each
 * change the heights are compared at several widths. Since the label remembers answers, the test
 * mainly finds heights kept from before a change.
 */
#include "TestRegistry.h"
#include "widgets/WrappingLabel.h"

#include <QLabel>
#include <QTest>

class TstWrappingLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heightsAsAWrappedLabel_data();
    void heightsAsAWrappedLabel();
};

void TstWrappingLabel::heightsAsAWrappedLabel_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // the text set afterwards

    const QString longText = QStringLiteral(
        "The gripping force falls with the distance of the gripping point from the fingers; "
        "the chart shows the allowable force at each distance.");
    // This text has no blanks, so it can wrap only between characters, unlike the English one. Its
    // row then changes to text with fixed line breaks.
    const QString japanese = QStringLiteral(
        "\u628a\u6301\u529b\u306f\u628a\u6301\u70b9\u8ddd\u96e2\u304c\u9577\u304f\u306a\u308b"
        "\u307b\u3069\u5c0f\u3055\u304f\u306a\u308a\u307e\u3059\u3002");
    QTest::newRow("long to short") << longText << QStringLiteral("Short.");
    QTest::newRow("short to long") << QStringLiteral("Short.") << longText;
    QTest::newRow("Japanese to lines") << japanese << QStringLiteral("one\ntwo\nthree\nfour");
    QTest::newRow("empty to long") << QString() << longText;
}

// Every height a layout asks for is the one a plain wrapped label gives, also after the text,
// the font or the margin changed between two passes of the layout.
void TstWrappingLabel::heightsAsAWrappedLabel()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    WrappingLabel label;
    QLabel plain;
    plain.setWordWrap(true);
    // The test never switches wrapping on for this label, so it has to be on from construction.
    QVERIFY(label.wordWrap());
    // 120 and 40 come back after other widths were asked, so an answer stored for one width must
    // not be returned for another.
    const int widths[] = {40, 120, 300, 120, 40, 800};
    const auto compareAll = [&](const char *step) {
        for (int w : widths) {
            // Asked twice: the second answer comes from what the label remembers.
            for (int ask = 0; ask < 2; ++ask) {
                // QFAIL returns from the lambda, not from the test function; the step name in the
                // message tells which change the heights belong to.
                if (label.heightForWidth(w) != plain.heightForWidth(w))
                    QFAIL(qPrintable(QStringLiteral("%1, width %2: %3 instead of %4")
                                         .arg(QLatin1String(step)).arg(w)
                                         .arg(label.heightForWidth(w))
                                         .arg(plain.heightForWidth(w))));
            }
        }
    };
    label.setText(first);
    plain.setText(first);
    compareAll("first text");
    // Heights for the first text have been asked at these same widths by now, so a remembered
    // value that outlived setText would be returned here.
    label.setText(second);
    plain.setText(second);
    compareAll("second text");
    QFont bigger = label.font();
    bigger.setPointSize(bigger.pointSize() + 6);
    label.setFont(bigger);
    plain.setFont(bigger);
    compareAll("larger font");
    label.setMargin(7);
    plain.setMargin(7);
    compareAll("margin");
    // Left 3 and right 11 take 14 pixels from the width left for the text, while top and bottom
    // add nothing. The height therefore changes only where the narrower text wraps differently.
    label.setContentsMargins(3, 0, 11, 0);
    plain.setContentsMargins(3, 0, 11, 0);
    compareAll("contents margins");
}

KOVA_REGISTER_TEST(TstWrappingLabel);
#include "tst_WrappingLabel.moc"
