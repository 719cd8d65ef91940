/*
 * Looks up words through replaceable functions, so the same code serves a language component and
 * plain functions in tests; a text lookup that is not set gives an empty text.
 */
#include "UnitTexts.h"

#include "TXMLLan.h"

#include <QStringList>

UnitTexts UnitTexts::fromLan(const TXMLLan &lan)
{
    UnitTexts texts;
    // The lambdas keep only this address, also in copies of the returned object, so lan must
    // outlive them.
    const TXMLLan *source = &lan;
    texts.message = [source](const QString &key) { return source->GetMessage(key); };
    texts.group = [source](const QString &group, const QString &key, const QString &prefix) {
        return source->GetGroupValue(group, key, prefix);
    };
    return texts;
}

QString UnitTexts::msg(const QString &key) const
{
    return message ? message(key) : QString();
}

QString UnitTexts::groupValue(const QString &groupName, const QString &key,
                              const QString &prefix) const
{
    return group ? group(groupName, key, prefix) : QString();
}

QString UnitTexts::unitName(int categoryId, int subCategoryId) const
{
    return groupValue(QStringLiteral("UnitCategory"),
                      QString::number(categoryId) + QString::number(subCategoryId),
                      QStringLiteral("UnitName"));
}

QString UnitTexts::captionList() const
{
    if (buttonCaptions)
        return buttonCaptions();
    // Each key keeps its place even without a text: with no message lookup set, the result is five
    // semicolons.
    QStringList captions;
    for (const char *key : {"MSGYES", "MSGNO", "MSGOK", "MSGCANCEL", "MSGSAVE", "MSGNOSAVE"})
        captions << msg(QLatin1String(key));
    return captions.join(QLatin1Char(';'));
}
