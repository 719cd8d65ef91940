list(APPEND CORE_SOURCES
    ChartData.h
    ChartUnits.cpp ChartUnits.h
    CommonRecords.h
    CommonRoutines.cpp CommonRoutines.h
    ControllerCatalogue.cpp ControllerCatalogue.h
    FileSetSave.cpp FileSetSave.h
    FileUtils.cpp FileUtils.h
    IniFile.cpp IniFile.h
    IniLines.cpp IniLines.h
    IniText.cpp IniText.h
    MessageButtonLayout.cpp MessageButtonLayout.h
    ProgramServices.cpp ProgramServices.h
    RegularFile.cpp RegularFile.h
    SqlText.cpp SqlText.h
    SystemIni.cpp SystemIni.h
    TBaseClass.cpp TBaseClass.h
)
