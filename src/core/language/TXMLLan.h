#pragma once

#include "LanguageIndex.h"

#include <QString>
#include <QStringList>

// The language component: every caption, hint, list entry and message text of the user
// interface is looked up here by key, in the XML language file of the current language.
// Sections are taken by position (0 forms, 1 messages, 2 groups); names are compared
// exactly; the first match in document order wins. The texts are read once per file into an
// index that answers the look-ups; the document is not kept.
//
// Where the system says an error "goes to the caller" (a missing message key or group, no
// loaded document), the look-up returns an empty text, sets *ok to false and logs the
// cause; callers that must stop their action check ok. Nothing here throws.
class TXMLLan
{
public:
    // The largest language file read. The shipped files are well under 1 MB; a larger one is
    // treated as damaged without being read.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // Loads FileName; a missing, malformed or too large file leaves the component without a
    // document.
    explicit TXMLLan(const QString &FileName);

    // Starts reading FileName on another thread while the caller goes on; the next component
    // that loads exactly this file takes the texts read ahead instead of reading it again.
    // Only one file is read ahead at a time.
    static void ReadAhead(const QString &FileName);
    // Forgets texts read ahead that nobody took: read later, the file may have changed.
    static void DropReadAhead();

    // Switches to another file; nothing happens when FileName equals the current name
    // exactly. Returns false (no document afterwards) when the new file cannot be loaded.
    bool SetFileName(const QString &FileName);
    QString fileName() const { return m_fileName; }
    bool active() const { return m_active; }

    int IndexOfNode(const QString &NodeName, int Section, bool *ok = nullptr) const;
    int IndexOfForm(const QString &FormName, bool *ok = nullptr) const;
    int IndexOfItemName(int FormIndex, const QString &ItemName, bool *ok = nullptr) const;
    int IndexOfParaId(int FormIndex, const QString &ParaId, bool *ok = nullptr) const;
    int FindItem(const QString &FormName, const QString &ItemName) const;
    // The value attribute of the child at ItemIndex of the form element at FormIndex (the
    // positions the two IndexOf look-ups give); empty when there is none.
    QString itemValueAt(int FormIndex, int ItemIndex) const;

    QString GetItemValue(const QString &FormName, const QString &ItemName) const;
    QString GetParaValue(const QString &FormName, const QString &ParaId) const;
    // Lines of a message are joined with one carriage return (no line feed).
    QString GetMessage(const QString &Key, bool *ok = nullptr) const;
    QString GetGroupValue(const QString &Group, const QString &Key, const QString &Prefix,
                          bool *ok = nullptr) const;
    bool GetItemLines(const QString &FormName, const QString &Key, QStringList &Lines,
                      const QString &Prefix) const;

    // Adds <Item ItemName ParaId="0" value> to the form when missing, then always saves. The
    // file is read again for it: a file that can no longer be read is not saved (false).
    bool AddItem(const QString &FormName, const QString &ItemName, const QString &Value);

    // The font element of the forms section.
    QString fontName() const;
    // The face of the printed reports (attribute ReportFontName of the font element); empty
    // when the language names none.
    QString reportFontName() const;
    int charSet() const;
    // The same; *ok is false when the attribute is missing or not a decimal integer.
    int charSet(bool *ok) const;

private:
    bool load(const QString &FileName, QString *error);
    bool hasSection(int Section) const;
    const core::LanguageIndex::Form *formAt(int FormIndex) const;
    int indexOfAttribute(int FormIndex, const QString &Attribute, const QString &Value,
                         bool *ok) const;
    QString valueOf(int FormIndex, const QString &Attribute, const QString &Value) const;

    // Read with the file and again after each change of it: the look-ups probe it.
    core::LanguageIndex m_index;
    QString m_fileName;
    bool m_active = false;
};
