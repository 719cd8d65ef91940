/*
 * Resolves the form's index once, at construction, and passes it to the TXMLLan on each look-up.
 * The TXMLLan is held by reference and must outlive this object. count() builds on find(), and
 * both report failures through fail().
 */
#include "FormItemLookup.h"

#include "TXMLLan.h"

#include <QDebug>

FormItemLookup::FormItemLookup(const TXMLLan &lan, const QString &formName)
    : m_lan(lan), m_formName(formName), m_formIndex(lan.IndexOfForm(formName))
{
}

bool FormItemLookup::find(const QString &key, std::optional<QString> *value) const
{
    bool ok = false;
    const int item = m_lan.IndexOfItemName(m_formIndex, key, &ok);
    if (!ok)
        return fail(QStringLiteral("no element for the form (looking up %1)").arg(key));
    // A negative item with ok set means a missing key: *value stays as the caller left it.
    if (item >= 0)
        *value = m_lan.itemValueAt(m_formIndex, item);
    return true;
}

bool FormItemLookup::count(const QString &key, std::optional<int> *count,
                           const std::function<void()> &beforeParse) const
{
    std::optional<QString> text;
    if (!find(key, &text))
        return false;
    if (!text)
        return true;
    if (beforeParse)
        beforeParse();
    bool ok = false;
    // Base 10 is fixed, so "010" gives 10; negative numbers pass too.
    const int value = text->trimmed().toInt(&ok, 10);
    if (!ok)
        return fail(QStringLiteral("%1 is no integer: \"%2\"").arg(key, *text));
    *count = value;
    return true;
}

bool FormItemLookup::fail(const QString &what) const
{
    qWarning().noquote() << "Language texts not applied to" << m_formName << "-" << what;
    return false;
}
