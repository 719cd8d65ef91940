list(APPEND CORE_SOURCES
    history/HistoryFiles.cpp history/HistoryFiles.h
    history/HistoryLayout.cpp history/HistoryLayout.h
    history/HistoryReader.cpp history/HistoryReader.h
    history/HistoryScrambler.cpp history/HistoryScrambler.h
    history/HistoryWriter.cpp history/HistoryWriter.h
)
