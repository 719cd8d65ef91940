list(APPEND TST_UI_SOURCES
    ui/tst_HistoryOpen.cpp
    ui/tst_MainShellFrame.cpp
    ui/tst_ToolTypeTable.cpp
)

# The main window, start-up and the forms start-up creates, run through the real start-up. The
# offscreen screen is made as large as a desk's, so the main window gets its design size.
kova_add_test(tst_app GUI
    SOURCES
        ui/ScreenGrab.cpp ui/ScreenGrab.h
        ui/RunningProgram.cpp ui/RunningProgram.h
        ui/UserInput.cpp ui/UserInput.h
        ui/tst_NeighbourForms.cpp
        ui/tst_SettingsDialog.cpp
        ui/tst_TermsForms.cpp
        ui/tst_Startup.cpp
        ui/tst_TFrmMainShell.cpp
    LIBS app_startup)
