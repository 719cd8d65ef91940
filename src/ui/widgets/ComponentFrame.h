#pragma once

#include "ComponentList.h"

#include <QWidget>

// A reusable group of controls placed on forms. Its components are named within the frame and
// its language keys are prefixed with the frame's own name ("FrameA.LblX.Caption").
class ComponentFrame : public QWidget, public ComponentOwner
{
    Q_OBJECT
public:
    explicit ComponentFrame(QWidget *parent = nullptr);

    ComponentList &components() override { return m_components; }
    QString formName() const override { return objectName(); }

private:
    ComponentList m_components;
};
