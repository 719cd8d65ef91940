#include "ResultSet.h"

#include <algorithm>
#include <array>

ResultSet::ResultSet(const QStringList &columns, const QList<QVariantList> &rows)
{
    setData(columns, rows);
}

void ResultSet::setData(const QStringList &columns, const QList<QVariantList> &rows)
{
    // A re-read with the same columns (a re-run of the candidates) keeps the index.
    if (!m_active || columns != m_columns) {
        m_columns = columns;
        indexColumns();
    }
    m_rows = rows;
    m_valueIndex.reset();
    m_active = true;
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void ResultSet::Close()
{
    m_columns.clear();
    m_columnIndex.reset();
    m_rows.clear();
    m_valueIndex.reset();
    m_current = -1;
    m_active = false;
}

std::size_t ResultSet::FoldedHash::operator()(QStringView name) const noexcept
{
    std::size_t h = 0;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        else if (u >= 0x80)
            u = c.toCaseFolded().unicode();
        h = h * 31 + u;
    }
    return h;
}

void ResultSet::indexColumns()
{
    // The indexes of the columns last indexed on this thread serve again when they recur: a
    // model check reads a handful of tables in turn, each time with the same columns.
    struct Recent
    {
        QStringList columns;
        std::shared_ptr<const ColumnIndex> index;
    };
    thread_local std::array<Recent, 8> recent;
    thread_local std::size_t oldest = 0;
    for (const Recent &r : recent) {
        if (r.index && r.columns == m_columns) {
            m_columnIndex = r.index;
            return;
        }
    }
    auto index = std::make_shared<ColumnIndex>();
    index->reserve(size_t(m_columns.size()));
    // emplace keeps the first of equal names, as a walk over the columns finds it.
    for (int i = 0; i < m_columns.size(); ++i)
        index->emplace(m_columns.at(i), i);
    m_columnIndex = index;
    recent[oldest] = {m_columns, m_columnIndex};
    oldest = (oldest + 1) % recent.size();
}

int ResultSet::columnIndex(const QString &name) const
{
    if (!m_columnIndex)
        return -1;
    const auto it = m_columnIndex->find(QStringView(name));
    return it == m_columnIndex->end() ? -1 : it->second;
}

void ResultSet::First()
{
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void ResultSet::Next()
{
    if (m_current >= 0 && m_current < m_rows.size())
        ++m_current;
}

void ResultSet::Last()
{
    m_current = int(m_rows.size()) - 1;
}

bool ResultSet::Eof() const
{
    return m_current < 0 || m_current >= m_rows.size();
}

void ResultSet::setRecNo(int recNo)
{
    if (recNo >= 1 && recNo <= m_rows.size())
        m_current = recNo - 1;
}

const QVariant *ResultSet::cell(const QString &name) const
{
    const int column = columnIndex(name);
    if (column < 0 || Eof())
        return nullptr;
    const QVariantList &row = m_rows.at(m_current);
    return column < row.size() ? &row.at(column) : nullptr;
}

QVariant ResultSet::FieldByName(const QString &name) const
{
    const QVariant *v = cell(name);
    return v ? *v : QVariant();
}

namespace {
bool nullCell(const QVariant *v)
{
    return !v || v->isNull()
           || (v->typeId() == QMetaType::QString
               && static_cast<const QString *>(v->constData())->isEmpty());
}

double floatOf(const QVariant &v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}
} // namespace

bool ResultSet::isNull(const QString &name) const
{
    return nullCell(cell(name));
}

bool ResultSet::isBlank(const QString &name) const
{
    const QVariant v = FieldByName(name);
    if (v.isNull())
        return true;
    // A number always prints as digits; only a text can be blank. Deciding so without
    // printing it matters: judges ask this of several columns of every candidate.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return false;
    default:
        return v.toString().trimmed().isEmpty();
    }
}

double ResultSet::AsFloat(const QString &name) const
{
    const QVariant *v = cell(name);
    return v ? floatOf(*v) : 0.0;
}

double ResultSet::AsFloatAt(int column) const
{
    if (column < 0 || Eof())
        return 0.0;
    const QVariantList &row = m_rows.at(m_current);
    return column < row.size() ? floatOf(row.at(column)) : 0.0;
}

