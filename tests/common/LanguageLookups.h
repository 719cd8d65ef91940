#pragma once

#include "TXMLLan.h"

#include <QStringList>

// Every look-up a program makes of a language component, for the given names, as one list of
// texts: two components that answer alike give equal lists. Header only: the core tests and
// the language fuzz target both use it.
namespace kovatest {

inline QStringList allLookups(const TXMLLan &lan, const QStringList &names)
{
    QStringList out;
    auto flag = [](bool ok) { return ok ? QStringLiteral("ok") : QStringLiteral("no"); };
    for (const QString &a : names) {
        bool ok = false;
        out << lan.GetMessage(a, &ok) << flag(ok);
        for (int section = 0; section < 3; ++section)
            out << QString::number(lan.IndexOfNode(a, section));
        const int form = lan.IndexOfForm(a);
        for (const QString &b : names) {
            out << lan.GetItemValue(a, b) << lan.GetParaValue(a, b)
                << QString::number(lan.FindItem(a, b));
            out << lan.GetGroupValue(a, b, QString(), &ok) << flag(ok);
            QStringList lines;
            out << flag(lan.GetItemLines(a, b, lines, QString())) << lines;
            const int item = lan.IndexOfItemName(form, b);
            out << QString::number(item) << lan.itemValueAt(form, item);
        }
    }
    out << lan.fontName() << lan.reportFontName() << QString::number(lan.charSet());
    return out;
}

} // namespace kovatest
