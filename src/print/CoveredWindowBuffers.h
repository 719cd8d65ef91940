#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace report {

// The program's other windows while a maximised modal window stands over them. Each keeps a
// buffer of its whole picture (the main window's alone is 3 MiB) although nobody can see it or
// use it: this hands those buffers back for the time and has each window drawn anew when it
// shows again. Only a window that lies wholly inside the area the cover is maximised to gives
// its buffer up. One that comes into sight meanwhile (the cover made smaller or moved) is drawn
// again at once, and every one of them is when this object goes.
class CoveredWindowBuffers : public QObject
{
public:
    // Windows inside coverArea (the available area of the cover's screen) give their buffers
    // up; cover itself, hidden windows and any window with parts that keep their own picture
    // between paints do not.
    CoveredWindowBuffers(const QWidget *cover, const QRect &coverArea);
    ~CoveredWindowBuffers() override;

    // The windows that gave their buffers up and have not been drawn again yet.
    QList<QWidget *> released() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore(QWidget *window);

    QList<QPointer<QWidget>> m_released;
};

} // namespace report
