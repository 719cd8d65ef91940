#include "TXMLLan.h"

#include "FileReadAhead.h"
#include "FileUtils.h"
#include "LanguageFileWriter.h"
#include "NestingDepth.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <optional>

namespace {

enum Section : int { FormsSection = 0, MessagesSection = 1, GroupsSection = 2 };

const QString ItemNameAttr = QStringLiteral("ItemName");
const QString ParaIdAttr = QStringLiteral("ParaId");
const QString ValueAttr = QStringLiteral("value");

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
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

QList<QDomNode> linesOf(const QDomElement &element)
{
    QList<QDomNode> lines;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (isLine(n))
            lines << n;
    }
    return lines;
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

} // namespace

TXMLLan::TXMLLan(const QString &FileName) : m_fileName(FileName)
{
    QString error;
    if (!load(FileName, &error))
        qWarning().noquote() << "Language file not loaded:" << error;
}

namespace {

// A language file is four levels deep (root, section, form or message, item or line). The
// document reader takes time quadratic in the depth, so a deeper file is refused unread.
constexpr int kMaxLanguageDepth = 32;

bool nestedTooDeep(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxLanguageDepth)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// Whether the file nests elements deeper than a language file may. The count from the bytes
// answers at once for a file of normal depth; the reader decides every other case.
bool refusedAsTooDeep(const QByteArray &bytes)
{
    if (core::markupInBytes(bytes)) {
        const int deepest = core::deepestNesting(bytes);
        if (deepest >= 0 && deepest <= kMaxLanguageDepth)
            return false;
    }
    return nestedTooDeep(bytes);
}

} // namespace

namespace {

struct ParsedFile
{
    QDomDocument doc;
    core::LanguageIndex index;
    QString error; // when not ok
    bool ok = false;
};

// Reads and parses a language file; touches nothing but its own objects, so it may run on
// another thread.
ParsedFile parseFile(const QString &FileName)
{
    ParsedFile parsed;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.error = FileName + QStringLiteral(": ") + file.errorString();
        return parsed;
    }
    const QByteArray bytes = file.readAll();
    if (refusedAsTooDeep(bytes)) {
        parsed.error = FileName + QStringLiteral(": elements nested deeper than %1 levels")
                                      .arg(kMaxLanguageDepth);
        return parsed;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.doc.setContent(bytes, false, &message, &line, &column)) {
        parsed.error =
            QStringLiteral("%1:%2:%3: %4").arg(FileName).arg(line).arg(column).arg(message);
        parsed.doc.clear();
        return parsed;
    }
    parsed.index = core::LanguageIndex(parsed.doc);
    parsed.ok = true;
    return parsed;
}

core::FileReadAhead<ParsedFile> &pendingRead()
{
    static core::FileReadAhead<ParsedFile> ahead;
    return ahead;
}

} // namespace

void TXMLLan::ReadAhead(const QString &FileName)
{
    pendingRead().start(FileName, parseFile);
}

void TXMLLan::DropReadAhead()
{
    pendingRead().drop();
}

bool TXMLLan::load(const QString &FileName, QString *error)
{
    m_active = false;
    m_index = {};
    m_doc.clear();
    std::optional<ParsedFile> ahead = pendingRead().take(FileName);
    const ParsedFile parsed = ahead ? std::move(*ahead) : parseFile(FileName);
    if (!parsed.ok) {
        *error = parsed.error;
        return false;
    }
    m_doc = parsed.doc;
    m_index = parsed.index;
    m_active = true;
    if (!m_doc.childNodes().at(1).isElement())
        qWarning().noquote() << "Language file" << FileName
                             << "does not start with the XML declaration: it has no texts";
    return true;
}

bool TXMLLan::SetFileName(const QString &FileName)
{
    if (FileName == m_fileName)
        return m_active;
    m_fileName = FileName;
    QString error;
    if (!load(FileName, &error)) {
        qWarning().noquote() << "Language file not loaded:" << error;
        return false;
    }
    return true;
}

bool TXMLLan::hasSection(int Section) const
{
    // The declaration is top-level node 0 and the root node 1; nothing else may precede it.
    return m_active && m_index.hasSection(Section);
}

int TXMLLan::IndexOfNode(const QString &NodeName, int Section, bool *ok) const
{
    if (!hasSection(Section)) {
        if (m_active)
            qWarning().noquote() << "Language file has no section" << Section;
        setOk(ok, false);
        return -1;
    }
    setOk(ok, true);
    return m_index.indexOfNode(Section, NodeName);
}

int TXMLLan::IndexOfForm(const QString &FormName, bool *ok) const
{
    return IndexOfNode(FormName, FormsSection, ok);
}

const core::LanguageIndex::Form *TXMLLan::formAt(int FormIndex) const
{
    return m_active ? m_index.form(FormIndex) : nullptr;
}

int TXMLLan::indexOfAttribute(int FormIndex, const QString &Attribute, const QString &Value,
                              bool *ok) const
{
    const core::LanguageIndex::Form *form = formAt(FormIndex);
    if (!form) {
        qWarning().noquote() << "Language file: no form at position" << FormIndex << "for"
                             << Attribute << Value;
        setOk(ok, false);
        return -1;
    }
    setOk(ok, true);
    const QHash<QString, int> &items = Attribute == ItemNameAttr ? form->byItemName
                                                                 : form->byParaId;
    return items.value(Value, -1);
}

int TXMLLan::IndexOfItemName(int FormIndex, const QString &ItemName, bool *ok) const
{
    return indexOfAttribute(FormIndex, ItemNameAttr, ItemName, ok);
}

