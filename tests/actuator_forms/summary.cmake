# The result page as a whole: condition summary, illustration and the model check.
list(APPEND TST_ACTUATOR_FORMS_SOURCES
    actuator_forms/tst_ResultPage.cpp
)
