#pragma once

#include <QString>

class QLabel;

// Pictures of the program folder's img/ folder. Names are matched without regard to case,
// because the catalogue mixes ".bmp", ".JPG" and ".jpg".
namespace ui {

// Full path of fileName in folder, matched without case; empty when there is none.
QString findFileNoCase(const QString &folder, const QString &fileName);

// img/<Name>.bmp when it exists, else img/<Name>.JPG (found without case when present).
QString pictureFile(const QString &name);

// Loads picture Name into an image label. When no file exists or it cannot be read, the
// label keeps its picture, and with showError the plain "Load Image Error!(<path>)" message
// is shown. Returns true when a picture was loaded.
bool loadPicture(QLabel *image, const QString &name, bool showError);
// The same, decoded only while the label shows (OnDemandPicture).
bool loadPictureOnDemand(QLabel *image, const QString &name, bool showError);

} // namespace ui
