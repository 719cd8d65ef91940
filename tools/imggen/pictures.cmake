list(APPEND IMGGEN_SOURCES
    ActuatorSketch.cpp ActuatorSketch.h
    ActuatorTypePictures.cpp
    MountingPictures.cpp
)
