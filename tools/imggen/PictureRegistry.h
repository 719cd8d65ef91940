#pragma once

#include <QDir>
#include <QString>

#include <functional>

// A painter of one family of pictures; it writes its files into the given folder and
// returns false when a file could not be written.
using PictureFamily = std::function<bool(const QDir &out)>;

bool registerPictureFamily(const char *name, PictureFamily family);

// Each family keeps its helpers in a namespace named after its file: the files of the tool are
// compiled together in batches (unity build), where anonymous namespaces of two files meet.
#define KOVA_PICTURE_FAMILY(id, fn) \
    static const bool id##_registered = registerPictureFamily(#id, fn)
