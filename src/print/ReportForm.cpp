#include "ReportForm.h"

#include "forms/FormTexts.h"
#include "widgets/ReportLabel.h"

ReportForm::ReportForm(const QString &formName, QWidget *parent)
    : QWidget(parent), m_formName(formName)
{
    setObjectName(formName);
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("QuickRep1"));
    m_page->setFixedSize(kPageSize);
    m_page->setAutoFillBackground(true);
    QPalette p = m_page->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_page->setPalette(p);
    resize(kPageSize);
}

ReportForm::~ReportForm() = default;

ReportLabel *ReportForm::reportLabel(const QString &name) const
{
    return qobject_cast<ReportLabel *>(m_components.find(name));
}

ReportLabel *ReportForm::addLabel(const QString &name, const QRect &geometry,
                                  const QString &caption)
{
    auto *label = new ReportLabel(m_page);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setCaption(caption);
    m_components.add(label);
    return label;
}

void ReportForm::applyTexts()
{
    ui::applyFormTexts(this, {});
}
