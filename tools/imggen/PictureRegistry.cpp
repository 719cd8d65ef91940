/*
 * Keeps painters by name in one map, created on first use so static registrations find it.
 */
#include "PictureRegistry.h"

#include <map>

std::map<QByteArray, PictureFamily> &pictureFamilies()
{
    static std::map<QByteArray, PictureFamily> families;
    return families;
}

bool registerPictureFamily(const char *name, PictureFamily family)
{
    pictureFamilies()[QByteArray(name)] = std::move(family);
    return true;
}
