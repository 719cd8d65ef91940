#include "TXMLLan.h"

// Placeholder bodies so the tree builds; the language work replaces this file.
TXMLLan::TXMLLan(const QString &FileName) : m_fileName(FileName) {}
bool TXMLLan::SetFileName(const QString &FileName) { m_fileName = FileName; return false; }
int TXMLLan::IndexOfNode(const QString &, int, bool *ok) const { if (ok) *ok = false; return -1; }
int TXMLLan::IndexOfForm(const QString &, bool *ok) const { if (ok) *ok = false; return -1; }
int TXMLLan::IndexOfItemName(int, const QString &, bool *ok) const { if (ok) *ok = false; return -1; }
int TXMLLan::IndexOfParaId(int, const QString &, bool *ok) const { if (ok) *ok = false; return -1; }
int TXMLLan::FindItem(const QString &, const QString &) const { return -1; }
QString TXMLLan::GetItemValue(const QString &, const QString &) const { return {}; }
QString TXMLLan::GetParaValue(const QString &, const QString &) const { return {}; }
QString TXMLLan::GetMessage(const QString &, bool *ok) const { if (ok) *ok = false; return {}; }
QString TXMLLan::GetGroupValue(const QString &, const QString &, const QString &, bool *ok) const { if (ok) *ok = false; return {}; }
bool TXMLLan::GetItemLines(const QString &, const QString &, QStringList &, const QString &) const { return false; }
bool TXMLLan::AddItem(const QString &, const QString &, const QString &) { return false; }
QString TXMLLan::fontName() const { return {}; }
int TXMLLan::charSet() const { return 0; }
