/*
 * Writes an inertia list as an XML rowset, a schema followed by one element per row, and reads
 * such a text back. Both directions rest on InertiaList::columns(): the writer takes the attribute
 * names from it, and the reader places attributes by name, whatever their order. Empty values are
 * left out on writing and come back as empty strings.
 */
#include "InertiaList.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rotary {

namespace {

const QString kS = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kDt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kRs = QStringLiteral("urn:schemas-microsoft-com:rowset");
// Refers to the id "RowsetSchema" that the writer gives the Schema element; the two must change
// together.
const QString kZ = QStringLiteral("#RowsetSchema");

// The type is only declared in the schema. Values are written and read as plain text, and the
// reader does not look at it.
QString typeOf(const QString &column)
{
    if (column == QStringLiteral("NO") || column.endsWith(QStringLiteral("Index")))
        return QStringLiteral("int");
    if (column == QStringLiteral("Check") || column.endsWith(QStringLiteral("_Checked")))
        return QStringLiteral("boolean");
    return QStringLiteral("string");
}

InertiaRow rowFrom(const QXmlStreamAttributes &attributes)
{
    InertiaRow row;
    // One empty entry per column comes first, so that values can be set by index and a missing
    // attribute reads as empty.
    for (int i = 0; i < InertiaList::columns().size(); ++i)
        row.values.append(QString());
    for (const QXmlStreamAttribute &a : attributes) {
        const int c = InertiaList::columnIndex(a.name().toString());
        if (c >= 0)
            row.values[c] = a.value().toString();
    }
    return row;
}

} // namespace

QString writeRowsetXml(const InertiaList &list)
{
    QString text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.writeStartElement(QStringLiteral("xml"));
    // Declared on the root before first use; otherwise the writer would make up prefixes of its
    // own.
    w.writeNamespace(kS, QStringLiteral("s"));
    w.writeNamespace(kDt, QStringLiteral("dt"));
    w.writeNamespace(kRs, QStringLiteral("rs"));
    w.writeNamespace(kZ, QStringLiteral("z"));
    w.writeStartElement(kS, QStringLiteral("Schema"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    w.writeStartElement(kS, QStringLiteral("ElementType"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    w.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    for (const QString &column : InertiaList::columns()) {
        w.writeStartElement(kS, QStringLiteral("AttributeType"));
        w.writeAttribute(QStringLiteral("name"), column);
        w.writeEmptyElement(kS, QStringLiteral("datatype"));
        w.writeAttribute(kDt, QStringLiteral("type"), typeOf(column));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(kRs, QStringLiteral("data"));
    for (const InertiaRow &row : list.rows()) {
        w.writeEmptyElement(kZ, QStringLiteral("row"));
        for (int c = 0; c < InertiaList::columns().size(); ++c) {
            const QString v = row.values.value(c);
            if (!v.isEmpty())
                w.writeAttribute(InertiaList::columns().at(c), v);
        }
    }
    w.writeEndElement();
    w.writeEndElement();
    return text;
}

std::optional<InertiaList> readRowsetXml(const QString &xml)
{
    InertiaList list;
    QXmlStreamReader r(xml);
    bool inDelete = false;
    bool inOriginal = false;
    bool sawRoot = false;
    while (!r.atEnd()) {
        r.readNext();
        // The local name in lower case, so elements match whatever their prefix or case.
        const QString name = r.name().toString().toLower();
        if (r.isStartElement()) {
            sawRoot = true;
            // Rows inside a delete or original element are skipped and do not enter the list.
            if (name == QStringLiteral("delete"))
                inDelete = true;
            else if (name == QStringLiteral("original"))
                inOriginal = true;
            else if (name == QStringLiteral("row") && !inDelete && !inOriginal
                     && r.namespaceUri() != kS)
                list.appendRow(rowFrom(r.attributes()));
        } else if (r.isEndElement()) {
            if (name == QStringLiteral("delete"))
                inDelete = false;
            else if (name == QStringLiteral("original"))
                inOriginal = false;
        }
    }
    // An error anywhere discards the rows read before it too. A well-formed text without rows is
    // no error and gives an empty list.
    if (r.hasError() || !sawRoot) {
        qWarning("inertia list: the XML does not parse: %s", qPrintable(r.errorString()));
        return std::nullopt;
    }
    return list;
}

} // namespace rotary
