#pragma once

#include <QHash>
#include <QList>
#include <QString>

class CaptionPanel;
class ComponentList;
class PictureButton;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QWidget;
class TSkinButton;

namespace actuator {
struct TypePicture;
}

// Pages "SelType1" (the seven actuator groups) and "SelType2" (the type pictures of one group
// in their supply-voltage boxes), built from the type table of the actuator library.
namespace actuator::forms {

class GroupPage
{
public:
    GroupPage(QWidget *page, ComponentList &components);

    CaptionPanel *PlSelType1Title = nullptr;
    QList<PictureButton *> groupPictures; // ImageType1 .. ImageType7, Tag 1..7
    QList<QLabel *> groupLabels;          // LblType1 .. LblType7
    TSkinButton *BtnSelType1_Next = nullptr;
    TSkinButton *BtnSelType1_Cancel = nullptr;
};

class TypePage
{
public:
    TypePage(QWidget *page, ComponentList &components);

    // The type picture of (group, tag), nullptr when there is none.
    PictureButton *picture(int group, int tag) const;
    QLabel *pictureLabel(int group, int tag) const;
    QGroupBox *box(const QString &name) const { return m_boxes.value(name); }
    const QList<PictureButton *> &pictures() const { return m_pictures; }

    CaptionPanel *PlSelType2Title = nullptr;
    QStackedWidget *NbSelType2 = nullptr; // pages "SetType2_1" .. "SetType2_7"
    TSkinButton *BtnSelType2_Return = nullptr;
    TSkinButton *BtnSelType2_Next = nullptr;
    TSkinButton *BtnSelType2_Cancel = nullptr;

private:
    void buildGroup(int group, ComponentList &components);

    QList<PictureButton *> m_pictures;
    QHash<const actuator::TypePicture *, PictureButton *> m_pictureOf; // the first of each type
    QHash<QString, QGroupBox *> m_boxes;
    QHash<QString, QLabel *> m_labels;
};

} // namespace actuator::forms
