list(APPEND TST_CORE_SOURCES
    core/tst_ResultSet.cpp
    core/tst_TDM.cpp
    core/tst_Catalogue.cpp
    core/tst_ExpCurve.cpp
)
