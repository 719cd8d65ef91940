/*
 * Records which notice a finished chain leaves and later turns it into text. setRegenerationNotice
 * must run after the filtering, since it reads the first row still present; resultNotice then
 * joins the stored parts.
 */
#include "ResultNotice.h"

namespace actuator {

// The judges leave the cursor wherever their last walk ended, so the first row is read
// without moving it.
void setRegenerationNotice(ActuatorSearch &search, const char *item)
{
    const ResultSet &rows = search.QueryData;
    const int column = rows.columnIndex(QStringLiteral("regeneration_option"));
    search.NoticeItem = item ? QLatin1String(item) : QString();
    // Without a row or column the option is set but empty, so resultNotice still adds the
    // regeneration text, with its placeholder removed.
    search.NoticeRegeneration = rows.IsEmpty() || column < 0
                                    ? QString()
                                    : rows.rows().first().value(column).toString();
}

QString regenerationNotice(const QString &text, const QString &option)
{
    // Copied because replace changes the string in place.
    QString notice = text;
    return notice.replace(QStringLiteral("regeneration_option"), option, Qt::CaseSensitive);
}

QString resultNotice(const ActuatorSearch &search,
                     const std::function<QString(const QString &item)> &item)
{
    QString notice = search.NoticeItem.isEmpty() ? QString() : item(search.NoticeItem);
    if (search.NoticeRegeneration) {
        notice += regenerationNotice(item(QStringLiteral("LblNotice_3.Caption")),
                                     *search.NoticeRegeneration);
    }
    return notice;
}

} // namespace actuator
