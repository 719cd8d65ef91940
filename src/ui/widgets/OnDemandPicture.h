#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class QLabel;

// A picture a label shows only now and then (a page of a wizard, a group of pictures one at a
// time): the label keeps the picture's file, decodes it when it is first painted or asked
// for, and frees the decoded picture when it is hidden (its page turned, its tool closed).
class OnDemandPicture : public QObject
{
public:
    // Gives label the picture LoadImage finds for name. False, with the message of LoadImage
    // when showError is set, when there is no readable picture file.
    static bool load(QLabel *label, const QString &name, bool showError);
    // The same for a picture file found by the caller (empty: none).
    static bool loadFile(QLabel *label, const QString &path, bool showError);
    // The picture of path already decoded (read ahead): shown at once, then freed and decoded
    // again like the others once the label has been hidden. False for a null picture.
    static bool loadDecoded(QLabel *label, const QString &path, const QPixmap &picture,
                            bool showError);
    // The picture label shows: decoded now when it waits for its first paint.
    static QPixmap pictureOf(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OnDemandPicture(QLabel *label, QString path, QString failureMessage);
    // shownPath: the file the failure message names.
    static bool loadFile(QLabel *label, const QString &path, bool showError,
                         const QString &shownPath);
    void decode();

    QLabel *m_label;
    QString m_path;
    // Shown once, after the paint, when the body does not decode (empty: only logged).
    QString m_failureMessage;
    bool m_decoded = false;
};
