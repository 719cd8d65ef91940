#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <QString>

class CaptionPanel;
class ComponentList;
class QFrame;
class QLabel;
class QWidget;
class TSkinButton;

// The common dress of the actuator tool's pages: a title panel across the top, a bar of
// skinned buttons at the bottom, both in the title colour, and plain labels and panels.
namespace actuator::forms {

// Colour value 14933470 of the design (blue, green, red bytes): a light lavender grey.
QColor titleColour();

inline constexpr int titleHeight = 30;
inline constexpr int buttonBarHeight = 46;
inline constexpr int wizardButtonWidth = 110;
inline constexpr int wizardButtonHeight = 30;

// Title panel with bold grey text, left aligned.
CaptionPanel *makeTitlePanel(QWidget *parent, const QString &name, const QString &caption);
// A panel that shows a caption; hidden panels hold texts the code copies.
CaptionPanel *makeCaptionPanel(QWidget *parent, const QString &name, const QString &caption);
// The bar of wizard buttons at the bottom of a page.
QFrame *makeButtonBar(QWidget *parent, const QString &name);
// A skinned wizard button of style sbsBtn.
TSkinButton *makeWizardButton(QWidget *parent, const QString &name, const QString &caption);
// Lays the bar's buttons out from the right, in the given order left to right.
void placeBarButtons(QFrame *bar, const QList<TSkinButton *> &buttons);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption);
QFrame *makePanel(QWidget *parent, const QString &name);
// Runs handler after every resize of widget (for contents placed by hand).
void onResize(QWidget *widget, std::function<void()> handler);

// Every page: title at the top, content below it, button bar at the bottom. Returns the
// content area; the page itself is sized by its stack.
struct PageFrame
{
    CaptionPanel *title = nullptr;
    QWidget *content = nullptr;
    QFrame *buttons = nullptr;
};
PageFrame makePageFrame(QWidget *page, const QString &titleName, const QString &caption,
                        const QString &barName);

} // namespace actuator::forms
