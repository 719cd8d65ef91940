list(APPEND UI_SOURCES
    units/TSpeedButtonEx.cpp units/TSpeedButtonEx.h
    units/InputRangeCheck.cpp units/InputRangeCheck.h
    units/LeavingButton.cpp units/LeavingButton.h
    units/UnitBinding.cpp units/UnitBinding.h
    units/UnitBindingInput.cpp
    units/UnitBindingWatch.cpp
    units/UnitFieldText.h
)
