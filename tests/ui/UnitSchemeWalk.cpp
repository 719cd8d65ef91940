/*
 * Checks that the unit buttons of a form follow a chosen unit scheme. A test picks a scheme with
 * chooseScheme(), lets the form update, and passes its components to unitsNotFollowing(). For each
 * bound button this works out the expected unit, compares it with the button's index and caption,
 * and then compares the number in the field with the stored value converted to that unit. Problems
 * are collected as sentences, and an empty list means that none were found.
 */
#include "UnitSchemeWalk.h"

#include "ComponentList.h"
#include "TBaseClass.h"
#include "TUnitManage.h"
#include "UnitRules.h"
#include "units/TSpeedButtonEx.h"
#include "units/UnitBinding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace kovatest {

namespace {

// A combo box used as input takes precedence over the result control. A missing control or one of
// another class gives an empty text, which the caller passes over.
QString fieldText(const TSpeedButtonEx *button)
{
    if (auto *combo = qobject_cast<QComboBox *>(button->InputControl()))
        return combo->currentText();
    QWidget *field = button->ResultControl();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    if (auto *rich = qobject_cast<QTextEdit *>(field))
        return rich->toPlainText();
    if (auto *label = qobject_cast<QLabel *>(field))
        return label->text();
    return {};
}

// Returns the position in Pops, which is what ItemIndex is compared with, and not the
// SubCategoryID itself. -1 means that the unit is not offered.
int popOf(const TSinglePara &para, int sub)
{
    for (int i = 0; i < para.Pops.size(); ++i) {
        if (para.Pops.at(i).SubCategoryID == sub)
            return i;
    }
    return -1;
}

} // namespace

QList<int> shippedSchemes()
{
    return {0, 1, 2, 3};
}

void addShippedSchemes()
{
    QTest::addColumn<int>("scheme");
    // Indexed by scheme number, so a number added to shippedSchemes() needs a name at the same
    // position here.
    const char *names[] = {"catalogue", "imperial", "workshop", "site"};
    for (int scheme : shippedSchemes())
        QTest::newRow(names[scheme]) << scheme;
}

// The scheme is held both by the application object and by its units manager, and the two are kept
// equal. Only scheme 0 leaves the units free. Both objects must already exist.
void chooseScheme(int scheme)
{
    BaseClass->DefaultSchemeID = scheme;
    BaseClass->UnitFreedom = scheme == 0;
    BaseClass->UnitManage->DefaultSchemeID = scheme;
    BaseClass->UnitManage->UnitFreedom = scheme == 0;
}

QStringList unitsNotFollowing(const ComponentList &form, const UnitBinding &units, int scheme,
                              const QStringList &fixed)
{
    QStringList found;
    const TUnitManage &manage = units.manage();
    for (QObject *component : form.all()) {
        auto *button = qobject_cast<TSpeedButtonEx *>(component);
        if (!button || !button->IsBound() || fixed.contains(button->objectName()))
            continue;
        const QString name = button->objectName();
        const TSinglePara *para = units.ParaOf(button);
        if (!para) {
            found << name + QStringLiteral(": parameter not loaded");
            continue;
        }
        // Scheme 0 keeps the parameter's own default unit; any other scheme replaces this index
        // below.
        int expected = core::units::defaultUnitIndex(*para);
        if (scheme != 0) {
            int category = -1;
            int sub = -1;
            bool listed = false;
            manage.GetSchemeUnit(scheme, button->ParaSeriesID(), button->SchemeItemID(), category,
                                 sub, &listed);
            if (!listed) {
                found << QStringLiteral("%1: item %2 of series %3 has no unit in scheme %4")
                             .arg(name)
                             .arg(button->SchemeItemID())
                             .arg(button->ParaSeriesID())
                             .arg(scheme);
                continue;
            }
            // popOf() compares only the SubCategoryID, so a unit of another category could match
            // by number. The category is therefore settled first.
            if (category != para->CategoryID) {
                found << QStringLiteral("%1: item %2 gives a unit of category %3 to a value of "
                                        "category %4")
                             .arg(name)
                             .arg(button->SchemeItemID())
                             .arg(category)
                             .arg(para->CategoryID);
                continue;
            }
            expected = popOf(*para, sub);
            if (expected < 0) {
                found << QStringLiteral("%1: unit %2/%3 of the scheme is not offered")
                             .arg(name)
                             .arg(category)
                             .arg(sub);
                continue;
            }
        }
        const TSinglePop &pop = para->Pops.at(expected);
        QString caption = units.texts().unitName(para->CategoryID, pop.SubCategoryID);
        if (caption.isEmpty())
            caption = pop.UnitItem.UnitName;
        // With the wrong unit showing, the number would be reported as wrong too, so the
        // comparison of values is skipped.
        if (button->ItemIndex != expected || button->text() != caption) {
            found << QStringLiteral("%1: shows %2 (unit %3), the scheme gives %4 (unit %5)")
                         .arg(name, button->text())
                         .arg(button->ItemIndex)
                         .arg(caption)
                         .arg(expected);
            continue;
        }
        // A field the form keeps hidden is a carrier of its own (a "-1" that marks no limit).
        QWidget *field = button->InputControl() ? button->InputControl() : button->ResultControl();
        const QString text = fieldText(button).trimmed();
        if (!field || field->isHidden() || text.isEmpty() || text == QLatin1String("-"))
            continue;
        const std::optional<double> shown = core::units::readNumber(text);
        if (!shown)
            continue;
        const double want = core::units::showValue(*para, expected, button->DefaultItemIndex,
                                                   button->CurNum);
        // Half a step of the unit's decimals; result fields show four significant digits.
        const double step = 0.5 * std::pow(10.0, -pop.Avail_DecPoint);
        // The larger allowance counts. With two decimals the step is 0.005: for 3.14159 it exceeds
        // 0.0016, so 3.14 passes; for 1234.5 the relative part gives 0.617, so 1235 passes. The
        // last factor and term absorb rounding when a difference lies exactly on the limit.
        const double tolerance = std::max(step, 5e-4 * std::fabs(want)) * 1.000001 + 1e-9;
        if (std::fabs(*shown - want) > tolerance)
            found << QStringLiteral("%1: the field shows %2 %3, its value is %4 %3")
                         .arg(name, text, caption)
                         .arg(want, 0, 'g', 10);
    }
    return found;
}

} // namespace kovatest
