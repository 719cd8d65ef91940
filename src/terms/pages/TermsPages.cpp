#include "TermsPages.h"

#include <algorithm>

namespace terms {

int findBlankRow(int height, int fromRow, int lowestRow, const std::function<bool(int)> &isBlank)
{
    for (int row = std::min(fromRow, height - 1); row >= lowestRow; --row) {
        if (isBlank && isBlank(row))
            return row;
    }
    return fromRow;
}

QList<PageSlice> pageSlices(int height, const std::function<bool(int)> &isBlank)
{
    QList<PageSlice> slices;
    if (height <= 0)
        return slices;
    // A picture that fits the first page is printed whole: cutting it at its last blank row
    // would only push its bottom lines onto a page of their own.
    if (height <= kFirstSearchRow) {
        slices.append({0, height});
        return slices;
    }
    int split = findBlankRow(height, kFirstSearchRow, 0, isBlank);
    // A blank first row is no cut: the page would be empty.
    if (split <= 0)
        split = kFirstSearchRow;
    // A cut on the last row leaves the whole picture on the first page.
    if (split >= height - 1) {
        slices.append({0, height});
        return slices;
    }
    slices.append({0, split});
    int start = split;
    while (height - start > kNextPageRows) {
        const int last = start + kNextPageRows - 1;
        int cut = findBlankRow(height, last, start + 1, isBlank);
        // Without a blank row the page is cut where it is full; the rest goes on.
        if (cut == last && !(isBlank && isBlank(last)))
            cut = start + kNextPageRows;
        slices.append({start, cut - start});
        start = cut;
    }
    slices.append({start, height - start});
    return slices;
}

} // namespace terms
