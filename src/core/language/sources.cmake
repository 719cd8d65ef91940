list(APPEND CORE_SOURCES
    language/TXMLLan.cpp language/TXMLLan.h
)
