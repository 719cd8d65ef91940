/*
 * Builds the controls that the two terms screens have in common and loads their picture and font.
 * The makers return widgets owned by their Qt parent, so callers keep plain pointers and delete
 * nothing. A screen builds its controls first and then calls loadTermsPicture and applyTermsFont,
 * which work on what is already there.
 */
#include "TermsScreen.h"

#include "FileUtils.h"
#include "IniFile.h"
#include "SystemIni.h"
#include "forms/PictureDecode.h"
#include "skin/SkinPalette.h"
#include "skin/TSkinButton.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace terms {

TSkinButton *makeTermsButton(QWidget *parent, const QString &name, const QString &caption,
                             const QRect &geometry)
{
    auto *button = new TSkinButton(parent);
    button->setObjectName(name);
    button->setSkinButtonStyle(sbsBtn);
    button->setCaption(caption);
    button->setGeometry(geometry);
    return button;
}

QScrollArea *makeTermsScrollBox(QWidget *parent, const QRect &geometry, QLabel **picture)
{
    auto *box = new QScrollArea(parent);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    box->setGeometry(geometry);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setStyleSheet(QStringLiteral("QScrollArea { background: white; border: 1px solid %1; }")
                           .arg(ui::palette::slate200().name()));
    // Made without a parent because setWidget below takes ownership. The box does not resize its
    // widget by default, so whoever fills the label must also give it its size.
    auto *image = new QLabel;
    image->setObjectName(QStringLiteral("imgAgree"));
    image->setAutoFillBackground(true);
    image->setStyleSheet(QStringLiteral("background: white;"));
    box->setWidget(image);
    box->setAlignment(Qt::AlignHCenter);
    *picture = image;
    return box;
}

QLabel *makeTermsTitle(QWidget *parent, const QString &name, const QString &caption)
{
    auto *title = new QLabel(caption, parent);
    title->setObjectName(name);
    title->setGeometry(10, 6, 496, 24);
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(15);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(ui::palette::steel700().name()));
    return title;
}

bool loadTermsPicture(QLabel *picture, const QString &programFile)
{
    const QString file = core::findProgramFile(programFile);
    QPixmap pixmap;
    // On failure the label is left untouched, so the caller can put a text there instead.
    if (file.isEmpty() || !ui::loadPixmap(pixmap, file))
        return false;
    picture->setPixmap(pixmap);
    picture->resize(pixmap.size());
    return true;
}

void applyTermsFont(QWidget *form, const QString &section)
{
    const core::IniFile ini(core::systemIniPath());
    const QString face = ini.readString(section, QStringLiteral("FontName"), QString());
    ini.readInteger(section, QStringLiteral("Charset"), 0);
    if (face.isEmpty())
        return;
    // Works on a copy of the widget's own font and replaces just the family, so the title keeps
    // its bold 15 pixel type.
    const auto withFace = [&face](QWidget *w) {
        QFont f = w->font();
        f.setFamily(face);
        w->setFont(f);
    };
    withFace(form);
    // findChildren searches all levels, so the label inside the scroll box is reached too.
    for (QLabel *label : form->findChildren<QLabel *>())
        withFace(label);
    for (TSkinButton *button : form->findChildren<TSkinButton *>())
        withFace(button);
}

} // namespace terms
