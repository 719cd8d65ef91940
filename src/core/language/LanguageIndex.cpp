#include "LanguageIndex.h"

namespace core {

namespace {

const QString ItemNameAttr = QStringLiteral("ItemName");
const QString ParaIdAttr = QStringLiteral("ParaId");

} // namespace

LanguageIndex::LanguageIndex(const QDomDocument &doc)
{
    const QDomNode root = doc.childNodes().at(1);
    if (!root.isElement())
        return;
    for (QDomElement s = root.firstChildElement(); !s.isNull() && m_sectionCount < kSections;
         s = s.nextSiblingElement(), ++m_sectionCount) {
        const int i = m_sectionCount;
        int n = 0;
        for (QDomElement e = s.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++n)
            m_nodes[i] << e;
        // The first of equal names wins: walked backwards, the earliest is written last.
        for (int k = n - 1; k >= 0; --k)
            m_nodeByTag[i].insert(m_nodes[i][k].tagName(), k);
    }
    for (const QDomElement &f : std::as_const(m_nodes[0])) {
        Form form;
        for (QDomElement e = f.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            form.children << e;
        for (int k = int(form.children.size()) - 1; k >= 0; --k) {
            const QDomElement &e = form.children[k];
            form.byTag.insert(e.tagName(), k);
            if (e.hasAttribute(ItemNameAttr))
                form.byItemName.insert(e.attribute(ItemNameAttr), k);
            if (e.hasAttribute(ParaIdAttr))
                form.byParaId.insert(e.attribute(ParaIdAttr), k);
        }
        m_forms << std::move(form);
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

QDomElement LanguageIndex::node(int section, int index) const
{
    if (!hasSection(section) || index < 0 || index >= m_nodes[section].size())
        return {};
    return m_nodes[section].at(index);
}

const LanguageIndex::Form *LanguageIndex::form(int index) const
{
    if (index < 0 || index >= m_forms.size())
        return nullptr;
    return &m_forms.at(index);
}

} // namespace core
