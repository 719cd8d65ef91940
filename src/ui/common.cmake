list(APPEND UI_SOURCES
    CommonGui.cpp CommonGui.h
    NumKeyFilter.cpp NumKeyFilter.h
)
