#include "TXMLLan.h"

#include "FileReadAhead.h"
#include "FileUtils.h"
#include "LanguageIndexCache.h"
#include "LanguageFileWriter.h"
#include "NestingDepth.h"
#include "RegularFile.h"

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
    core::LanguageIndex index;
    QString error; // when not ok
    bool ok = false;
};

bool readRaw(const QString &FileName, QByteArray *bytes, QString *error)
{
    // Refused unread, as a damaged file: reading one of tens of MB kept start-up busy for a
    // minute, and a link to a device or a FIFO held it for ever.
    core::RegularFileRead read = core::readRegularFile(FileName, TXMLLan::kMaxFileBytes);
    if (!read.ok()) {
        *error = FileName + QStringLiteral(": ") + read.reason;
        return false;
    }
    *bytes = std::move(read.bytes);
    return true;
}

bool nestingAllowed(const QString &FileName, const QByteArray &bytes, QString *error)
{
    if (!refusedAsTooDeep(bytes))
        return true;
    *error = FileName + QStringLiteral(": elements nested deeper than %1 levels")
                            .arg(kMaxLanguageDepth);
    return false;
}

bool parseDocument(const QString &FileName, const QByteArray &bytes, QDomDocument *doc,
                   QString *error)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!doc->setContent(bytes, false, &message, &line, &column)) {
        *error = QStringLiteral("%1:%2:%3: %4").arg(FileName).arg(line).arg(column).arg(message);
        doc->clear();
        return false;
    }
    return true;
}

// Reads and parses a language file; one nested deeper than a language file may is refused.
bool readDocument(const QString &FileName, QDomDocument *doc, QString *error)
{
    QByteArray bytes;
    return readRaw(FileName, &bytes, error) && nestingAllowed(FileName, bytes, error)
           && parseDocument(FileName, bytes, doc, error);
}

// The texts of a language file, read without building its document where the file allows.
// With keep (the start's read ahead), they are taken from the copy kept from the last start
// when the file's bytes are the same, and kept for the next one otherwise.
// Touches nothing but its own objects (and the kept copy), so it may run on another thread.
ParsedFile parseFile(const QString &FileName, bool keep)
{
    ParsedFile parsed;
    QByteArray bytes;
    if (!readRaw(FileName, &bytes, &parsed.error))
        return parsed;
    // Only a file that was read whole is kept, so the same bytes need no second look.
    const QByteArray digest = keep ? core::languagecache::digestOf(bytes) : QByteArray();
    if (keep) {
        if (std::optional<core::LanguageIndex> kept = core::languagecache::find(FileName, digest)) {
            parsed.index = std::move(*kept);
            parsed.ok = true;
            return parsed;
        }
    }
    if (!nestingAllowed(FileName, bytes, &parsed.error))
        return parsed;
    if (std::optional<core::LanguageIndex> index = core::LanguageIndex::read(bytes)) {
        parsed.index = std::move(*index);
    } else {
        QDomDocument doc;
        if (!parseDocument(FileName, bytes, &doc, &parsed.error))
            return parsed;
        parsed.index = core::LanguageIndex(doc);
    }
    parsed.ok = true;
    if (keep)
        core::languagecache::store(FileName, digest, parsed.index);
    return parsed;
}

// The child element at position index of the forms section: the one the texts of the form at
// that position were read from.
QDomElement formElement(const QDomDocument &doc, int index)
{
    QDomElement e = doc.childNodes().at(1).firstChildElement().firstChildElement();
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement();
    return e;
}

core::FileReadAhead<ParsedFile> &pendingRead()
{
    static core::FileReadAhead<ParsedFile> ahead;
    return ahead;
}

} // namespace

void TXMLLan::ReadAhead(const QString &FileName)
{
    pendingRead().start(FileName, [](const QString &file) { return parseFile(file, true); });
}

void TXMLLan::DropReadAhead()
{
    pendingRead().drop();
}

