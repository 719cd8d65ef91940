list(APPEND TST_UI_SOURCES
    ui/tst_HistoryOpen.cpp
    ui/tst_MainShellFrame.cpp
    ui/tst_MainShellIcons.cpp
    ui/tst_ToolTypeTable.cpp
)

# The main window, start-up and the forms start-up creates, run through the real start-up (in
# tst_app).
list(APPEND TST_APP_SOURCES
    ui/RunningProgram.cpp ui/RunningProgram.h
    ui/tst_NeighbourForms.cpp
    ui/tst_SettingsDialog.cpp
    ui/tst_TermsForms.cpp
    ui/tst_Startup.cpp
    ui/tst_TFrmMainShell.cpp
)
