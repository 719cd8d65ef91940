#include "LanguageFileWriter.h"

#include <QBuffer>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>

#include <algorithm>

namespace core {

namespace {

int attributeRank(const QString &name)
{
    static const QStringList leading = {QStringLiteral("ItemName"), QStringLiteral("ParaId"),
                                        QStringLiteral("value"), QStringLiteral("FontName"),
                                        QStringLiteral("CharSet")};
    const int i = int(leading.indexOf(name));
    return i < 0 ? int(leading.size()) : i;
}

void writeAttributes(QXmlStreamWriter &w, const QDomElement &e)
{
    const QDomNamedNodeMap attrs = e.attributes();
    QList<QDomAttr> list;
    for (int i = 0; i < attrs.count(); ++i)
        list << attrs.item(i).toAttr();
    std::sort(list.begin(), list.end(), [](const QDomAttr &a, const QDomAttr &b) {
        const int ra = attributeRank(a.name());
        const int rb = attributeRank(b.name());
        return ra != rb ? ra < rb : a.name() < b.name();
    });
    for (const QDomAttr &a : list)
        w.writeAttribute(a.name(), a.value());
}

// Writes what a node holds; an element only its start tag and attributes.
void writeOpening(QXmlStreamWriter &w, const QDomNode &node)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement e = node.toElement();
        w.writeStartElement(e.tagName());
        writeAttributes(w, e);
        break;
    }
    case QDomNode::TextNode:
        w.writeCharacters(node.nodeValue());
        break;
    case QDomNode::CDATASectionNode:
        w.writeCDATA(node.nodeValue());
        break;
    case QDomNode::CommentNode:
        w.writeComment(node.nodeValue());
        break;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        // The declaration is written anew, always as UTF-8, which is what we encode.
        if (pi.target() != QLatin1String("xml"))
            w.writeProcessingInstruction(pi.target(), pi.data());
        break;
    }
    default:
        break;
    }
}

// Walks the document without recursion, so that no depth of nesting exhausts the stack.
void writeNodes(QXmlStreamWriter &w, const QDomDocument &doc)
{
    QDomNode node = doc.firstChild();
    int depth = 0;
    while (!node.isNull()) {
        writeOpening(w, node);
        if (node.isElement() && !node.firstChild().isNull()) {
            node = node.firstChild();
            ++depth;
            continue;
        }
        if (node.isElement())
            w.writeEndElement();
        while (node.nextSibling().isNull() && depth > 0) {
            node = node.parentNode();
            --depth;
            w.writeEndElement();
        }
        node = node.nextSibling();
    }
}

bool hasDeclaration(const QDomDocument &doc)
{
    const QDomNode first = doc.firstChild();
    return first.isProcessingInstruction()
           && first.toProcessingInstruction().target() == QLatin1String("xml");
}

} // namespace

QByteArray writeLanguageDocument(const QDomDocument &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // A declaration only where the document had one: the readers find the root by its place
    // among the top-level nodes, and an added one would move it.
    if (hasDeclaration(doc))
        w.writeStartDocument(QStringLiteral("1.0"));
    writeNodes(w, doc);
    w.writeEndDocument();
    return bytes;
}

} // namespace core
