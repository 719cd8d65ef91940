#pragma once

#include "ComponentList.h"

#include <QWidget>

class QLabel;
class TSkinButton;

// A tool form of a tool that this version does not contain yet: it opens like the real one (a
// maximised child of the main window's work page), says plainly that the tool is not
// available, and its Close button goes back to the start page. Its texts come from the form's
// element of the language file: "selectTitle", "calculateTitle" (hidden; the title of each
// mode), "noticeLabel", "detailLabel" and "closeButton".
class ToolStandInForm : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    // calculation: the tool was opened in calculation mode (otherwise selection mode).
    ToolStandInForm(const QString &formName, bool calculation, QWidget *parent);
    ~ToolStandInForm() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_formName; }

    // The form was shown on a history file (the real tools restore their controls from it at
    // that moment).
    bool historyFound() const { return m_historyFound; }

    QLabel *selectTitle = nullptr;
    QLabel *calculateTitle = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *noticeLabel = nullptr;
    QLabel *detailLabel = nullptr;
    TSkinButton *closeButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildPage();
    void applyTexts();
    void closeButtonClick();

    ComponentList m_components;
    QWidget *m_card = nullptr;
    QString m_formName;
    bool m_calculation = false;
    bool m_historyFound = false;
};
