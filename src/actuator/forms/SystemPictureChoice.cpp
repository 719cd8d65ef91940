/*
 * Looks a picture name up in a constant table in two steps: the type ID picks a family row, then
 * the controller photo picks a rule within that row. The list of names is gathered from the same
 * table, so a name added to a rule appears in both results without further change. The functions
 * keep no state and can be called in any order.
 */
#include "SystemPictureChoice.h"

#include <initializer_list>

namespace actuator::forms {

namespace {

// Several photos may share one drawing; a match on one of them gives the stem.
struct PictureRule
{
    std::initializer_list<const char *> photos;
    const char *stem;
};

struct FamilyRow
{
    std::initializer_list<int> types;
    std::initializer_list<PictureRule> rules;
};

// One row per actuator family: the family's own drawings for its controllers, and the
// drawings shared by all families of a controller ("RU-").
const FamilyRow kRows[] = {
    {{1, 4, 11, 12},
     {{{"RUBO6.jpg", "RUBK6.jpg", "RUBK1.jpg"}, "RUX-RUBK6-RUBO6-RUBK1_"},
      {{"RUBKO.jpg"}, "RUX-RUBKO_"},
      {{"RUBKDG.jpg"}, "RU-RUBKDG_"}}},
    {{2, 10, 24},
     {{{"RUBO6.jpg", "RUBK6.jpg", "RUBK1.jpg"}, "RUT-RUBK6-RUBO6-RUBK1_"},
      {{"RUBKO.jpg"}, "RUT-RUBKO_"},
      {{"RUBKDG.jpg"}, "RUT-RUBKDG_"}}},
    {{3, 8, 9, 20, 21, 22},
     {{{"RUBO6.jpg", "RUBK6.jpg", "RUBK1.jpg"}, "RUN-RUBK6-RUBO6-RUBK1_"},
      {{"RUBKO.jpg"}, "RUN-RUBKO_"},
      {{"RUBKDG.jpg"}, "RU-RUBKDG_"}}},
    {{5, 6, 18, 19},
     {{{"RUBNO.jpg"}, "RUX-RUBNO_"},
      {{"RUBNI.jpg"}, "RUX-RUBNI_"},
      {{"RUBNB.jpg"}, "RUX-RUBNB_"},
      {{"RUBXD.jpg"}, "RU-RUBXD_"},
      {{"RUBXY.jpg"}, "RU-RUBXY_"},
      {{"RUBNN2-F.jpg"}, "RU-RUBNN2-F_"}}},
    {{7, 23, 25},
     {{{"RUBNO.jpg"}, "RUT-RUBNO_"},
      {{"RUBNI.jpg"}, "RUT-RUBNI_"},
      {{"RUBNB.jpg"}, "RUT-RUBNB_"},
      {{"RUBNN.jpg"}, "RUT-RUBNN_"},
      {{"RUBXD.jpg"}, "RU-RUBXD_"},
      {{"RUBXY.jpg"}, "RU-RUBXY_"},
      {{"RUBNN2-F.jpg"}, "RU-RUBNN2-F_"}}},
    {{13, 14},
     {{{"RUBK6.jpg", "RUBK1.jpg"}, "RUK-RUBK6-RUBK1_"},
      {{"RUBKO.jpg"}, "RUK-RUBKO_"},
      {{"RUBKDG.jpg"}, "RU-RUBKDG_"}}},
    {{15},
     {{{"RUBK6.jpg", "RUBK1.jpg"}, "RUR-RUBK6-RUBK1_"},
      {{"RUBKDG.jpg"}, "RU-RUBKDG_"}}},
    {{16, 17},
     {{{"RUBNO.jpg"}, "RUG-RUBNO_"},
      {{"RUBNI.jpg"}, "RUG-RUBNI_"},
      {{"RUBNB.jpg"}, "RUG-RUBNB_"},
      {{"RUBNN.jpg"}, "RUG-RUBNN_"},
      {{"RUBXD.jpg"}, "RU-RUBXD_"},
      {{"RUBXY.jpg"}, "RU-RUBXY_"},
      {{"RUBNN2-F.jpg"}, "RU-RUBNN2-F_"}}},
    {{26, 27, 28, 29},
     {{{"RUBK6.jpg"}, "RUD-RUBK6_"},
      {{"RUBK1.jpg", "RUBK2.jpg"}, "RUD-RUBK1-RUBK2_"}}},
};

// Each type from 1 to 29 stands in exactly one row, so the first match is the only one. A type put
// in two rows would never reach the second. The pointer refers to the constant table and needs no
// release; 0 or 30 gives null.
const FamilyRow *rowOf(int typeId)
{
    for (const FamilyRow &row : kRows) {
        for (int type : row.types) {
            if (type == typeId)
                return &row;
        }
    }
    return nullptr;
}

} // namespace

// Type 1 with "RUBK1.jpg" finds the first row and its first rule, giving "RUX-RUBK6-RUBO6-RUBK1_".
QString systemPictureStem(int typeId, const QString &controllerPhoto)
{
    const FamilyRow *row = rowOf(typeId);
    if (!row)
        return {};
    for (const PictureRule &rule : row->rules) {
        for (const char *photo : rule.photos) {
            if (controllerPhoto == QLatin1String(photo))
                return QLatin1String(rule.stem);
        }
    }
    // A known type can still lack a rule for the photo: type 15 has none for "RUBKO.jpg".
    return {};
}

// Keeps table order. The check for repeats is needed because families share drawings: "RU-RUBKDG_"
// stands in four rows.
QStringList systemPictureStems()
{
    QStringList stems;
    for (const FamilyRow &row : kRows) {
        for (const PictureRule &rule : row.rules) {
            const QString stem = QLatin1String(rule.stem);
            if (!stems.contains(stem))
                stems.append(stem);
        }
    }
    return stems;
}

} // namespace actuator::forms
