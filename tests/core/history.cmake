list(APPEND TST_CORE_SOURCES
    core/tst_HistoryReader.cpp
    core/tst_HistoryScramble.cpp
)
