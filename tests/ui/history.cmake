list(APPEND TST_UI_SOURCES
    ui/HistoryTestForm.h
    ui/tst_HistoryFiles.cpp
)
