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
    SkinPictures.cpp
    ${CMAKE_SOURCE_DIR}/src/ui/skin/SkinArt.cpp
    ${CMAKE_SOURCE_DIR}/src/ui/mainwindow/MainShellIcons.cpp
)
# The drawings share the program's colours with the skinned controls.
include_directories(${CMAKE_SOURCE_DIR}/src/ui/skin ${CMAKE_SOURCE_DIR}/src/ui
    ${CMAKE_SOURCE_DIR}/src/ui/mainwindow)
# The program's own skin code draws the lettered skin bitmaps; its helpers sit in an anonymous
# namespace, so it is compiled on its own.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/ui/skin/SkinArt.cpp
    ${CMAKE_SOURCE_DIR}/src/ui/mainwindow/MainShellIcons.cpp
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
