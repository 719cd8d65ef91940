/*
 * Walks a parsed language document once and copies its texts into lists, with hashes that lead
 * from a name to a position in them. The constructor finds the root and hands its sections to
 * readForms(), readMessages() and readGroups(), the first two of which split nested text with
 * linesOf(). Each reader adds one entry per child element, in order, so a position from
 * indexOfNode() fits form(), message() or group() directly.
 */
#include "LanguageIndex.h"

#include "LanguageIndexRules.h"

namespace core {

using namespace languageindex;

namespace {

// A child node that is one line of a message or a line block. Whitespace between elements
// is layout, and comments and processing instructions are never text.
bool isLine(const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::TextNode:
        // The trim is only for this test: a line that has text keeps its outer blanks. Empty
        // elements and blank CDATA still count as lines.
        return !node.nodeValue().trimmed().isEmpty();
    case QDomNode::CDATASectionNode:
    case QDomNode::ElementNode:
        return true;
    default:
        return false;
    }
}

// The text of one line: a text node's text, or the text of an element that holds only text.
bool lineText(const QDomNode &node, QString *text)
{
    if (!node.isElement()) {
        *text = node.nodeValue();
        return true;
    }
    text->clear();
    for (QDomNode c = node.firstChild(); !c.isNull(); c = c.nextSibling()) {
        // *text may already hold the part before the nested element; linesOf() drops it.
        if (c.isElement())
            return false;
        if (c.isText() || c.isCDATASection())
            text->append(c.nodeValue());
    }
    return true;
}

LanguageIndex::Lines linesOf(const QDomElement &element)
{
    LanguageIndex::Lines result;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!isLine(n))
            continue;
        QString text;
        // For the children "a", <b>x</b>, <c><d/></c>, "e" the lines are a and x; e is never
        // reached.
        if (!lineText(n, &text)) {
            result.complete = false;
            break;
        }
        result.lines << own(text);
    }
    return result;
}

} // namespace

LanguageIndex::LanguageIndex(const QDomDocument &doc)
{
    // Counts all top-level nodes, so a comment between declaration and root, or a root without a
    // declaration before it, leaves the index without a root.
    const QDomNode root = doc.childNodes().at(1);
    m_hasRoot = root.isElement();
    if (!m_hasRoot)
        return;
    // The count rises after the body, so inside the loop it is the index of the current section
    // and afterwards the number found. A fourth section is ignored.
    for (QDomElement s = root.firstChildElement(); !s.isNull() && m_sectionCount < kSections;
         s = s.nextSiblingElement(), ++m_sectionCount) {
        // Counts elements only, as the readers below do. Tags A, B, A give A the position 0 and B
        // the position 1.
        int n = 0;
        for (QDomElement e = s.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++n)
            insertFirst(m_nodeByTag[m_sectionCount], e.tagName(), n);
        switch (m_sectionCount) {
        case FormsSection:
            readForms(s);
            break;
        case MessagesSection:
            readMessages(s);
            break;
        case GroupsSection:
            readGroups(s);
            break;
        }
    }
}

void LanguageIndex::readForms(const QDomElement &section)
{
    const QDomElement font = section.firstChildElement();
    m_font = {own(font.attribute(FontNameAttr)), own(font.attribute(ReportFontNameAttr)),
              own(font.attribute(CharSetAttr))};
    // Starts again at the font element, which thus takes position 0 among the forms and keeps
    // later positions in step with m_nodeByTag.
    for (QDomElement f = section.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
        Form form;
        int k = 0;
        for (QDomElement e = f.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++k) {
            // Added even when the attribute is missing, so that k stays the item's index in
            // values.
            form.values << own(e.attribute(ValueAttr));
            insertFirst(form.byTag, e.tagName(), k);
            if (e.hasAttribute(ItemNameAttr))
                insertFirst(form.byItemName, e.attribute(ItemNameAttr), k);
            if (e.hasAttribute(ParaIdAttr))
                insertFirst(form.byParaId, e.attribute(ParaIdAttr), k);
            if (e.hasChildNodes())
                keepBlock(form, k, linesOf(e));
        }
        m_forms << std::move(form);
    }
}

void LanguageIndex::readMessages(const QDomElement &section)
{
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        m_messages << messageOf(linesOf(e));
}

void LanguageIndex::readGroups(const QDomElement &section)
{
    for (QDomElement g = section.firstChildElement(); !g.isNull(); g = g.nextSiblingElement()) {
        Group group;
        int k = 0;
        for (QDomElement e = g.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++k) {
            group.texts << own(e.text());
            insertFirst(group.byTag, e.tagName(), k);
        }
        m_groups << std::move(group);
    }
}

bool LanguageIndex::hasSection(int section) const
{
    return section >= 0 && section < m_sectionCount;
}

int LanguageIndex::indexOfNode(int section, const QString &tagName) const
{
    // Must come before the array access: m_sectionCount never exceeds kSections, so a section that
    // passes is a valid index.
    if (!hasSection(section))
        return -1;
    return m_nodeByTag[section].value(tagName, -1);
}

const LanguageIndex::Form *LanguageIndex::form(int index) const
{
    if (index < 0 || index >= m_forms.size())
        return nullptr;
    // Points into the index's own list, so the pointer must not be used after the index is gone.
    return &m_forms.at(index);
}

const LanguageIndex::Message *LanguageIndex::message(int index) const
{
    if (index < 0 || index >= m_messages.size())
        return nullptr;
    return &m_messages.at(index);
}

const LanguageIndex::Group *LanguageIndex::group(int index) const
{
    if (index < 0 || index >= m_groups.size())
        return nullptr;
    return &m_groups.at(index);
}

} // namespace core
