list(APPEND TST_ROTARY_FORMS_SOURCES
    rotary_forms/RotaryFormFixture.cpp rotary_forms/RotaryFormFixture.h
    rotary_forms/tst_RotaryReport.cpp
    rotary_forms/tst_TFrmRotary.cpp
    ui/ScreenGrab.cpp ui/ScreenGrab.h
    ui/ProgramFixture.cpp ui/ProgramFixture.h
    ui/UserInput.cpp ui/UserInput.h
)
