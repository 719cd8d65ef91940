#pragma once

#include <QList>
#include <QStringList>

class ComponentList;
class UnitBinding;

namespace kovatest {

// The unit schemes the catalogue ships: 0 the catalogue's units (the unit buttons may switch
// units), 1 imperial, 2 "Workshop units", 3 "Site units".
QList<int> shippedSchemes();
// Adds a "scheme" column with one row per shipped scheme.
void addShippedSchemes();

// Makes scheme the scheme of now, as the settings dialog leaves it: unit freedom only with
// the catalogue's scheme 0.
void chooseScheme(int scheme);

// Walks every bound unit button of form and says, one line each, where it does not show
// what scheme gives it: the unit (its item's unit in the scheme, or the default unit for
// scheme 0; a scheme item of another category than the value is a finding too), the
// button's caption, and the number its field shows, which must be the button's value in
// base units converted to that unit, to the unit's decimals. Fields that show no number or
// that the form keeps hidden are left out, and so are the buttons named in fixed, whose
// caption the tool's design fixes.
// Empty when everything follows the scheme.
QStringList unitsNotFollowing(const ComponentList &form, const UnitBinding &units, int scheme,
                              const QStringList &fixed = {});

} // namespace kovatest
