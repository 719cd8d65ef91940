# The report page layer: page model, layout, renderer, HTML writer, text units.
kova_add_test(tst_report GUI
    SOURCES
        report/tst_ReportHtmlWriter.cpp
        report/tst_ReportSheetWriter.cpp
        report/tst_ReportPage.cpp
        report/tst_TextUnits.cpp
    LIBS report Qt6::Widgets)
