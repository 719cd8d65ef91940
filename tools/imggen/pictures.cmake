list(APPEND IMGGEN_SOURCES
    ControllerPhotos.cpp
    Devices.cpp
    DrawKit.cpp DrawKit.h
    MainPicture.cpp
    ProductArt.cpp
    AboutPicture.cpp
    SplashPicture.cpp
    TermsPictures.cpp
    StylePictures.cpp
    SystemPictureKit.cpp SystemPictureKit.h
    ActuatorStylePictures.cpp
    SketchKit.cpp SketchKit.h
    ActuatorSketch.cpp ActuatorSketch.h
    ActuatorTypePictures.cpp
    MountingPictures.cpp
    ExplanationPictures.cpp
    RotaryPictures.cpp
    GripperPictures.cpp
)
# The drawings share the program's colours with the skinned controls.
include_directories(${CMAKE_SOURCE_DIR}/src/ui/skin)
