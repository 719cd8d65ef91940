#pragma once

#include <QList>
#include <QString>

namespace update {

// Files of one update, first written to a staging folder inside the install folder (the same
// file system, so moving them into place is a rename), then installed all together. When
// one rename fails, the files already moved are put back, so the install folder is either
// wholly old or wholly new.
class StagedInstall
{
public:
    explicit StagedInstall(const QString &installFolder);
    ~StagedInstall();

    // Creates an empty staging folder; false when it cannot be made.
    bool begin();
    QString stagingFolder() const { return m_staging; }
    // A fresh path in the staging folder for the file that will go to destination.
    QString stage(const QString &destination);

    // Moves every staged file into place, keeping the replaced ones until all moved.
    // False (everything put back) when any step fails.
    bool install();
    // Removes the staging folder with whatever it still holds.
    void discard();

    static QString stagingName() { return QStringLiteral(".kova-update"); }

private:
    struct Item
    {
        QString staged;
        QString destination;
        QString backup;      // where the replaced file waits; empty when there was none
        bool moved = false;
    };
    void rollBack(QList<Item>::iterator end);

    QString m_installFolder;
    QString m_staging;
    QList<Item> m_items;
    QStringList m_createdFolders;
};

} // namespace update
