#pragma once

#include <QByteArray>
#include <QDomDocument>

namespace core {

// Serialises a language document as UTF-8 with a fresh declaration and two-space indentation.
// Attributes are written in a fixed order (ItemName, ParaId, value first, then by name) so that
// a saved file does not depend on the hash order of the DOM and diffs stay small.
QByteArray writeLanguageDocument(const QDomDocument &doc);

} // namespace core
