#pragma once

#include "widgets/PictureBox.h"

// A picture the engineer clicks to choose what it shows (a motion type, a table type, a shape).
class ClickablePicture : public PictureBox
{
    Q_OBJECT

public:
    explicit ClickablePicture(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
