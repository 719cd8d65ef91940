list(APPEND TST_ROTARY_SOURCES
    rotary/RotaryRows.cpp rotary/RotaryRows.h
    rotary/tst_InertiaList.cpp
    rotary/tst_InertiaShapes.cpp
    rotary/tst_MotionProfile.cpp
    rotary/tst_RotaryCatalogue.cpp
    rotary/tst_RotaryChecks.cpp
    rotary/tst_RotarySearch.cpp
    rotary/tst_RotaryTexts.cpp
)
