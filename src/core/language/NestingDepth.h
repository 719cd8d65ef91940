#pragma once

#include <QByteArrayView>

namespace core {

// Whether every byte below 0x80 of an XML file is the ASCII character it reads as: the file is
// UTF-8 (no NUL byte, so no UTF-16 or UTF-32, and a declaration that names no other
// encoding). Then markup can be found in the bytes themselves.
bool markupInBytes(QByteArrayView text);

// The deepest nesting of elements the bytes of an XML file can hold, counted from the markup
// alone: a start tag that does not close itself opens a level, an end tag closes one; comments,
// processing instructions, character data and quoted attribute values are stepped over. For a
// file whose markupInBytes holds it never counts fewer levels than a reader finds before its
// first error. -1 when a declaration (a document type, which may define entities that hold
// elements) leaves the count to the reader.
int deepestNesting(QByteArrayView text);

} // namespace core