int TXMLLan::IndexOfParaId(int FormIndex, const QString &ParaId, bool *ok) const
{
    return indexOfAttribute(FormIndex, ParaIdAttr, ParaId, ok);
}

int TXMLLan::FindItem(const QString &FormName, const QString &ItemName) const
{
    const int form = IndexOfForm(FormName);
    // Position 0 is the font element, never a form.
    if (form <= 0)
        return -1;
    return IndexOfItemName(form, ItemName);
}

QString TXMLLan::itemValueAt(int FormIndex, int ItemIndex) const
{
    const core::LanguageIndex::Form *form = formAt(FormIndex);
    if (!form || ItemIndex < 0 || ItemIndex >= form->children.size())
        return {};
    return form->children.at(ItemIndex).attribute(ValueAttr);
}

QString TXMLLan::valueOf(int FormIndex, const QString &Attribute, const QString &Value) const
{
    if (FormIndex < 0)
        return {};
    bool ok = false;
    const int item = indexOfAttribute(FormIndex, Attribute, Value, &ok);
    if (!ok || item < 0)
        return {};
    return itemValueAt(FormIndex, item);
}

QString TXMLLan::GetItemValue(const QString &FormName, const QString &ItemName) const
{
    if (!m_active)
        return {};
    return valueOf(IndexOfForm(FormName), ItemNameAttr, ItemName);
}

QString TXMLLan::GetParaValue(const QString &FormName, const QString &ParaId) const
{
    if (!m_active)
        return {};
    return valueOf(IndexOfForm(FormName), ParaIdAttr, ParaId);
}

QString TXMLLan::GetMessage(const QString &Key, bool *ok) const
{
    bool found = false;
    const int index = IndexOfNode(Key, MessagesSection, &found);
    if (!found || index < 0) {
        qWarning().noquote() << "Language file: no message" << Key
                             << (m_active ? "" : "(no document loaded)");
        setOk(ok, false);
        return {};
    }
    QStringList texts;
    for (const QDomNode &line : linesOf(m_index.node(MessagesSection, index))) {
        QString text;
        if (!lineText(line, &text)) {
            qWarning().noquote() << "Language file: message" << Key << "has a nested element";
            setOk(ok, false);
            return {};
        }
        texts << text;
    }
    setOk(ok, true);
    return texts.join(QLatin1Char('\r'));
}

QString TXMLLan::GetGroupValue(const QString &Group, const QString &Key, const QString &Prefix,
                               bool *ok) const
{
    bool found = false;
    const int index = IndexOfNode(Group, GroupsSection, &found);
    if (!found || index < 0) {
        qWarning().noquote() << "Language file: no group" << Group
                             << (m_active ? "" : "(no document loaded)");
        setOk(ok, false);
        return {};
    }
    setOk(ok, true);
    const QDomElement group = m_index.node(GroupsSection, index);
    return group.firstChildElement(Prefix + Key).text();
}

bool TXMLLan::GetItemLines(const QString &FormName, const QString &Key, QStringList &Lines,
                           const QString &Prefix) const
{
    if (!m_active)
        return false;
    const core::LanguageIndex::Form *form = formAt(IndexOfForm(FormName));
    if (!form)
        return false;
    // An empty name takes the first child, as the document's own search does.
    const QString tag = Prefix + Key;
    const int at = tag.isEmpty() ? (form->children.isEmpty() ? -1 : 0) : form->byTag.value(tag, -1);
    if (at < 0)
        return false;
    const QDomElement block = form->children.at(at);
    Lines.clear();
    for (const QDomNode &line : linesOf(block)) {
        QString text;
        if (!lineText(line, &text)) {
            qWarning().noquote() << "Language file: line block" << Prefix + Key << "of"
                                 << FormName << "has a nested element";
            return false;
        }
        Lines << text;
    }
    return true;
}

bool TXMLLan::AddItem(const QString &FormName, const QString &ItemName, const QString &Value)
{
    if (!m_active) {
        qWarning().noquote() << "Language file: no document to add" << FormName << ItemName;
        return false;
    }
    QDomElement added;
    const int form = IndexOfForm(FormName);
    if (form > 0 && FindItem(FormName, ItemName) == -1) {
        added = m_doc.createElement(QStringLiteral("Item"));
        added.setAttribute(ItemNameAttr, ItemName);
        added.setAttribute(ParaIdAttr, QStringLiteral("0"));
        added.setAttribute(ValueAttr, Value);
        m_index.node(FormsSection, form).appendChild(added);
        m_index = core::LanguageIndex(m_doc);
    }
    // Written to a temporary file and renamed, so a failed save leaves the old file whole.
    const bool saved = core::writeFileSafely(m_fileName, core::writeLanguageDocument(m_doc));
    if (!saved) {
        qWarning().noquote() << "Language file not saved:" << m_fileName;
        // Keep the document equal to the file on disk.
        if (!added.isNull()) {
            added.parentNode().removeChild(added);
            m_index = core::LanguageIndex(m_doc);
        }
    }
    return saved;
}

QString TXMLLan::fontName() const
{
    return fontElement().attribute(QStringLiteral("FontName"));
}

QString TXMLLan::reportFontName() const
{
    return fontElement().attribute(QStringLiteral("ReportFontName"));
}

int TXMLLan::charSet() const
{
    return charSet(nullptr);
}

int TXMLLan::charSet(bool *ok) const
{
    const QDomElement font = fontElement();
    bool valid = false;
    const int value = font.attribute(QStringLiteral("CharSet")).trimmed().toInt(&valid, 10);
    setOk(ok, valid);
    return valid ? value : 0;
}

QDomElement TXMLLan::fontElement() const
{
    return m_active ? m_index.node(FormsSection, 0) : QDomElement();
}
