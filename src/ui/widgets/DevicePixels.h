#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QPainter;
class QWidget;

// The pixels under a painter, for widgets that keep what they drew and copy it back instead
// of drawing it again. Only where copying gives exactly the drawn image: a raster painter on
// an image of 32-bit pixels, moved by whole pixels and not scaled, drawing opaquely.
namespace devicepixels {

struct Area
{
    const QImage *image = nullptr;
    QRect rect; // on the image
};

// Where the rectangle (in the painter's coordinates) lies on the painter's image, when it
// lies there whole.
std::optional<Area> areaOf(const QPainter &painter, const QRect &rect);

// True when every pixel of the area equals the first one, which is opaque.
bool isOneOpaqueColour(const Area &area);

// True when the area holds exactly the pixels of image.
bool holds(const Area &area, const QImage &image);

// The area's pixels as an image to copy back, when the painter may paint all of it (its
// system clip covers it) and every pixel is opaque; nullopt otherwise.
std::optional<QImage> drawnWhole(const QPainter &painter, const Area &area);

// A copy of the area's pixels as they are.
QImage copyOf(const Area &area);

// The picture of a widget's last painting, kept with the pixels it was drawn on.
class KeptPictureBase
{
protected:
    // Copies the kept picture back over the widget when lookKept and the pixels under it are
    // those it was drawn on, and says so; otherwise leaves in under the pixels the widget is
    // about to be drawn on (null where copying could not give the drawing back).
    bool copyBack(QWidget *widget, bool lookKept, QImage *under) const;
    // After the widget was drawn on under: keeps what it drew, when it drew all of it opaquely.
    bool keep(QWidget *widget, QImage under);

private:
    QImage m_under;
    QImage m_drawn;
};

// A widget's picture copied back while neither what it is drawn from (Look) nor what lies
// under it has changed, instead of drawn again.
template <typename Look>
class KeptPicture : private KeptPictureBase
{
public:
    // Paints the widget: the kept picture, or draw() and keeps what it drew.
    template <typename Draw>
    void paint(QWidget *widget, const Look &look, Draw &&draw)
    {
        QImage under;
        if (copyBack(widget, m_look == look, &under))
            return;
        m_look.reset();
        draw();
        if (!under.isNull() && keep(widget, std::move(under)))
            m_look = look;
    }
    // The next paint draws.
    void drop() { m_look.reset(); }

private:
    std::optional<Look> m_look;
};

} // namespace devicepixels
