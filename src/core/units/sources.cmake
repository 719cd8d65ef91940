list(APPEND CORE_SOURCES
    units/TUnitManage.cpp units/TUnitManage.h
    units/UnitRecords.h
    units/UnitRules.cpp units/UnitRules.h
    units/UnitTexts.cpp units/UnitTexts.h
)
