# The tool form, the type, condition and candidate pages, and their dialogs.
list(APPEND ACTUATOR_FORMS_SOURCES
)
