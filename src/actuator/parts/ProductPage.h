#pragma once

#include <QString>

#include <functional>

// The address the result page's web button opens: the product page or catalogue document of
// the actuator family of the result, in the user's interface language. The addresses are not
// the program's to know: each comes from the settings, by a key naming family and language.
namespace actuator {

enum class ProductPageKind {
    None,              // no address: unknown type or language
    FamilyPage,        // the family's product page
    SharedPage,        // the product page shared by several families
    CatalogueDocument, // the family's catalogue in one of its language editions
};

struct ProductPage
{
    ProductPageKind kind = ProductPageKind::None;
    QString family;  // catalogue family ("RUX-P"); empty for the shared page
    QString edition; // language edition of a catalogue document
    QString key;     // settings key of the address: "RUX-P_German", "Products_Japanese"
    QString url;     // the configured address; empty for None or when none is configured
};

// Looks up the address configured for a key; empty when none is.
using AddressLookup = std::function<QString(const QString &key)>;

// Page for an actuator type (1..29) and a language name ("Japanese", "English", ...).
ProductPage productPage(int TypeID, const QString &language, const AddressLookup &address);


} // namespace actuator
