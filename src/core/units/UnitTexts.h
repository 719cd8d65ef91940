#pragma once

#include <QString>

#include <functional>

class TXMLLan;

// Where the unit operations take their words: message texts by key, unit names from the
// language group "UnitCategory", and the button caption list of keyed message boxes.
// Built from the language component, or from plain functions in tests.
struct UnitTexts
{
    using MessageLookup = std::function<QString(const QString &key)>;
    using GroupLookup =
        std::function<QString(const QString &group, const QString &key, const QString &prefix)>;

    MessageLookup message;
    GroupLookup group;
    // The program's button caption list (MsgButtonCaptions); when unset it is built from
    // the message texts of the six button keys.
    std::function<QString()> buttonCaptions;

    // Reads through lan for as long as it lives; a language switch of lan is seen at once.
    static UnitTexts fromLan(const TXMLLan &lan);

    QString msg(const QString &key) const;
    QString groupValue(const QString &group, const QString &key, const QString &prefix) const;
    // Text of a unit on its button: the element "UnitName" + category + sub id of the
    // group "UnitCategory" (category 1, unit 2 gives UnitName12).
    QString unitName(int categoryId, int subCategoryId) const;
    QString captionList() const;
};
