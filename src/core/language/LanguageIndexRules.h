#pragma once

#include "LanguageIndex.h"

// What the two readers of a language file (the walk of its document and the one pass over
// its bytes) keep alike, so that they give the same index.
namespace core::languageindex {

enum Section : int { FormsSection = 0, MessagesSection = 1, GroupsSection = 2 };

inline const QString ItemNameAttr = QStringLiteral("ItemName");
inline const QString ParaIdAttr = QStringLiteral("ParaId");
inline const QString ValueAttr = QStringLiteral("value");
inline const QString FontNameAttr = QStringLiteral("FontName");
inline const QString ReportFontNameAttr = QStringLiteral("ReportFontName");
inline const QString CharSetAttr = QStringLiteral("CharSet");

// A copy in memory of its own: a text shared with the document would keep the pages of the
// document's nodes around it in use after the document is freed.
inline QString own(const QString &text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

// The first of equal names wins, as it did for a walk of the document.
inline void insertFirst(QHash<QString, int> &hash, const QString &key, int position)
{
    if (!hash.contains(key))
        hash.insert(own(key), position);
}

// A form item's line block is kept when it has lines or a line that holds an element.
inline void keepBlock(LanguageIndex::Form &form, int position, LanguageIndex::Lines &&lines)
{
    if (!lines.lines.isEmpty() || !lines.complete)
        form.blocks.insert(position, std::move(lines));
}

// A message is its lines joined with one carriage return; one whose line holds an element has
// no text.
inline LanguageIndex::Message messageOf(const LanguageIndex::Lines &lines)
{
    return lines.complete ? LanguageIndex::Message{own(lines.lines.join(QLatin1Char('\r'))), true}
                          : LanguageIndex::Message{QString(), false};
}

} // namespace core::languageindex
