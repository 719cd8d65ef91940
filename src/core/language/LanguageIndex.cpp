#include "LanguageIndex.h"

namespace core {

namespace {

enum Section : int { FormsSection = 0, MessagesSection = 1, GroupsSection = 2 };

const QString ItemNameAttr = QStringLiteral("ItemName");
const QString ParaIdAttr = QStringLiteral("ParaId");
const QString ValueAttr = QStringLiteral("value");

// A copy in memory of its own: a text shared with the document would keep the pages of the
// document's nodes around it in use after the document is freed.
QString own(const QString &text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

// The first of equal names wins, as it did for a walk of the document.
void insertFirst(QHash<QString, int> &hash, const QString &key, int position)
{
    if (!hash.contains(key))
        hash.insert(own(key), position);
}

// A child node that is one line of a message or a line block. Whitespace between elements
// is layout, and comments and processing instructions are never text.
bool isLine(const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::TextNode:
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
    const QDomNode root = doc.childNodes().at(1);
    m_hasRoot = root.isElement();
    if (!m_hasRoot)
        return;
    for (QDomElement s = root.firstChildElement(); !s.isNull() && m_sectionCount < kSections;
         s = s.nextSiblingElement(), ++m_sectionCount) {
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
    m_font = {own(font.attribute(QStringLiteral("FontName"))),
              own(font.attribute(QStringLiteral("ReportFontName"))),
              own(font.attribute(QStringLiteral("CharSet")))};
    for (QDomElement f = section.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
        Form form;
        int k = 0;
        for (QDomElement e = f.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++k) {
            form.values << own(e.attribute(ValueAttr));
            insertFirst(form.byTag, e.tagName(), k);
            if (e.hasAttribute(ItemNameAttr))
                insertFirst(form.byItemName, e.attribute(ItemNameAttr), k);
            if (e.hasAttribute(ParaIdAttr))
                insertFirst(form.byParaId, e.attribute(ParaIdAttr), k);
            if (e.hasChildNodes()) {
                Lines lines = linesOf(e);
                if (!lines.lines.isEmpty() || !lines.complete)
                    form.blocks.insert(k, std::move(lines));
            }
        }
        m_forms << std::move(form);
    }
}

void LanguageIndex::readMessages(const QDomElement &section)
{
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const Lines lines = linesOf(e);
        m_messages << (lines.complete ? Message{own(lines.lines.join(QLatin1Char('\r'))), true}
                                      : Message{QString(), false});
    }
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
    if (!hasSection(section))
        return -1;
    return m_nodeByTag[section].value(tagName, -1);
}

const LanguageIndex::Form *LanguageIndex::form(int index) const
{
    if (index < 0 || index >= m_forms.size())
        return nullptr;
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
