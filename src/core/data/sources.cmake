list(APPEND CORE_SOURCES
    data/CurveTypes.h
    data/ResultSet.cpp data/ResultSet.h
    data/TDM.cpp data/TDM.h
)
