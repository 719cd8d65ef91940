# The print dialog and the reports, with their previews, prints and exports.
list(APPEND TST_PRINT_SOURCES
    print/PrintTestEnvironment.h
    print/tst_ChartPicture.cpp
    print/tst_CoveredWindowBuffers.cpp
    print/tst_ReportPreview.cpp
    print/tst_ReportSaves.cpp
    print/tst_TFrmActuatorReport.cpp
    print/tst_TFrmPrint.cpp
    print/tst_TFrmpringdetael.cpp
    print/tst_ReportFonts.cpp
    print/tst_ReportFit.cpp
)
# Kept out of the unity batches: each report test builds its rows with its own row() helper.
set_source_files_properties(print/tst_ReportFonts.cpp print/tst_TFrmpringdetael.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
