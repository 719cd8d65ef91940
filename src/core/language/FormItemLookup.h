#pragma once

#include <QString>

#include <functional>
#include <optional>

class TXMLLan;

// The items of one form element of the language file, looked up by key as the text applier
// needs them. A missing key is no failure (the control keeps what it has); a form without
// its element fails every look-up, as does a count that is no integer. Failures are logged.
class FormItemLookup
{
public:
    FormItemLookup(const TXMLLan &lan, const QString &formName);

    const QString &formName() const { return m_formName; }
    bool hasForm() const { return m_formIndex >= 0; }

    // False on a failure; *value is set when the key exists (empty without a value attribute).
    bool find(const QString &key, std::optional<QString> *value) const;
    // False on a failure; *count is set when the key exists. beforeParse runs once the key is
    // found and before its value is read, so that a list is emptied even when the count is bad.
    bool count(const QString &key, std::optional<int> *count,
               const std::function<void()> &beforeParse = {}) const;
    // Logs why the texts of the form could not all be applied; returns false.
    bool fail(const QString &what) const;

private:
    const TXMLLan &m_lan;
    QString m_formName;
    int m_formIndex;
};
