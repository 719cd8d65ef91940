#pragma once

#include <QLabel>

// A picture on a form. Unlike a label it takes no caption and no hint handler from the
// language file, only its hint.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
};
