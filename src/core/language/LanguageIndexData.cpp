#include "LanguageIndex.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace core {

namespace {

// Fixed, so that an entry written by one build reads the same in another.
constexpr QDataStream::Version kIndexStreamVersion = QDataStream::Qt_6_0;

void putLines(QDataStream &out, const LanguageIndex::Lines &lines)
{
    out << lines.lines << lines.complete;
}

// The smallest a stored element can be: a text is its 4-byte length at least, a look-up
// entry a text and its 4-byte position.
constexpr qint64 kTextBytes = 4;
constexpr qint64 kEntryBytes = kTextBytes + 4;

// Reads a list or hash as Qt stores it, after a look at its count: Qt's reader makes room for
// the count it reads before any element, so a count the bytes left cannot hold (an entry
// damaged in a way its digest does not catch, or made by hand) would ask for gigabytes.
template <typename Container>
void takeContainer(QDataStream &in, Container &container, qint64 elementBytes)
{
    if (in.status() != QDataStream::Ok)
        return;
    QIODevice *device = in.device();
    const QByteArray head = device->peek(4);
    if (head.size() < 4) {
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const quint32 count = qFromLittleEndian<quint32>(head.constData());
    const qint64 left = device->bytesAvailable() - 4;
    if (count >= 0xfffffffeu || qint64(count) > left / elementBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    in >> container;
}

void takeLines(QDataStream &in, LanguageIndex::Lines &lines)
{
    takeContainer(in, lines.lines, kTextBytes);
    in >> lines.complete;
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
        takeContainer(in, tags, kEntryBytes);
    if (!takeCount(in, &count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Form form;
        qint32 blocks = 0;
        takeContainer(in, form.values, kTextBytes);
        takeContainer(in, form.byItemName, kEntryBytes);
        takeContainer(in, form.byParaId, kEntryBytes);
        takeContainer(in, form.byTag, kEntryBytes);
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
        takeContainer(in, group.texts, kTextBytes);
        takeContainer(in, group.byTag, kEntryBytes);
        index.m_groups << std::move(group);
    }
    in >> index.m_font.name >> index.m_font.reportName >> index.m_font.charSet;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return index;
}

} // namespace core
