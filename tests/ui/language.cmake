list(APPEND TST_UI_SOURCES
    ui/tst_ApplyForm.cpp
)
