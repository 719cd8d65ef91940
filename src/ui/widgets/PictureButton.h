#pragma once

#include "widgets/PictureBox.h"

// A picture the engineer chooses by clicking: a click fires on release over the picture, and
// a double click fires after that click, so the picture is always chosen before a double click
// acts on it.
class PictureButton : public PictureBox
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
