#include "LanguageIndex.h"

#include "LanguageIndexRules.h"

#include <QXmlStreamReader>

#include <functional>

namespace core {

using namespace languageindex;

namespace {

// Far deeper than a language file nests; the document reader takes what is deeper.
constexpr int kMaxStreamDepth = 64;

void insertFirstName(QHash<QString, int> &hash, QStringView key, int position)
{
    insertFirst(hash, key.toString(), position);
}

// An attribute as the document gives it: null when missing.
QString attributeOf(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.hasAttribute(name) ? attributes.value(name).toString() : QString();
}

} // namespace

// Reads the tokens the document would be built from and keeps what the walks of the
// document keep (LanguageIndex(const QDomDocument &)), with the document reader's rules:
// a text of white space only is no node, comments and processing instructions are nodes
// but never elements, the declaration is the first top-level node.
class LanguageIndex::StreamReader
{
public:
    explicit StreamReader(const QByteArray &bytes) : m_reader(bytes)
    {
        m_reader.setNamespaceProcessing(false);
    }

    std::optional<LanguageIndex> read()
    {
        int topNodes = 0;
        while (advance()) {
            switch (m_reader.tokenType()) {
            case QXmlStreamReader::StartDocument:
                if (!m_reader.documentVersion().isEmpty())
                    ++topNodes; // the declaration
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                ++topNodes;
                break;
            case QXmlStreamReader::StartElement:
                // The root is top-level node 1, after the declaration.
                if (topNodes == 1) {
                    m_index.m_hasRoot = true;
                    readRoot();
                } else {
                    skip();
                }
                ++topNodes;
                break;
            default:
                break;
            }
        }
        if (m_refused || m_reader.hasError())
            return std::nullopt;
        return std::move(m_index);
    }

private:
    // The next token; false at the end of the document and on what the document reader must
    // take (an error, a document type, an entity reference).
    bool advance()
    {
        if (m_refused)
            return false;
        switch (m_reader.readNext()) {
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            m_refused = true;
            return false;
        case QXmlStreamReader::EndDocument:
            return false;
        case QXmlStreamReader::StartElement:
            if (++m_depth > kMaxStreamDepth) {
                m_refused = true;
                return false;
            }
            return true;
        case QXmlStreamReader::EndElement:
            --m_depth;
            return true;
        case QXmlStreamReader::Characters:
            // Readers of the document differ on a section of white space only: left to it.
            if (m_reader.isCDATA() && m_reader.text().trimmed().isEmpty()) {
                m_refused = true;
                return false;
            }
            return true;
        default:
            return true;
        }
    }

    // Whether the characters read are a text node of the document.
    bool isTextNode() const
    {
        return !m_reader.isWhitespace() && !m_reader.text().trimmed().isEmpty();
    }

    // Reads the content of the element just started to its end: each child element goes to
    // onElement, which reads it to its end, each text node to onText.
    template <typename OnElement, typename OnText>
    void readContent(OnElement onElement, OnText onText)
    {
        while (advance()) {
            switch (m_reader.tokenType()) {
            case QXmlStreamReader::StartElement:
                onElement();
                break;
            case QXmlStreamReader::EndElement:
                return;
            case QXmlStreamReader::Characters:
                if (isTextNode())
                    onText();
                break;
            default:
                break;
            }
        }
    }

    void skip()
    {
        readContent([this] { skip(); }, [] {});
    }

    void readRoot()
    {
        readContent(
            [this] {
                const int section = m_index.m_sectionCount;
                if (section >= kSections) {
                    skip();
                    return;
                }
                readSection(section);
                m_index.m_sectionCount = section + 1;
            },
            [] {});
    }

    void readSection(int section)
    {
        int n = 0;
        readContent(
            [&] {
                insertFirstName(m_index.m_nodeByTag[section], m_reader.qualifiedName(), n);
                switch (section) {
                case FormsSection:
                    readForm(n == 0);
                    break;
                case MessagesSection:
                    readMessage();
                    break;
                case GroupsSection:
                    readGroup();
                    break;
                }
                ++n;
            },
            [] {});
    }

    void readForm(bool isFont)
    {
        if (isFont) {
            const QXmlStreamAttributes attributes = m_reader.attributes();
            m_index.m_font = {attributeOf(attributes, FontNameAttr),
                              attributeOf(attributes, ReportFontNameAttr),
                              attributeOf(attributes, CharSetAttr)};
        }
        Form form;
        int k = 0;
        readContent(
            [&] {
                const QXmlStreamAttributes attributes = m_reader.attributes();
                form.values << attributeOf(attributes, ValueAttr);
                insertFirstName(form.byTag, m_reader.qualifiedName(), k);
                if (attributes.hasAttribute(ItemNameAttr))
                    insertFirstName(form.byItemName, attributes.value(ItemNameAttr), k);
                if (attributes.hasAttribute(ParaIdAttr))
                    insertFirstName(form.byParaId, attributes.value(ParaIdAttr), k);
                keepBlock(form, k, readLines());
                ++k;
            },
            [] {});
        m_index.m_forms << std::move(form);
    }

    void readMessage()
    {
        m_index.m_messages << messageOf(readLines());
    }

    void readGroup()
    {
        Group group;
        int k = 0;
        readContent(
            [&] {
                insertFirstName(group.byTag, m_reader.qualifiedName(), k);
                group.texts << readAllText();
                ++k;
            },
            [] {});
        m_index.m_groups << std::move(group);
    }

    // The lines of the element just started: its text nodes and its child elements that hold
    // only text; a child that holds an element ends them.
    Lines readLines()
    {
        Lines result;
        readContent(
            [&] {
                if (!result.complete) {
                    skip();
                    return;
                }
                QString text;
                bool plain = true;
                readContent(
                    [&] {
                        plain = false;
                        skip();
                    },
                    [&] { text += m_reader.text(); });
                if (plain)
                    result.lines << text;
                else
                    result.complete = false;
            },
            [&] {
                if (result.complete)
                    result.lines << m_reader.text().toString();
            });
        return result;
    }

    // The text of the element just started, that of its descendants included; never null.
    QString readAllText()
    {
        QString text(QLatin1String(""));
        std::function<void()> descend = [&] {
            readContent(descend, [&] { text += m_reader.text(); });
        };
        descend();
        return text;
    }

    QXmlStreamReader m_reader;
    LanguageIndex m_index;
    int m_depth = 0;
    bool m_refused = false;
};

std::optional<LanguageIndex> LanguageIndex::read(const QByteArray &bytes)
{
    return StreamReader(bytes).read();
}

} // namespace core
