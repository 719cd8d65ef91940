list(APPEND TST_CORE_SOURCES
    core/tst_NumberFormat.cpp
)
