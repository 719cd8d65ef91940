list(APPEND TST_UI_SOURCES
    ui/tst_HistoryFiles.cpp
)
