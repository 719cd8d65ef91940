# The actuator tool end to end from the main window, through the real start-up, on an offscreen
# screen as large as a desk's so the main window gets its design size.
kova_add_test(tst_app_actuator GUI
    SOURCES
        ui/ScreenGrab.cpp ui/ScreenGrab.h
        ui/RunningProgram.cpp ui/RunningProgram.h
        ui/UserInput.cpp ui/UserInput.h
        app/tst_ActuatorEndToEnd.cpp
        app/tst_ActuatorHistoryEndToEnd.cpp
        app/tst_SettingsEndToEnd.cpp
        app/tst_ActuatorReportEndToEnd.cpp
        app/tst_ReportsEndToEnd.cpp
    LIBS app_startup)
target_include_directories(tst_app_actuator PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
