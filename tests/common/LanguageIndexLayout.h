#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <optional>

// Where the positions stand in the bytes LanguageIndex::serialized() writes (QDataStream's
// little-endian Qt 6.0 layout), so that tests can make entries whose positions point outside
// what they name, or at another name's text, while every count and text stays whole. Header only: the core tests and the
// language fuzz target both use it.
namespace kovatest::languageindexlayout {

// One position: where it stands, and how many elements the list it points into holds.
struct Position
{
    qsizetype offset = 0;
    qint32 limit = 0;
};

class Walker
{
public:
    explicit Walker(const QByteArray &bytes) : m_bytes(bytes) {}

    // Every position (section look-ups, form items, group items), in the order written;
    // nothing when the bytes are not such an index.
    std::optional<QList<Position>> positions()
    {
        skip(1); // the root flag
        skip(4); // the section count
        qsizetype sectionEnds[3] = {};
        for (qsizetype &end : sectionEnds) {
            hash(0);
            texts(); // the name at each position
            end = m_positions.size();
        }
        const qint32 forms = number();
        for (qint32 f = 0; f < forms && m_ok; ++f) {
            const qint32 items = texts();
            for (int h = 0; h < 3; ++h) {
                hash(items);
                texts();
            }
            // A line block per item, by a flag: no position of its own.
            for (qint32 k = 0; k < items && m_ok; ++k) {
                if (flag()) {
                    texts();
                    skip(1);
                }
            }
        }
        const qint32 messages = number();
        for (qint32 m = 0; m < messages && m_ok; ++m) {
            text();
            skip(1);
        }
        const qint32 groups = number();
        for (qint32 g = 0; g < groups && m_ok; ++g) {
            hash(texts());
            texts();
        }
        text();
        text();
        text();
        if (!m_ok || m_at != m_bytes.size())
            return std::nullopt;
        const qint32 children[3] = {forms, messages, groups};
        for (qsizetype i = 0, section = 0; section < 3; ++section) {
            for (; i < sectionEnds[section]; ++i)
                m_positions[i].limit = children[section];
        }
        return m_positions;
    }

private:
    void skip(qsizetype bytes)
    {
        if (m_at + bytes > m_bytes.size())
            m_ok = false;
        else
            m_at += bytes;
    }
    qint32 number()
    {
        if (m_at + 4 > m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    bool flag()
    {
        if (m_at + 1 > m_bytes.size()) {
            m_ok = false;
            return false;
        }
        return m_bytes.at(m_at++) != 0;
    }
    void text()
    {
        const quint32 bytes = quint32(number());
        if (bytes != 0xffffffffu)
            skip(bytes);
    }
    qint32 texts()
    {
        const qint32 count = number();
        for (qint32 i = 0; i < count && m_ok; ++i)
            text();
        return count;
    }
    void hash(qint32 limit)
    {
        for (qint32 count = number(); count > 0 && m_ok; --count) {
            text();
            m_positions.append({m_at, limit});
            skip(4);
        }
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
    QList<Position> m_positions;
};

inline std::optional<QList<Position>> positionsOf(const QByteArray &serialized)
{
    return Walker(serialized).positions();
}

// The value of the position at offset.
inline qint32 positionAt(const QByteArray &serialized, qsizetype offset)
{
    return qFromLittleEndian<qint32>(serialized.constData() + offset);
}

// The bytes with the position at offset set to value.
inline QByteArray withPosition(QByteArray serialized, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, serialized.data() + offset);
    return serialized;
}

} // namespace kovatest::languageindexlayout
