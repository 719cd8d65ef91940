list(APPEND TST_CORE_SOURCES
    core/tst_ChartUnits.cpp
    core/tst_CommonRoutines.cpp
    core/tst_FileSetSave.cpp
    core/tst_FileUtils.cpp
    core/tst_FloatCompare.cpp
    core/tst_IniFile.cpp
    core/tst_NumberFormat.cpp
    core/tst_RegularFile.cpp
    core/tst_SqlText.cpp
    core/tst_SystemIni.cpp
    core/tst_TBaseClass.cpp
    core/tst_TBaseClassQuery.cpp
    core/tst_TBaseClassServices.cpp
)
