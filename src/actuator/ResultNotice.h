#pragma once

#include "ActuatorSearch.h"

#include <QString>

#include <functional>

namespace actuator {

// Names the regeneration notice after a chain: item (may be null) becomes NoticeItem, and the
// option is the one of the first candidate left (in compute mode the model's row).
void setRegenerationNotice(ActuatorSearch &search, const char *item);

// The regeneration notice: text with every "regeneration_option" (exact case) replaced by
// the option the row names.
QString regenerationNotice(const QString &text, const QString &option);

// The result page's notice after a chain: the text of NoticeItem, then the regeneration
// notice when the chain named an option. item gives the text of a language item.
QString resultNotice(const ActuatorSearch &search,
                     const std::function<QString(const QString &item)> &item);

} // namespace actuator