bool TXMLLan::load(const QString &FileName, QString *error)
{
    m_active = false;
    m_index = {};
    std::optional<ParsedFile> ahead = pendingRead().take(FileName);
    ParsedFile parsed = ahead ? std::move(*ahead) : parseFile(FileName, false);
    if (!parsed.ok) {
        *error = parsed.error;
        return false;
    }
    m_index = std::move(parsed.index);
    m_active = true;
    if (!m_index.hasRoot())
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
    if (!form || ItemIndex < 0 || ItemIndex >= form->values.size())
        return {};
    return form->values.at(ItemIndex);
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
    const core::LanguageIndex::Message *message = m_index.message(index);
    if (!message) {
        qWarning().noquote() << "Language file: message" << Key << "is out of range";
        setOk(ok, false);
        return {};
    }
    if (!message->complete) {
        qWarning().noquote() << "Language file: message" << Key << "has a nested element";
        setOk(ok, false);
        return {};
    }
    setOk(ok, true);
    return message->text;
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
    const core::LanguageIndex::Group *group = m_index.group(index);
    if (!group) {
        qWarning().noquote() << "Language file: group" << Group << "is out of range";
        setOk(ok, false);
        return {};
    }
    setOk(ok, true);
    // An empty name takes the first child, as the document's own search did.
    const QString tag = Prefix + Key;
    const int at = tag.isEmpty() ? (group->texts.isEmpty() ? -1 : 0) : group->byTag.value(tag, -1);
    return at < 0 || at >= group->texts.size() ? QString() : group->texts.at(at);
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
    const int at = tag.isEmpty() ? (form->values.isEmpty() ? -1 : 0) : form->byTag.value(tag, -1);
    if (at < 0)
        return false;
    const core::LanguageIndex::Lines block = form->blocks.value(at);
    Lines = block.lines;
    if (!block.complete) {
        qWarning().noquote() << "Language file: line block" << Prefix + Key << "of"
                             << FormName << "has a nested element";
        return false;
    }
    return true;
}

bool TXMLLan::AddItem(const QString &FormName, const QString &ItemName, const QString &Value)
{
    if (!m_active) {
        qWarning().noquote() << "Language file: no document to add" << FormName << ItemName;
        return false;
    }
    // Only the texts are kept once a file is loaded: the file is read again to be changed
    // and saved, and the texts are taken from what was saved.
    QDomDocument doc;
    QString error;
    if (!readDocument(m_fileName, &doc, &error)) {
        qWarning().noquote() << "Language file not saved:" << error;
        return false;
    }
    core::LanguageIndex index(doc);
    if (!index.hasSection(FormsSection))
        qWarning().noquote() << "Language file has no section" << int(FormsSection);
    QDomElement added;
    const int form = index.indexOfNode(FormsSection, FormName);
    // Position 0 is the font element, never a form.
    if (form > 0 && !index.form(form)->byItemName.contains(ItemName)) {
        added = doc.createElement(QStringLiteral("Item"));
        added.setAttribute(ItemNameAttr, ItemName);
        added.setAttribute(ParaIdAttr, QStringLiteral("0"));
        added.setAttribute(ValueAttr, Value);
        formElement(doc, form).appendChild(added);
    }
    // Written to a temporary file and renamed, so a failed save leaves the old file whole.
    const bool saved = core::writeFileSafely(m_fileName, core::writeLanguageDocument(doc));
    if (!saved)
        qWarning().noquote() << "Language file not saved:" << m_fileName;
    // The texts stay equal to the file on disk.
    m_index = saved && !added.isNull() ? core::LanguageIndex(doc) : std::move(index);
    return saved;
}

QString TXMLLan::fontName() const
{
    return m_active ? m_index.font().name : QString();
}

QString TXMLLan::reportFontName() const
{
    return m_active ? m_index.font().reportName : QString();
}

int TXMLLan::charSet() const
{
    return charSet(nullptr);
}

int TXMLLan::charSet(bool *ok) const
{
    const QString text = m_active ? m_index.font().charSet : QString();
    bool valid = false;
    const int value = text.trimmed().toInt(&valid, 10);
    setOk(ok, valid);
    return valid ? value : 0;
}
