/*
 * Hands the parent to QWidget, which deletes the frame with it.
 */
#include "widgets/ComponentFrame.h"

ComponentFrame::ComponentFrame(QWidget *parent) : QWidget(parent) {}
