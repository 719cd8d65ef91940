list(APPEND IMGGEN_SOURCES
    ControllerPhotos.cpp
    Devices.cpp
    DrawKit.cpp DrawKit.h
    MainPicture.cpp
    ProductArt.cpp
    SplashPicture.cpp
    StylePictures.cpp
)
# The drawings share the program's colours with the skinned controls.
include_directories(${CMAKE_SOURCE_DIR}/src/ui/skin)
