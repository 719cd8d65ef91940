#pragma once

#include "ComponentList.h"

#include <QWidget>

class ReportLabel;

// A report form: one design page of 794 x 1123 pixels holding report elements by name. The
// form stays hidden; the print dialog previews, prints or exports its page.
class ReportForm : public QWidget, public ComponentOwner
{
    Q_OBJECT

public:
    ReportForm(const QString &formName, QWidget *parent);
    ~ReportForm() override;

    ComponentList &components() override { return m_components; }
    QString formName() const override { return m_formName; }

    static constexpr QSize kPageSize{794, 1123};

    QWidget *page() const { return m_page; }
    // The report element of that name, or null.
    ReportLabel *reportLabel(const QString &name) const;

protected:
    ReportLabel *addLabel(const QString &name, const QRect &geometry, const QString &caption = {});
    // Applies the language font to the report (its texts are set by the tools).
    void applyTexts();

private:
    ComponentList m_components;
    QString m_formName;
    QWidget *m_page = nullptr;
};
