#pragma once

#include <QList>

#include <functional>

// How the picture of the terms of use is cut into printed pages: a picture of up to 1025 rows
// goes whole onto one page; a taller one is cut at the first all-white row found upwards from
// row 1025; every further page takes up to
// 1013 rows and is cut the same way, at the last all-white row that still fits, so no row of a
// long picture is lost.
namespace terms {

struct PageSlice
{
    int firstRow = 0;
    int rowCount = 0;

    bool operator==(const PageSlice &o) const
    {
        return firstRow == o.firstRow && rowCount == o.rowCount;
    }
};

constexpr int kFirstSearchRow = 1025; // where the search for the first cut starts
constexpr int kNextPageRows = 1013;   // rows the picture of a following page holds

// The nearest row at or above fromRow (down to lowestRow) for which isBlank holds; fromRow
// when there is none. Rows at or beyond height are never blank.
int findBlankRow(int height, int fromRow, int lowestRow, const std::function<bool(int)> &isBlank);

// The pages of a picture of height rows.
QList<PageSlice> pageSlices(int height, const std::function<bool(int)> &isBlank);

} // namespace terms
