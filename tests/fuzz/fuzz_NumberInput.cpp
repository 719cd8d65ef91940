// Number input on any text: the key filter of the numeric fields, the reading of typed and
// stored numbers, and the number texts the program writes, which must read back exactly.
#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "TBaseClass.h"

#include <cmath>

namespace {

// What a numeric field holds after the keys were typed through its filter.
QString typed(const QString &keys, bool signedInput)
{
    QString text;
    for (const QChar key : keys) {
        const bool hasSeparator =
            text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(','));
        const TBaseClass::KeyPressResult r =
            signedInput ? TBaseClass::SignedNumKeyPress(key, hasSeparator, true)
                        : TBaseClass::NumKeyPress(key, hasSeparator, false);
        if (r.key == QChar(u'\b'))
            text.chop(1);
        else if (!r.key.isNull() && r.key.unicode() >= 0x20)
            text += r.key;
    }
    return text;
}

void checkNumber(double value)
{
    double back = 0.0;
    if (!core::NumberFormat::strToFloat(core::NumberFormat::sqlNumber(value), &back)
        || back != value)
        kovafuzz::fail("a number does not read back from its SQL text");
    for (int decimals : {0, 2, 6}) {
        core::NumberFormat::formatFixed(value, decimals);
        core::NumberFormat::roundTo(value, decimals);
    }
    core::NumberFormat::floatToStr(value);
    core::NumberFormat::formatGeneral(value, 15);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the screen's decimal separator.
    core::NumberFormat::setDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    for (const QString &input : {text, typed(text, false), typed(text, true)}) {
        double value = 0.0;
        if (core::NumberFormat::strToFloat(input, &value)) {
            if (!std::isfinite(value))
                kovafuzz::fail("a read number is not finite");
            checkNumber(value);
        }
    }
    return 0;
}
