#pragma once

#include <QByteArray>
#include <QDomDocument>

namespace core {

// Serialises a language document as UTF-8 with two-space indentation; a document that had an
// XML declaration gets a fresh one (UTF-8), one without gets none.
// Attributes are written in a fixed order (ItemName, ParaId, value first, then by name) so that
// a saved file does not depend on the hash order of the DOM and diffs stay small.
QByteArray writeLanguageDocument(const QDomDocument &doc);

} // namespace core
