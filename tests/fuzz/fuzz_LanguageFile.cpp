// The language-file loader and its look-ups on any file: nothing crashes, hangs or
// recurses without bound.
#include "FuzzSupport.h"
#include "TXMLLan.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
        return true;
    }();
    Q_UNUSED(quiet);
    const QString path = kovafuzz::writeInput(QStringLiteral("English.xml"), data, size);
    const TXMLLan lan(path);
    if (!lan.active())
        return 0;
    const QStringList names = {QStringLiteral("FrmMainShell"), QStringLiteral("Font"),
                               QStringLiteral("MSG001"), QStringLiteral("Item"),
                               QStringLiteral("L"), QString()};
    for (const QString &a : names) {
        for (const QString &b : names) {
            lan.GetItemValue(a, b);
            lan.GetParaValue(a, b);
            lan.FindItem(a, b);
            lan.GetGroupValue(a, b, QStringLiteral("Unit"));
            QStringList lines;
            lan.GetItemLines(a, b, lines, QStringLiteral("L"));
        }
        lan.GetMessage(a);
        for (int section = -1; section <= 3; ++section)
            lan.IndexOfNode(a, section);
        const int form = lan.IndexOfForm(a);
        for (int f : {form, 0, 1, 2, 1000}) {
            lan.IndexOfItemName(f, a);
            lan.IndexOfParaId(f, QStringLiteral("0"));
            lan.itemValueAt(f, 0);
        }
    }
    lan.fontName();
    lan.charSet();
    return 0;
}
