list(APPEND TST_ACTUATOR_FORMS_SOURCES
    actuator_forms/ResultTestEnvironment.h
    actuator_forms/tst_LoadRateTableWidget.cpp
    actuator_forms/tst_ResultInputsPanel.cpp
    actuator_forms/tst_ResultPartsPanel.cpp
    actuator_forms/tst_SpeedChartView.cpp
    actuator_forms/tst_TFrmGurippaChange.cpp
)
# The screenshot helper of the GUI tests and the forms' texts of the shared program fixture;
# the tool form's tests may list them already.
if(NOT "ui/ScreenGrab.cpp" IN_LIST TST_ACTUATOR_FORMS_SOURCES)
    list(APPEND TST_ACTUATOR_FORMS_SOURCES ui/ScreenGrab.cpp ui/ScreenGrab.h)
endif()
if(NOT "ui/ProgramFixture.cpp" IN_LIST TST_ACTUATOR_FORMS_SOURCES)
    list(APPEND TST_ACTUATOR_FORMS_SOURCES ui/ProgramFixture.cpp ui/ProgramFixture.h)
endif()
