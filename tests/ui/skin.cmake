list(APPEND TST_UI_SOURCES
    ui/tst_SkinArt.cpp
    ui/tst_TSkinButton.cpp
    ui/tst_TFrmShell.cpp
)
