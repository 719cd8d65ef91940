list(APPEND TST_ACTRESULT_SOURCES
    actuator/result/tst_ConditionSummary.cpp
    actuator/result/tst_CycleTime.cpp
    actuator/result/tst_LoadRateLayout.cpp
    actuator/result/tst_LoadRateTable.cpp
    actuator/result/tst_MotionChart.cpp
)
