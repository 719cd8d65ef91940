list(APPEND IMGGEN_SOURCES
    SketchKit.cpp SketchKit.h
    ActuatorSketch.cpp ActuatorSketch.h
    ActuatorTypePictures.cpp
    MountingPictures.cpp
)
