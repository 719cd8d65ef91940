#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

namespace core {

// The positions of a language document's elements, read in one walk, so that a look-up by
// form, item, parameter id or message costs a hash probe instead of a walk of the document.
// Each hash keeps the first element in document order, as the walks did. The index holds
// handles into the document: it is made again whenever the document changes.
class LanguageIndex
{
public:
    static constexpr int kSections = 3; // forms, messages, groups

    struct Form
    {
        QList<QDomElement> children;
        QHash<QString, int> byItemName; // children that have the attribute only
        QHash<QString, int> byParaId;
        QHash<QString, int> byTag;
    };

    LanguageIndex() = default;
    // The sections are the first three child elements of the document's node 1 (the root
    // after the declaration); without that root the index has no sections.
    explicit LanguageIndex(const QDomDocument &doc);

    bool hasSection(int section) const;
    // The position of the first child element of the section with that tag name, or -1.
    int indexOfNode(int section, const QString &tagName) const;
    QDomElement node(int section, int index) const;
    // A child of the forms section by position, or null.
    const Form *form(int index) const;

private:
    int m_sectionCount = 0; // of the root's first kSections child elements found
    QList<QDomElement> m_nodes[kSections];
    QHash<QString, int> m_nodeByTag[kSections];
    QList<Form> m_forms;
};

} // namespace core
