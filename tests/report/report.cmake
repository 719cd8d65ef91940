# The report page layer: page model, layout, renderer, HTML writer, text units.
list(APPEND TST_PRINT_SOURCES
    report/tst_ReportHtmlWriter.cpp
    report/tst_ReportSheetWriter.cpp
    report/tst_ReportPage.cpp
    report/tst_TextUnits.cpp
)
