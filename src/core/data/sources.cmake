list(APPEND CORE_SOURCES
    data/CurveTypes.h
    data/ExpCurve.cpp data/ExpCurve.h
    data/ExpCurveReader.cpp data/ExpCurveReader.h
    data/ResultSet.cpp data/ResultSet.h
    data/SqliteStatements.cpp data/SqliteStatements.h
    data/TDM.cpp data/TDM.h
)
