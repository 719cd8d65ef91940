list(APPEND TST_ACTUATOR_FORMS_SOURCES
    actuator_forms/ResultTestEnvironment.h
    actuator_forms/tst_LoadRateTableWidget.cpp
    actuator_forms/tst_ResultInputsPanel.cpp
    actuator_forms/tst_ResultPartsPanel.cpp
    actuator_forms/tst_SpeedChartView.cpp
    actuator_forms/tst_TFrmGurippaChange.cpp
)
