list(APPEND TST_UI_SOURCES
    ui/ScreenGrab.cpp ui/ScreenGrab.h
)
