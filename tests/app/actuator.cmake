# The actuator tool end to end from the main window, through the real start-up.
list(APPEND TST_APP_SOURCES
    app/tst_ActuatorEndToEnd.cpp
    app/tst_ActuatorHistoryEndToEnd.cpp
    app/tst_HistoryOpenExactly.cpp
    app/tst_HistoryFieldValues.cpp
    app/HistoryOpenSteps.cpp app/HistoryOpenSteps.h
    app/tst_SettingsEndToEnd.cpp
    app/tst_ActuatorReportEndToEnd.cpp
    app/tst_ReportsEndToEnd.cpp
)
