#include "ProductPage.h"
#include "TestRegistry.h"

#include <QTest>

using actuator::ProductPageKind;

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
    QTest::addColumn<QString>("url");

    const QString root = QStringLiteral("https://catalogue.kova.example");
    QTest::newRow("family page in Japanese") << 1 << "Japanese" << ProductPageKind::FamilyPage
                                             << root + "/products/rux-p";
    QTest::newRow("shared page in Japanese") << 24 << "Japanese" << ProductPageKind::SharedPage
                                             << root + "/products";
    QTest::newRow("type 15 shares the page") << 15 << "Japanese" << ProductPageKind::SharedPage
                                             << root + "/products";
    QTest::newRow("type 13 own page") << 13 << "Japanese" << ProductPageKind::FamilyPage
                                      << root + "/products/ruk-o";
    QTest::newRow("German edition") << 3 << "German" << ProductPageKind::CatalogueDocument
                                    << root + "/run-u/German";
    QTest::newRow("Italian edition") << 16 << "Italian" << ProductPageKind::CatalogueDocument
                                     << root + "/rug/Italian";
    QTest::newRow("Portuguese opens English") << 7 << "Portuguese"
                                              << ProductPageKind::CatalogueDocument
                                              << root + "/rut-p/English";
    QTest::newRow("ChineseTraditional opens English") << 15 << "ChineseTraditional"
                                                      << ProductPageKind::CatalogueDocument
                                                      << root + "/rur-o/English";
    QTest::newRow("type 27 in English") << 27 << "English" << ProductPageKind::SharedPage
                                        << root + "/products";
    QTest::newRow("type 29 in Japanese") << 29 << "Japanese" << ProductPageKind::SharedPage
                                         << root + "/products";
    QTest::newRow("type outside 1..29") << 30 << "English" << ProductPageKind::None << "";
    QTest::newRow("type 0") << 0 << "Japanese" << ProductPageKind::None << "";
    QTest::newRow("unknown language") << 1 << "Dutch" << ProductPageKind::None << "";
    QTest::newRow("language compared with case") << 1 << "english" << ProductPageKind::None << "";
}

void TstProductPage::page()
{
    QFETCH(int, type);
    QFETCH(QString, language);
    QFETCH(ProductPageKind, kind);
    QFETCH(QString, url);
    const actuator::ProductPage page = actuator::productPage(type, language);
    QCOMPARE(page.kind, kind);
    QCOMPARE(page.url, url);
}

KOVA_REGISTER_TEST(TstProductPage);
#include "tst_ProductPage.moc"
