# The result page and its dialogs.
list(APPEND ACTUATOR_FORMS_SOURCES
    InputRangeCheck.cpp InputRangeCheck.h
    LoadRateTableWidget.cpp LoadRateTableWidget.h
    ResultWidgetKit.cpp ResultWidgetKit.h
    ResultInputsPanel.cpp ResultInputsPanel.h
    ResultPartsPanel.cpp ResultPartsPanel.h
    TFrmGurippaChange.cpp TFrmGurippaChange.h
)
