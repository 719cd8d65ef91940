list(APPEND UI_SOURCES
    skin/SkinArt.cpp skin/SkinArt.h
    skin/SkinBitmap.cpp
    skin/SkinButtonLayout.cpp skin/SkinButtonLayout.h
    skin/SkinImage.cpp skin/SkinImage.h
    skin/SkinPalette.h
    skin/SkinStyle.cpp skin/SkinStyle.h
    skin/TFrmShell.cpp skin/TFrmShell.h
    skin/TSkinButton.cpp skin/TSkinButton.h
    skin/TrichEditNew.h
)
