#pragma once

#include "ReportForm.h"

#include <QImage>

// The printed terms of use: the picture of the terms cut into pages (TermsPages), each slice
// at the top left of the page's picture, 598 pixels wide with the band's left offset of 75.
class TFrmPrintAgree : public ReportForm
{
    Q_OBJECT

public:
    explicit TFrmPrintAgree(QWidget *parent = nullptr);
    ~TFrmPrintAgree() override;

    // Lays the picture out on as many pages as it needs; answers the first cut row (the
    // picture's height when it fits on one page).
    int SetPicture(const QImage &picture);
};
