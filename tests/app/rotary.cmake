# The rotary table tool end to end from the main window, through the real start-up.
list(APPEND TST_APP_SOURCES
    app/tst_RotaryEndToEnd.cpp
)