double ResultSet::AsFloatOr(const QString &name, double whenNull) const
{
    const QVariant *v = cell(name);
    return nullCell(v) ? whenNull : floatOf(*v);
}

int ResultSet::AsInteger(const QString &name) const
{
    return AsIntegerAt(columnIndex(name));
}

int ResultSet::AsIntegerAt(int column) const
{
    if (column < 0 || Eof())
        return 0;
    const QVariantList &row = m_rows.at(m_current);
    if (column >= row.size())
        return 0;
    const QVariant &v = row.at(column);
    if (v.isNull())
        return 0;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        return i;
    const double d = v.toDouble(&ok);
    return ok ? int(d) : 0;
}

namespace {

QString stringOf(const QVariant *v)
{
    if (!v || v->isNull())
        return {};
    if (v->typeId() == QMetaType::Double) {
        // Whole numbers stored as REAL read back without ".0", as the original did.
        const double d = v->toDouble();
        return QString::number(d, 'g', 15);
    }
    return v->toString();
}

} // namespace

QString ResultSet::AsString(const QString &name) const
{
    return stringOf(cell(name));
}

QString ResultSet::AsStringAt(int column) const
{
    if (column < 0 || Eof())
        return {};
    const QVariantList &row = m_rows.at(m_current);
    return stringOf(column < row.size() ? &row.at(column) : nullptr);
}

bool ResultSet::Locate(const QString &name, const QVariant &value)
{
    const int column = columnIndex(name);
    if (column < 0)
        return false;
    const bool textValue = value.typeId() == QMetaType::QString;
    // The index folds one code unit at a time, as the comparison folds every text without
    // surrogates; the rare other text takes the walk below.
    if (textValue) {
        const QString wanted = value.toString();
        const bool plain = std::none_of(wanted.cbegin(), wanted.cend(),
                                        [](QChar c) { return c.isSurrogate(); });
        if (plain) {
            const int row = indexedRow(column, wanted);
            if (row < 0)
                return false;
            m_current = row;
            return true;
        }
    }
    // Cells are compared where they are, without copying them.
    const QString wanted = value.toString();
    const QVariant missing;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariantList &row = m_rows.at(i);
        const QVariant &cell = column < row.size() ? row.at(column) : missing;
        const bool textCell = cell.typeId() == QMetaType::QString;
        bool match = false;
        if (textCell) {
            // Case folding maps one code unit to one, so texts of other lengths never match.
            const QString &text = *static_cast<const QString *>(cell.constData());
            match = text.size() == wanted.size()
                    && text.compare(wanted, Qt::CaseInsensitive) == 0;
        }
        else if (textValue)
            match = cell.toString().compare(wanted, Qt::CaseInsensitive) == 0;
        else
            match = cell == value;
        if (match) {
            m_current = i;
            return true;
        }
    }
    return false;
}

int ResultSet::indexedRow(int column, const QString &wanted)
{
    if (!m_valueIndex || m_valueIndex->column != column) {
        m_valueIndex.emplace(column);
    }
    ValueIndex &index = *m_valueIndex;
    // emplace keeps the first row of equal texts, as a walk from the top finds it; a NULL
    // or missing cell reads as empty text, as the walk compares it.
    for (; index.rows < m_rows.size(); ++index.rows) {
        const QVariantList &row = m_rows.at(index.rows);
        index.first.emplace(column < row.size() ? row.at(column).toString() : QString(),
                            index.rows);
    }
    const auto found = index.first.find(wanted);
    return found == index.first.end() ? -1 : found->second;
}

void ResultSet::Append()
{
    QVariantList row;
    row.resize(m_columns.size());
    m_rows.append(row);
    m_current = int(m_rows.size()) - 1;
    m_active = true;
}

void ResultSet::setField(const QString &name, const QVariant &value)
{
    const int column = columnIndex(name);
    if (column < 0 || Eof())
        return;
    QVariantList &row = m_rows[m_current];
    if (row.size() < m_columns.size())
        row.resize(m_columns.size());
    row[column] = value;
    if (m_valueIndex && m_valueIndex->column == column)
        m_valueIndex.reset();
}
