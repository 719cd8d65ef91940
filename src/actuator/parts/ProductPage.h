#pragma once

#include <QString>

// The address the result page's web button opens: the maker's page or catalogue document of
// the actuator family of the result, in the user's interface language.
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
    QString url;     // empty for None
};

// Address for an actuator type (1..29) and a language name ("Japanese", "English", ...).
ProductPage productPage(int TypeID, const QString &language);

} // namespace actuator
