list(APPEND CORE_SOURCES
    data/ResultSet.cpp data/ResultSet.h
    data/TDM.cpp data/TDM.h
)
