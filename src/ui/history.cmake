list(APPEND UI_SOURCES
    history/FileDialogService.cpp history/FileDialogService.h
    history/FormHistoryReader.cpp history/FormHistoryReader.h
    history/FormHistoryWriter.cpp history/FormHistoryWriter.h
    history/QtFileDialogService.cpp history/QtFileDialogService.h
    history/ScriptedFileDialogs.cpp history/ScriptedFileDialogs.h
    history/TSaveHistoryDlg.cpp history/TSaveHistoryDlg.h
)
