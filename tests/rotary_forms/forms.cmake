list(APPEND TST_ROTARY_FORMS_SOURCES
    rotary_forms/RotaryFormFixture.cpp rotary_forms/RotaryFormFixture.h
    rotary_forms/tst_RotaryReport.cpp
    rotary_forms/tst_TFrmRotary.cpp
)
