/*
 * Chooses which web page or catalogue document belongs to an actuator type and interface language,
 * and fetches its address. productPage reduces the type to a family and the language to an
 * edition, joins the two into a settings key and hands that key to the caller's lookup. Where a
 * family has no page of its own, the key names the shared page of the edition instead.
 */
#include "ProductPage.h"

#include <QStringList>

namespace actuator {

namespace {

struct FamilyOfType
{
    const char *family;    // nullptr: the types have no catalogue document
    bool ownJapanesePage;  // the Japanese interface opens the family's page, else the shared one
};

// Types 26 to 29 pass the range check of productPage but have no family here, so they end on the
// shared page.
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
    // These languages have no edition of their own and read the English one, so "Korean" leads to
    // keys ending in "_English".
    if (english.contains(language))
        return QStringLiteral("English");
    // Japanese also ends here; productPage therefore handles it before asking for an edition.
    return {};
}

// The key must already be set, as it is what gets looked up. A page without a configured address
// keeps its kind and key and only has an empty url.
ProductPage withAddress(ProductPage page, const AddressLookup &address)
{
    page.url = address ? address(page.key).trimmed() : QString();
    return page;
}

ProductPage sharedPage(const QString &edition, const AddressLookup &address)
{
    return withAddress({ProductPageKind::SharedPage, {}, edition,
                        QStringLiteral("Products_") + edition, {}},
                       address);
}

} // namespace

ProductPage productPage(int TypeID, const QString &language, const AddressLookup &address)
{
    if (TypeID < 1 || TypeID > 29)
        return {};
    const bool japanese = language == QLatin1String("Japanese");
    const QString edition = japanese ? QString() : editionOf(language);
    if (!japanese && edition.isEmpty())
        return {};
    const QString keyEdition = japanese ? language : edition;
    const FamilyOfType type = familyOf(TypeID);
    // Type 2 in Japanese gives "Products_Japanese", type 26 in German "Products_German".
    if (!type.family || (japanese && !type.ownJapanesePage))
        return sharedPage(keyEdition, address);
    const QString family = QLatin1String(type.family);
    // Type 1 gives "RUX-P_German" for German and "RUX-P_Japanese" for Japanese.
    const QString key = family + QLatin1Char('_') + keyEdition;
    if (japanese)
        return withAddress({ProductPageKind::FamilyPage, family, {}, key, {}}, address);
    return withAddress({ProductPageKind::CatalogueDocument, family, edition, key, {}}, address);
}

} // namespace actuator
