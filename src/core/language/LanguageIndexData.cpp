#include "LanguageIndex.h"

#include <QDataStream>
#include <QIODevice>

namespace core {

namespace {

// Fixed, so that an entry written by one build reads the same in another.
constexpr QDataStream::Version kIndexStreamVersion = QDataStream::Qt_6_0;

void putLines(QDataStream &out, const LanguageIndex::Lines &lines)
{
    out << lines.lines << lines.complete;
}

void takeLines(QDataStream &in, LanguageIndex::Lines &lines)
{
    in >> lines.lines >> lines.complete;
}

// A count read back, refused when the stream has failed or it cannot be a count.
bool takeCount(QDataStream &in, qint32 *count)
{
    in >> *count;
    return in.status() == QDataStream::Ok && *count >= 0;
}

} // namespace

QByteArray LanguageIndex::serialized() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kIndexStreamVersion);
    // The machine's own order: texts are then copied, not turned byte by byte.
    out.setByteOrder(QDataStream::LittleEndian);
    out << m_hasRoot << qint32(m_sectionCount);
    for (const QHash<QString, int> &tags : m_nodeByTag)
        out << tags;
    out << qint32(m_forms.size());
    for (const Form &form : m_forms) {
        out << form.values << form.byItemName << form.byParaId << form.byTag
            << qint32(form.blocks.size());
        for (auto it = form.blocks.begin(); it != form.blocks.end(); ++it) {
            out << qint32(it.key());
            putLines(out, it.value());
        }
    }
    out << qint32(m_messages.size());
    for (const Message &message : m_messages)
        out << message.text << message.complete;
    out << qint32(m_groups.size());
    for (const Group &group : m_groups)
        out << group.texts << group.byTag;
    out << m_font.name << m_font.reportName << m_font.charSet;
    return bytes;
}

std::optional<LanguageIndex> LanguageIndex::deserialized(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(kIndexStreamVersion);
    in.setByteOrder(QDataStream::LittleEndian);
    LanguageIndex index;
    qint32 count = 0;
    in >> index.m_hasRoot;
    if (!takeCount(in, &count) || count > kSections)
        return std::nullopt;
    index.m_sectionCount = count;
    for (QHash<QString, int> &tags : index.m_nodeByTag)
        in >> tags;
    if (!takeCount(in, &count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Form form;
        qint32 blocks = 0;
        in >> form.values >> form.byItemName >> form.byParaId >> form.byTag;
        if (!takeCount(in, &blocks))
            return std::nullopt;
        for (qint32 b = 0; b < blocks && in.status() == QDataStream::Ok; ++b) {
            qint32 key = 0;
            Lines lines;
            in >> key;
            takeLines(in, lines);
            form.blocks.insert(key, std::move(lines));
        }
        index.m_forms << std::move(form);
    }
    if (!takeCount(in, &count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Message message;
        in >> message.text >> message.complete;
        index.m_messages << std::move(message);
    }
    if (!takeCount(in, &count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Group group;
        in >> group.texts >> group.byTag;
        index.m_groups << std::move(group);
    }
    in >> index.m_font.name >> index.m_font.reportName >> index.m_font.charSet;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return index;
}

} // namespace core
