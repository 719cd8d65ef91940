#pragma once

#include "widgets/DevicePixels.h"

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QStyle;

// Keeps the picture of a plain-text label's last painting, with the pixels it was drawn on,
// and copies it back while neither the label nor what lies under it has changed. A label lays
// its text out anew at every paint (shaping and, wrapped, line breaking), which made a page of
// a few labels cost as much to show as a grid of candidates. Labels with a picture, rich or
// selectable text, or a mnemonic are drawn by the label alone.
class LabelPictureKeeper : public QObject
{
public:
    // The keeper lives as long as the label.
    static void attach(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LabelPictureKeeper(QLabel *label);

    // What the label draws its picture from.
    struct Look
    {
        QStyle *style = nullptr;
        qint64 palette = 0;
        int colourGroup = 0;
        QFont font;
        QString text;
        QString styleSheet;
        QSize size;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        int alignment = 0;
        int textFormat = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int foreground = 0;
        int direction = 0;
        bool wrap = false;
        bool enabled = false;
        bool active = false;
        bool operator==(const Look &other) const = default;
    };
    std::optional<Look> lookNow() const;

    QLabel *m_label;
    devicepixels::KeptPicture<Look> m_kept;
};
