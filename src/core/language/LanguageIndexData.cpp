#include "LanguageIndex.h"

#include <QDataStream>
#include <QIODevice>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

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

// Reads back what serialized() wrote, as QDataStream reads it (its little-endian Qt 6.0
// layout: a null text, an empty one and a missing attribute stay apart), from the bytes in
// place: a stream goes through its device for every text and number, which cost more than the
// texts themselves. The first failure sticks; every read after it gives nothing.
class EntryReader
{
public:
    explicit EntryReader(const QByteArray &bytes)
        : m_at(bytes.constData()), m_end(bytes.constData() + bytes.size())
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    qint32 number()
    {
        quint32 value = 0;
        take(&value, sizeof value);
        return qint32(qFromLittleEndian(value));
    }

    bool flag()
    {
        qint8 value = 0;
        take(&value, sizeof value);
        return value != 0;
    }

    QString text()
    {
        const quint32 bytes = quint32(number());
        if (!m_ok || bytes == 0xffffffffu)
            return QString();
        if (bytes == 0)
            return QString(QLatin1StringView(""));
        if ((bytes & 1) != 0 || qint64(bytes) > m_end - m_at)
            return fail<QString>();
        QString text(qsizetype(bytes / 2), Qt::Uninitialized);
        std::memcpy(text.data(), m_at, bytes);
        m_at += bytes;
        if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
            for (QChar &c : text)
                c = QChar(qFromLittleEndian(c.unicode()));
        }
        return text;
    }

    // The count of a list or hash; refused when the bytes left cannot hold that many elements
    // of at least elementBytes (an entry damaged in a way its digest does not catch, or made by
    // hand), before any room is made for them.
    quint32 elements(qint64 elementBytes)
    {
        const quint32 count = quint32(number());
        if (m_ok && (count >= 0xfffffffeu || qint64(count) > (m_end - m_at) / elementBytes))
            return fail<quint32>();
        return m_ok ? count : 0;
    }

    // A count of this layout's own (a qint32), refused when negative.
    bool count(qint32 *value)
    {
        *value = number();
        if (m_ok && *value < 0)
            fail<int>();
        return m_ok;
    }

    void texts(QList<QString> &list)
    {
        list.clear();
        const quint32 count = elements(kTextBytes);
        list.reserve(count);
        for (quint32 i = 0; i < count && m_ok; ++i)
            list.append(text());
        if (!m_ok)
            list.clear();
    }

    void positions(QHash<QString, int> &hash)
    {
        hash.clear();
        const quint32 count = elements(kEntryBytes);
        hash.reserve(count);
        for (quint32 i = 0; i < count && m_ok; ++i) {
            QString key = text();
            const int position = number();
            if (m_ok)
                hash.insert(std::move(key), position);
        }
        if (!m_ok)
            hash.clear();
    }

    void lines(LanguageIndex::Lines &lines)
    {
        texts(lines.lines);
        lines.complete = flag();
    }

private:
    template <typename T>
    T fail()
    {
        m_ok = false;
        return T();
    }

    void take(void *to, qsizetype size)
    {
        if (!m_ok || m_end - m_at < size) {
            m_ok = false;
            return;
        }
        std::memcpy(to, m_at, size_t(size));
        m_at += size;
    }

    const char *m_at;
    const char *m_end;
    bool m_ok = true;
};

// Beside each look-up hash an entry keeps, for every position of the list it points into, the
// name that leads there (null where none does). A position is a number that nothing else
// confirms: swapped or zeroed in an entry whose digests were made to match, it would give
// another key's text at every start. Read back, every name must lead to its own position and
// every position to its own name, or the entry is refused and written anew. What the names
// cannot tell is a text changed in place under recomputed digests: the digests are unkeyed
// and prove only that the entry is the one written, not who wrote it.
QList<QString> namesByPosition(const QHash<QString, int> &hash, qsizetype count)
{
    QList<QString> names(count);
    for (auto it = hash.begin(); it != hash.end(); ++it)
        names[it.value()] = it.key();
    return names;
}

bool namesMatch(const QHash<QString, int> &hash, const QList<QString> &names, qsizetype count)
{
    if (names.size() != count)
        return false;
    qsizetype named = 0;
    for (const QString &name : names)
        named += name.isNull() ? 0 : 1;
    if (named != hash.size())
        return false;
    for (auto it = hash.begin(); it != hash.end(); ++it) {
        if (it.value() < 0 || it.value() >= count || names.at(it.value()) != it.key()
            || names.at(it.value()).isNull())
            return false;
    }
    return true;
}

// Every position of the hash falls inside a list of that many elements.
bool within(const QHash<QString, int> &positions, qsizetype count)
{
    for (const int position : positions) {
        if (position < 0 || position >= count)
            return false;
    }
    return true;
}

} // namespace

