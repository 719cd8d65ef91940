# Result of the actuator tool: cycle time with its chart data, and the load-rate table.
list(APPEND ACTUATOR_SOURCES
    result/CycleTime.cpp result/CycleTime.h
    result/LoadRateLayout.cpp result/LoadRateLayout.h
    result/LoadRateTable.cpp result/LoadRateTable.h
    result/MotionChart.cpp result/MotionChart.h
)
