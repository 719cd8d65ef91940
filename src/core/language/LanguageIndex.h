#pragma once

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QXmlStreamReader;

namespace core {

// What the look-ups of a language document return, read in one walk and kept as plain values,
// so that the document itself is freed once it is read (its nodes take many times the memory
// of the texts). A look-up by form, item, parameter id or message costs a hash probe. Each
// hash keeps the first element in document order, as the walks of the document did, and every
// position is the one the element had among its sibling elements.
class LanguageIndex
{
public:
    static constexpr int kSections = 3; // forms, messages, groups

    // The lines of a message or a line block: its text children and its child elements that
    // hold only text, in order. Whitespace between elements, comments and processing
    // instructions are no lines. A line that holds an element ends the list, and complete is
    // false: the lines before it are kept.
    struct Lines
    {
        QStringList lines;
        bool complete = true;
        bool operator==(const Lines &) const = default;
    };

    struct Form
    {
        QList<QString> values; // the value attribute of each child element (null when missing)
        QHash<QString, int> byItemName; // children that have the attribute only
        QHash<QString, int> byParaId;
        QHash<QString, int> byTag;
        QHash<int, Lines> blocks; // the children that hold lines or a nested element only
        bool operator==(const Form &) const = default;
    };

    struct Message
    {
        QString text; // the lines joined with one carriage return
        bool complete = true; // false: a line holds an element, and the message has no text
        bool operator==(const Message &) const = default;
    };

    struct Group
    {
        QList<QString> texts; // the text of each child element, that of its descendants included
        QHash<QString, int> byTag;
        bool operator==(const Group &) const = default;
    };

    // The attributes of the font element, the first child of the forms section; null when
    // missing.
    struct Font
    {
        QString name;
        QString reportName;
        QString charSet;
        bool operator==(const Font &) const = default;
    };

    LanguageIndex() = default;
    // The sections are the first three child elements of the document's node 1 (the root
    // after the declaration); without that root the index has no sections.
    explicit LanguageIndex(const QDomDocument &doc);
    // The same index read from a file's bytes in one pass, without building the document
    // (which took most of the time to read a language file). Nothing when the file needs the
    // document: a parse error (the document reader words it), a document type declaration or
    // an entity reference.
    static std::optional<LanguageIndex> read(const QByteArray &bytes);

    // The index as bytes and back, for the copy kept between runs (LanguageIndexCache);
    // nothing when the bytes are not an index written by this program.
    QByteArray serialized() const;
    static std::optional<LanguageIndex> deserialized(const QByteArray &bytes);

    // Whether node 1 of the document was an element.
    bool hasRoot() const { return m_hasRoot; }
    bool hasSection(int section) const;
    // The position of the first child element of the section with that tag name, or -1.
    int indexOfNode(int section, const QString &tagName) const;
    // A child of the forms, messages or groups section by position, or null.
    const Form *form(int index) const;
    const Message *message(int index) const;
    const Group *group(int index) const;
    const Font &font() const { return m_font; }

    // Same texts and positions, however they were read (null and empty texts compare equal).
    bool operator==(const LanguageIndex &) const = default;

private:
    class StreamReader;
    // Every position and count points into the lists it names, as a read of a file gives.
    bool positionsInRange() const;
    void readForms(const QDomElement &section);
    void readMessages(const QDomElement &section);
    void readGroups(const QDomElement &section);

    bool m_hasRoot = false;
    int m_sectionCount = 0; // of the root's first kSections child elements found
    QHash<QString, int> m_nodeByTag[kSections];
    QList<Form> m_forms;
    QList<Message> m_messages;
    QList<Group> m_groups;
    Font m_font;
};

} // namespace core
