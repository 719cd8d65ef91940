#pragma once

#include "LanguageIndex.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace core {

// The texts of a language file as the last start read them, kept between runs in the user's
// cache folder: reading them back costs a fraction of parsing the file again. An entry holds
// the digest of the file's bytes it was read from, so any change to the file (an added item,
// an edit, a new version) reads the file anew. One entry per language file name.
namespace languagecache {

// Where the entry of path is kept; empty when there is no cache folder.
QString entryPath(const QString &path);
// The digest an entry is checked against.
QByteArray digestOf(const QByteArray &fileBytes);
// The index kept for path when it was read from bytes of that digest; nothing otherwise
// (no entry, another digest, a damaged entry).
std::optional<LanguageIndex> find(const QString &path, const QByteArray &digest);
// Keeps index for path; a cache folder that cannot be written is no error.
void store(const QString &path, const QByteArray &digest, const LanguageIndex &index);

} // namespace languagecache

} // namespace core
