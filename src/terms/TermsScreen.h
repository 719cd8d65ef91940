#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;
class TSkinButton;

// Pieces the two terms screens share.
namespace terms {

TSkinButton *makeTermsButton(QWidget *parent, const QString &name, const QString &caption,
                             const QRect &geometry);
// The white scroll box with the picture label inside; *picture receives the label.
QScrollArea *makeTermsScrollBox(QWidget *parent, const QRect &geometry, QLabel **picture);
QLabel *makeTermsTitle(QWidget *parent, const QString &name, const QString &caption);
// Loads a picture file (case of the name ignored) into picture; false when there is none.
bool loadTermsPicture(QLabel *picture, const QString &programFile);
// The font face of System.ini's section (key FontName) on the form and on each of its labels
// and skinned buttons; the section's Charset has no meaning here and is only read.
void applyTermsFont(QWidget *form, const QString &section);

} // namespace terms
