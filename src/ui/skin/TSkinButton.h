#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

enum TSkinButtonStyle { sbsMin, sbsMax, sbsNormal, sbsClose, sbsHelp, sbsBtn };

// A button painted from one of six bitmap sets: the title keys (minimise, maximise, restore,
// close, help; 13 x 13) and the wide text button (sbsBtn, stretched to any width, with an
// optional picture left of the caption). It shows a hot look under the mouse and a pressed
// look while the left button is held on it; DownIn keeps the pressed look on for good.
//
// The click fires on release over the button, before the maximise key turns into the restore
// key (and back), so a click handler sees the style the user clicked.
class TSkinButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE setCaption)
    // The property the text applier puts a form item's ".Caption" into.
    Q_PROPERTY(QString caption READ Caption WRITE setCaption)

public:
    // Sender, shift state and position, as the forms' hint handlers take them.
    using MouseMoveHandler =
        std::function<void(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TSkinButton(QWidget *parent = nullptr);
    ~TSkinButton() override;

    TSkinButtonStyle SkinButtonStyle() const { return m_style; }
    void setSkinButtonStyle(TSkinButtonStyle style);

    bool DownIn() const { return m_downIn; }
    void setDownIn(bool downIn);
    const QPixmap &Picture() const { return m_picture; }
    // Copies the picture; magenta (255, 0, 255) pixels are drawn transparent.
    void setPicture(const QPixmap &picture);
    bool HavePicture() const { return m_havePicture; }
    void setHavePicture(bool havePicture);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    bool Pressed() const { return m_pressed; }
    bool Hot() const { return m_hot; }
    const QPixmap &UpBitmap() const { return m_up; }
    const QPixmap &MoveBitmap() const;
    const QPixmap &DownBitmap() const;

    // The one mouse-move handler (replaced, not added to, like a published event).
    void setOnMouseMove(MouseMoveHandler handler) { m_onMouseMove = std::move(handler); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void loadBitmaps();
    void PaintButton(QPainter &painter);
    void paintGlyph(QPainter &painter);
    void paintWide(QPainter &painter);
    void paintCaption(QPainter &painter);
    QSize captionExtent() const;
    void toggleMaxNormal();

    TSkinButtonStyle m_style = sbsMin;
    QPixmap m_up;
    // The hot and pressed faces, drawn when first wanted (MoveBitmap, DownBitmap).
    mutable QPixmap m_move;
    mutable QPixmap m_down;
    QPixmap m_picture;
    bool m_havePicture = false;
    bool m_downIn = false;
    bool m_pressed = false;
    bool m_hot = false;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QString m_caption;
    // The caption's width and height in m_captionExtentFont; invalid until measured.
    mutable QSize m_captionExtent;
    mutable QFont m_captionExtentFont;
    MouseMoveHandler m_onMouseMove;
};
