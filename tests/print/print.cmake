# The print dialog and the reports, with their previews, prints and exports.
kova_add_test(tst_print GUI
    SOURCES
        ui/ScreenGrab.cpp ui/ScreenGrab.h
        ui/ProgramFixture.cpp ui/ProgramFixture.h
        ui/UserInput.cpp ui/UserInput.h
        print/PrintTestEnvironment.h
        print/tst_ReportSaves.cpp
        print/tst_TFrmActuatorReport.cpp
        print/tst_TFrmPrint.cpp
        print/tst_TFrmpringdetael.cpp
        print/tst_ReportFonts.cpp
        print/tst_ReportFit.cpp
    LIBS print)
# Kept out of the unity batches: each report test builds its rows with its own row() helper.
set_source_files_properties(print/tst_ReportFonts.cpp print/tst_TFrmpringdetael.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(tst_print PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