bool LanguageIndex::positionsInRange() const
{
    if (!m_hasRoot && m_sectionCount != 0)
        return false;
    const qsizetype children[kSections] = {m_forms.size(), m_messages.size(), m_groups.size()};
    for (int section = 0; section < kSections; ++section) {
        // A section the file does not have has no children and no names.
        const bool absent = section >= m_sectionCount;
        if (absent && (children[section] != 0 || !m_nodeByTag[section].isEmpty()))
            return false;
        if (!within(m_nodeByTag[section], children[section]))
            return false;
    }
    for (const Form &form : m_forms) {
        const qsizetype items = form.values.size();
        if (!within(form.byItemName, items) || !within(form.byParaId, items)
            || !within(form.byTag, items))
            return false;
        for (auto it = form.blocks.begin(); it != form.blocks.end(); ++it) {
            if (it.key() < 0 || it.key() >= items)
                return false;
        }
    }
    for (const Group &group : m_groups) {
        if (!within(group.byTag, group.texts.size()))
            return false;
    }
    return true;
}

QByteArray LanguageIndex::serialized() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kIndexStreamVersion);
    // The machine's own order: texts are then copied, not turned byte by byte.
    out.setByteOrder(QDataStream::LittleEndian);
    const qsizetype children[kSections] = {m_forms.size(), m_messages.size(), m_groups.size()};
    out << m_hasRoot << qint32(m_sectionCount);
    for (int section = 0; section < kSections; ++section)
        out << m_nodeByTag[section] << namesByPosition(m_nodeByTag[section], children[section]);
    out << qint32(m_forms.size());
    for (const Form &form : m_forms) {
        const qsizetype items = form.values.size();
        out << form.values;
        for (const QHash<QString, int> *hash : {&form.byItemName, &form.byParaId, &form.byTag})
            out << *hash << namesByPosition(*hash, items);
        // A block by the item it belongs to, in item order: no position of its own to go wrong.
        for (qsizetype k = 0; k < items; ++k) {
            const auto block = form.blocks.constFind(int(k));
            out << (block != form.blocks.cend());
            if (block != form.blocks.cend())
                putLines(out, *block);
        }
    }
    out << qint32(m_messages.size());
    for (const Message &message : m_messages)
        out << message.text << message.complete;
    out << qint32(m_groups.size());
    for (const Group &group : m_groups)
        out << group.texts << group.byTag << namesByPosition(group.byTag, group.texts.size());
    out << m_font.name << m_font.reportName << m_font.charSet;
    return bytes;
}

std::optional<LanguageIndex> LanguageIndex::deserialized(const QByteArray &bytes)
{
    EntryReader in(bytes);
    LanguageIndex index;
    qint32 count = 0;
    index.m_hasRoot = in.flag();
    if (!in.count(&count) || count > kSections)
        return std::nullopt;
    index.m_sectionCount = count;
    QList<QString> sectionNames[kSections];
    for (int section = 0; section < kSections; ++section) {
        in.positions(index.m_nodeByTag[section]);
        in.texts(sectionNames[section]);
    }
    if (!in.count(&count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        Form form;
        in.texts(form.values);
        const qsizetype items = form.values.size();
        for (QHash<QString, int> *hash : {&form.byItemName, &form.byParaId, &form.byTag}) {
            QList<QString> names;
            in.positions(*hash);
            in.texts(names);
            if (in.ok() && !namesMatch(*hash, names, items))
                return std::nullopt;
        }
        for (qsizetype k = 0; k < items && in.ok(); ++k) {
            if (!in.flag())
                continue;
            Lines lines;
            in.lines(lines);
            form.blocks.insert(int(k), std::move(lines));
        }
        index.m_forms << std::move(form);
    }
    if (!in.count(&count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        Message message;
        message.text = in.text();
        message.complete = in.flag();
        index.m_messages << std::move(message);
    }
    if (!in.count(&count))
        return std::nullopt;
    for (qint32 i = 0; i < count && in.ok(); ++i) {
        Group group;
        QList<QString> names;
        in.texts(group.texts);
        in.positions(group.byTag);
        in.texts(names);
        if (in.ok() && !namesMatch(group.byTag, names, group.texts.size()))
            return std::nullopt;
        index.m_groups << std::move(group);
    }
    index.m_font.name = in.text();
    index.m_font.reportName = in.text();
    index.m_font.charSet = in.text();
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    const qsizetype children[kSections] = {index.m_forms.size(), index.m_messages.size(),
                                           index.m_groups.size()};
    for (int section = 0; section < kSections; ++section) {
        if (!namesMatch(index.m_nodeByTag[section], sectionNames[section], children[section]))
            return std::nullopt;
    }
    // Every position read back must point into what it names: an entry made by hand, with
    // digests to match, is refused (and written anew) rather than looked up out of range.
    if (!index.positionsInRange())
        return std::nullopt;
    return index;
}

} // namespace core
