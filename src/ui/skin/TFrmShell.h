#pragma once

#include "ComponentList.h"
#include "TSkinButton.h"

#include <QDialog>
#include <QPoint>

class QFrame;
class QLabel;

// The base of most dialogs: a borderless window with rounded corners, a dark title bar that
// drags the window, a skinned close button, a status bar at the bottom and panClient, the
// area that holds each dialog's own controls.
//
// A derived dialog sets its size, builds its controls on panClient, registers them after
// the base's components, and may place its hint label in the status bar.
class TFrmShell : public QDialog, public ComponentOwner
{
    Q_OBJECT

public:
    explicit TFrmShell(QWidget *parent = nullptr);
    ~TFrmShell() override;

    ComponentList &components() override { return m_components; }

    // Shown on the mouse moving over the close button; empty here.
    virtual void CloseButtonMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void SetCloseHint(const QString &Text);

    TSkinButton *CloseButton = nullptr;

    QFrame *panTop = nullptr;
    QLabel *imaTopL = nullptr;
    QLabel *imaTopC = nullptr;
    QLabel *imaTopR = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Image6 = nullptr;
    QLabel *Image5 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Image7 = nullptr;
    QLabel *Image8 = nullptr;
    QFrame *panClient = nullptr;

    // Geometry rules, public so that tests and other frames can use them.
    static constexpr int kTitleHeight = 35;
    static constexpr int kStatusHeight = 22;
    static constexpr int kCloseTop = 15;
    static constexpr int kCloseFromRight = 28;
    static QPoint closeButtonPos(int titleWidth) { return {titleWidth - kCloseFromRight, kCloseTop}; }

protected:
    void CloseButtonClick(QObject *Sender);
    // Puts a dialog's hint label into the status bar.
    void placeStatusLabel(QLabel *label);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFrame();
    QFrame *buildTitle();
    QFrame *buildStatusBar();
    QFrame *buildMiddle();
    void applyRoundedRegion();
    void positionCloseButton();
    bool dragByTitle(QEvent *event);

    ComponentList m_components;
    QLabel *m_titleText = nullptr;
    QPoint m_dragOffset;
    bool m_manualDrag = false;
};
