/*
 * Splits separated text, names sales areas and trims control characters; GetToken relies on
 * trimControl, and the value form of GetAreaName on the one that fills a reference.
 */
#include "CommonRoutines.h"

QString GetToken(const QString &Text, const QString &Separator, int Index)
{
    if (Index < 1 || Separator.isEmpty())
        return {};
    // The appended separator closes the last item too, so it needs no special case: "a;b" becomes
    // "a;b;", and Index 2 returns "b".
    QString rest = core::trimControl(Text) + Separator;
    int item = 0;
    qsizetype at = rest.indexOf(Separator);
    while (at >= 0) {
        if (++item == Index)
            return rest.left(at);
        rest.remove(0, at + Separator.size());
        at = rest.indexOf(Separator);
    }
    return {};
}

void GetAreaName(int Area, QString &Name)
{
    switch (Area) {
    case 0: Name = QStringLiteral("ALLAREA"); break;
    case 1: Name = QStringLiteral("ASIA"); break;
    case 2: Name = QStringLiteral("EUROPE"); break;
    case 3: Name = QStringLiteral("NORTHAMERICA"); break;
    default: break;
    }
}

QString GetAreaName(int Area)
{
    QString name;
    GetAreaName(Area, name);
    return name;
}

namespace core {

QString trimControl(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

} // namespace core
