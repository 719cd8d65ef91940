#pragma once

#include <QLabel>

// A picture on a form. Unlike a label it takes no caption and no hint handler from the
// language file, only its hint.
//
// The mouse moving over a picture stays with it: the panel under the picture does not take
// the move as its own, so a picture without a hint handler leaves the hint line as it is.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};
