/*
 * Lets a label hold the path of a picture file and keep the decoded pixels only while they are of
 * use. The load methods set up an OnDemandPicture as a child and event filter of the label. The
 * filter decodes on a paint and frees the pixmap on a hide, and m_decoded tells which of the two
 * comes next. pictureOf decodes ahead of the paint for a caller that needs the pixels.
 */
#include "OnDemandPicture.h"

#include "MessageService.h"
#include "TBaseClass.h"
#include "forms/PictureDecode.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

namespace {

OnDemandPicture *pictureWaitingIn(QLabel *label)
{
    return label ? label->findChild<OnDemandPicture *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

} // namespace

OnDemandPicture::OnDemandPicture(QLabel *label, QString path, QString failureMessage)
    : QObject(label), m_label(label), m_path(std::move(path)),
      m_failureMessage(std::move(failureMessage))
{
    label->installEventFilter(this);
}

bool OnDemandPicture::load(QLabel *label, const QString &name, bool showError)
{
    const TBaseClass::ImageFile file = TBaseClass::imagePathFor(name);
    // An absent file goes on as an empty path, which loadFile refuses, while file.path is still
    // passed for the message.
    return loadFile(label, file.exists ? file.path : QString(), showError, file.path);
}

bool OnDemandPicture::loadFile(QLabel *label, const QString &path, bool showError)
{
    return loadFile(label, path, showError, path);
}

bool OnDemandPicture::loadFile(QLabel *label, const QString &path, bool showError,
                               const QString &shownPath)
{
    const QString failure = QStringLiteral("Load Image Error!(") + shownPath + QLatin1Char(')');
    // The header tells a picture file without decoding it.
    if (path.isEmpty() || !QFileInfo::exists(path) || !QImageReader(path).canRead()) {
        if (showError)
            ShowPlainMessage(failure);
        return false;
    }
    OnDemandPicture *picture = pictureWaitingIn(label);
    if (picture && picture->m_path == path)
        return true;
    delete picture;
    label->setPixmap(QPixmap());
    new OnDemandPicture(label, path, showError ? failure : QString());
    return true;
}

// The path is taken as given here: it is first read when the picture is decoded again after a
// hide. A null picture returns false without a message, whatever showError says.
bool OnDemandPicture::loadDecoded(QLabel *label, const QString &path, const QPixmap &picture,
                                  bool showError)
{
    if (picture.isNull())
        return false;
    OnDemandPicture *waiting = pictureWaitingIn(label);
    if (!waiting || waiting->m_path != path) {
        delete waiting;
        const QString failure = QStringLiteral("Load Image Error!(") + path + QLatin1Char(')');
        waiting = new OnDemandPicture(label, path, showError ? failure : QString());
    }
    waiting->m_decoded = true;
    label->setPixmap(picture);
    return true;
}

QPixmap OnDemandPicture::pictureOf(QLabel *label)
{
    if (OnDemandPicture *picture = pictureWaitingIn(label))
        picture->decode();
    return label ? label->pixmap() : QPixmap();
}

void OnDemandPicture::decode()
{
    if (m_decoded)
        return;
    // Set before the attempt and kept on failure: setPixmap below asks for another paint, which
    // must not decode again. A file that fails is tried anew only after a hide.
    m_decoded = true;
    QPixmap pixmap;
    if (!ui::loadPixmap(pixmap, m_path)) {
        qWarning("cannot decode the picture %s", qPrintable(m_path));
        // A box cannot open inside a paint: it follows once the paint is over, and only once,
        // however often the label is shown again.
        if (!m_failureMessage.isEmpty()) {
            // With the label as context, Qt discards the queued call if the label is destroyed
            // first. The lambda holds its own copy of the message, so clearing the member does not
            // touch it.
            QMetaObject::invokeMethod(
                m_label, [message = m_failureMessage] { ShowPlainMessage(message); },
                Qt::QueuedConnection);
            m_failureMessage.clear();
        }
    }
    m_label->setPixmap(pixmap);
}

bool OnDemandPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Runs before the label handles the event, so this same paint already draws the picture.
        decode();
    } else if (event->type() == QEvent::Hide && m_decoded) {
        m_decoded = false;
        m_label->setPixmap(QPixmap());
    }
    return QObject::eventFilter(watched, event);
}
