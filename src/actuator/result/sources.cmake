# Result of the actuator tool: cycle time with its chart data, and the load-rate table.
list(APPEND ACTUATOR_SOURCES
    result/ConditionSummary.cpp result/ConditionSummary.h
    result/CycleTime.cpp result/CycleTime.h
    result/LoadRateInputFromSearch.cpp result/LoadRateInputFromSearch.h
    result/LoadRateLayout.cpp result/LoadRateLayout.h
    result/LoadRateTable.cpp result/LoadRateTable.h
    result/MotionChart.cpp result/MotionChart.h
)
