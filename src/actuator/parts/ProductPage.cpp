#include "ProductPage.h"

#include <QStringList>

namespace actuator {

namespace {

// Our catalogue site; its pages are organised by family and language edition.
const QString SiteRoot = QStringLiteral("https://catalogue.kova.example");

struct FamilyOfType
{
    const char *family;    // nullptr: the types have no catalogue document
    bool ownJapanesePage;  // the Japanese interface opens the family's page, else the shared one
};

FamilyOfType familyOf(int TypeID)
{
    switch (TypeID) {
    case 1: case 4: case 5: case 6: case 11: case 12: case 18: case 19:
        return {"RUX-P", true};
    case 2: case 7: case 10: case 23: case 24: case 25:
        return {"RUT-P", false};
    case 3: case 8: case 9: case 20: case 21: case 22:
        return {"RUN-U", true};
    case 13: case 14:
        return {"RUK-O", true};
    case 15:
        return {"RUR-O", false};
    case 16: case 17:
        return {"RUG", false};
    default:
        return {nullptr, false};
    }
}

// Interface languages in the order they are tested; each maps to a catalogue edition.
QString editionOf(const QString &language)
{
    static const QStringList own{QStringLiteral("German"), QStringLiteral("Spanish"),
                                 QStringLiteral("French"), QStringLiteral("Italian")};
    static const QStringList english{QStringLiteral("English"), QStringLiteral("Chinese"),
                                     QStringLiteral("Korean"), QStringLiteral("Portuguese"),
                                     QStringLiteral("Russian"),
                                     QStringLiteral("ChineseTraditional")};
    if (own.contains(language))
        return language;
    if (english.contains(language))
        return QStringLiteral("English");
    return {};
}

ProductPage sharedPage()
{
    return {ProductPageKind::SharedPage, {}, {}, SiteRoot + QStringLiteral("/products")};
}

} // namespace

ProductPage productPage(int TypeID, const QString &language)
{
    if (TypeID < 1 || TypeID > 29)
        return {};
    const bool japanese = language == QLatin1String("Japanese");
    const QString edition = japanese ? QString() : editionOf(language);
    if (!japanese && edition.isEmpty())
        return {};
    const FamilyOfType type = familyOf(TypeID);
    if (!type.family)
        return sharedPage();
    const QString family = QLatin1String(type.family);
    const QString path = family.toLower();
    if (japanese) {
        if (!type.ownJapanesePage)
            return sharedPage();
        return {ProductPageKind::FamilyPage, family, {},
                SiteRoot + QStringLiteral("/products/") + path};
    }
    return {ProductPageKind::CatalogueDocument, family, edition,
            SiteRoot + QLatin1Char('/') + path + QLatin1Char('/') + edition};
}

} // namespace actuator
