list(APPEND UI_SOURCES
    mainwindow/HistoryOpen.cpp mainwindow/HistoryOpen.h
    mainwindow/MainShellFrame.cpp mainwindow/MainShellFrame.h
    mainwindow/MainShellIconFiles.cpp
    mainwindow/MainShellIcons.cpp mainwindow/MainShellIcons.h
    mainwindow/MainShellServices.cpp mainwindow/MainShellServices.h
    mainwindow/SettingsFollowUp.cpp mainwindow/SettingsFollowUp.h
    mainwindow/TFrmMainShell.cpp mainwindow/TFrmMainShell.h
    mainwindow/TFrmMainShellFrame.cpp
    mainwindow/TFrmMainShellLayout.cpp
    mainwindow/TFrmMainShellOpenTool.cpp
    mainwindow/ToolFormRegistry.cpp mainwindow/ToolFormRegistry.h
    mainwindow/ToolStandInForm.cpp mainwindow/ToolStandInForm.h
    mainwindow/ToolTypeTable.cpp mainwindow/ToolTypeTable.h
)
