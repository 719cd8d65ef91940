/*
 * Checks which product page a type and a language lead to: the kind of page, the key its address
 * is stored under, and the address itself. Each data row goes through productPage with a lookup
 * callback that stands in for the settings and records the keys it is asked for. This way the test
 * sees the result and also whether the lookup was used at all.
 */
#include "ProductPage.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::ProductPageKind;

// Lets the enum serve as a test-data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(actuator::ProductPageKind)

class TstProductPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void page_data();
    void page();
};

void TstProductPage::page_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("language");
    QTest::addColumn<ProductPageKind>("kind");
    QTest::addColumn<QString>("key");

    QTest::newRow("family page in Japanese") << 1 << "Japanese" << ProductPageKind::FamilyPage
                                             << "RUX-P_Japanese";
    QTest::newRow("shared page in Japanese") << 24 << "Japanese" << ProductPageKind::SharedPage
                                             << "Products_Japanese";
    QTest::newRow("type 15 shares the page") << 15 << "Japanese" << ProductPageKind::SharedPage
                                             << "Products_Japanese";
    QTest::newRow("type 13 own page") << 13 << "Japanese" << ProductPageKind::FamilyPage
                                      << "RUK-O_Japanese";
    QTest::newRow("German edition") << 3 << "German" << ProductPageKind::CatalogueDocument
                                    << "RUN-U_German";
    // A key without an address still gives its kind and key; just the url stays empty.
    QTest::newRow("Italian edition, no address set up") << 16 << "Italian"
                                                        << ProductPageKind::CatalogueDocument
                                                        << "RUG_Italian";
    // The fallback changes the language half of the key: type 7 keeps RUT-P and gets _English.
    QTest::newRow("Portuguese opens English") << 7 << "Portuguese"
                                              << ProductPageKind::CatalogueDocument
                                              << "RUT-P_English";
    QTest::newRow("ChineseTraditional opens English") << 15 << "ChineseTraditional"
                                                      << ProductPageKind::CatalogueDocument
                                                      << "RUR-O_English";
    // Type 27 goes to the shared page in English as well, whereas type 15 shares it in Japanese
    // and has its own document in the English edition.
    QTest::newRow("type 27 in English") << 27 << "English" << ProductPageKind::SharedPage
                                        << "Products_English";
    QTest::newRow("type 29 in Japanese") << 29 << "Japanese" << ProductPageKind::SharedPage
                                         << "Products_Japanese";
    QTest::newRow("type outside 1..29") << 30 << "English" << ProductPageKind::None << "";
    QTest::newRow("type 0") << 0 << "Japanese" << ProductPageKind::None << "";
    QTest::newRow("unknown language") << 1 << "Dutch" << ProductPageKind::None << "";
    QTest::newRow("language compared with case") << 1 << "english" << ProductPageKind::None << "";
}

// Issue 10: the addresses were a placeholder of the program; they come from the settings now,
// and a key without an address gives none.
void TstProductPage::page()
{
    QFETCH(int, type);
    QFETCH(QString, language);
    QFETCH(ProductPageKind, kind);
    QFETCH(QString, key);
    QStringList asked;
    const auto lookup = [&asked](const QString &k) {
        asked << k;
        // The leading blank must be trimmed, since the expected url below has none.
        return k == QLatin1String("RUG_Italian") ? QString()
                                                 : QStringLiteral(" https://pages.test/") + k;
    };
    const actuator::ProductPage page = actuator::productPage(type, language, lookup);
    QCOMPARE(page.kind, kind);
    QCOMPARE(page.key, key);
    const bool configured = !key.isEmpty() && key != QLatin1String("RUG_Italian");
    QCOMPARE(page.url, configured ? QStringLiteral("https://pages.test/") + key : QString());
    // A known page asks for its final key exactly once. Without a page the lookup must not be
    // called, so no empty key reaches the settings.
    QCOMPARE(asked, key.isEmpty() ? QStringList() : QStringList{key});
}

KOVA_REGISTER_TEST(TstProductPage);
#include "tst_ProductPage.moc"
