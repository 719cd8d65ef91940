#pragma once

#include <QTextEdit>

// A rich edit that carries a number of decimal places; the history writer stores it.
class TrichEditNew : public QTextEdit
{
    Q_OBJECT

public:
    explicit TrichEditNew(QWidget *parent = nullptr) : QTextEdit(parent) {}

    qint32 Dec = 0;
};
