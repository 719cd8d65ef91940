#pragma once

#include "ComponentList.h"
#include "LazyForm.h"

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

// The developer's trace window: the lines the selection checks write, one per line.
class TFrmDebugInfo : public QDialog, public ComponentOwner
{
    Q_OBJECT

public:
    explicit TFrmDebugInfo(QWidget *parent = nullptr);
    ~TFrmDebugInfo() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return QStringLiteral("FrmDebugInfo"); }

    // Appends one trace line to Memo1.
    void addLine(const QString &line);
    // Shows the window centred over window and no larger than it (nothing of it outside).
    void showInside(const QWidget *window);
    // Sizes and places the window so; a null window leaves it as it is.
    void placeInside(const QWidget *window);
    // Makes this window the target of core::traceLine until it is destroyed.
    void attachTraceSink();
    // The wiring of start-up: a window that is shown after searches (TESTDATAVISIBLE=0) takes
    // every trace line; one that is never shown takes none, so no search builds them.
    void listenToTrace(bool shownAfterSearches);
    // Leaves core::traceLine without a target, so that no search builds trace lines.
    static void detachTraceSinks();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Button1Click();
    void layOut();

    ComponentList m_components;
};

// Made on first use by the maker start-up installs.
extern ui::LazyForm<TFrmDebugInfo> FrmDebugInfo;
