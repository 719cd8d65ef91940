# The result page and its dialogs.
list(APPEND ACTUATOR_FORMS_SOURCES
    TFrmGurippaChange.cpp TFrmGurippaChange.h
)
