# The result page and its dialogs.
list(APPEND ACTUATOR_FORMS_SOURCES
    LoadRateTableWidget.cpp LoadRateTableWidget.h
    ResultInputsPanel.cpp ResultInputsPanel.h
    ResultPartsPanel.cpp ResultPartsPanel.h
)
