#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

// In-memory table of query rows with an explicit cursor. Stands in for the client datasets
// of the original design: callers walk it with First/Next/Eof and read the current row's
// columns by name (without regard to case). The cursor stays where the last walk left it,
// because later steps read "the current row".
class ResultSet
{
public:
    ResultSet() = default;
    ResultSet(const QStringList &columns, const QList<QVariantList> &rows);

    // Replaces columns and rows and opens the set with the cursor on the first row.
    void setData(const QStringList &columns, const QList<QVariantList> &rows);
    void Close();
    bool Active() const { return m_active; }

    const QStringList &columns() const { return m_columns; }
    const QList<QVariantList> &rows() const { return m_rows; }
    int columnIndex(const QString &name) const; // -1 when there is no such column

    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }
    void First();
    void Next();
    void Last();
    bool Eof() const;
    int RecNo() const { return m_current + 1; } // 1-based, 0 when empty
    void setRecNo(int recNo);

    // Value of a column in the current row; an invalid QVariant when the column does not
    // exist or the set is empty. NULL cells are null QVariants.
    QVariant FieldByName(const QString &name) const;
    bool hasField(const QString &name) const { return columnIndex(name) >= 0; }
    bool isNull(const QString &name) const;
    // NULL, missing, or a text of nothing but white space: a cell that gives no value.
    bool isBlank(const QString &name) const;
    // Conversions as the original read columns: empty or NULL gives 0 / "".
    double AsFloat(const QString &name) const;
    // AsFloat of a column given by its columnIndex, for walks that read the same columns of
    // every row: the name is looked up once. 0 for a column of -1.
    double AsFloatAt(int column) const;
    // AsFloat, or whenNull where isNull holds: one look-up where a caller would ask both.
    double AsFloatOr(const QString &name, double whenNull) const;
    int AsInteger(const QString &name) const;
    // AsInteger of a column given by its columnIndex; 0 for a column of -1.
    int AsIntegerAt(int column) const;
    QString AsString(const QString &name) const;
    // AsString of a column given by its columnIndex; "" for a column of -1.
    QString AsStringAt(int column) const;

    // Moves to the first row whose column equals value (text without regard to case);
    // the cursor stays when nothing matches.
    bool Locate(const QString &name, const QVariant &value);

    // Buffer use: append an empty row (cursor on it) and set values of the current row.
    void Append();
    void setField(const QString &name, const QVariant &value);

private:
    // Column names without regard to case, as columnIndex compares them; lookups take a
    // view, so reading a cell by name allocates nothing.
    struct FoldedHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView name) const noexcept;
    };
    struct FoldedEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept
        {
            // Callers mostly spell a name as it is stored; an exact match needs no folding.
            return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    using ColumnIndex = std::unordered_map<QString, int, FoldedHash, FoldedEqual>;
    void indexColumns();
    // Locate's index of one column: cell text without regard to case -> first row holding
    // it. A buffer is searched once per candidate; a walk over all its rows each time grows
    // with the square of the candidates.
    struct ValueIndex
    {
        // Built for one column; an explicit constructor because clang cannot default-construct
        // a nested class with member initialisers inside std::optional of its enclosing class.
        explicit ValueIndex(int indexedColumn) : column(indexedColumn) {}
        int column = -1;
        int rows = 0; // rows indexed so far; rows appended later join at the next look-up
        ColumnIndex first;
    };
    int indexedRow(int column, const QString &wanted);
    // The current row's cell of a column, read in place; nullptr where FieldByName gives an
    // invalid QVariant.
    const QVariant *cell(const QString &name) const;

    QStringList m_columns;
    // Built when the columns are set: name -> first column of that name. Sets read with
    // the same columns (every read of table Actuator) share one index.
    std::shared_ptr<const ColumnIndex> m_columnIndex;
    QList<QVariantList> m_rows;
    int m_current = -1;
    bool m_active = false;
    std::optional<ValueIndex> m_valueIndex; // dropped when rows are replaced or it is written
};
