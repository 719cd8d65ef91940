list(APPEND CORE_SOURCES
    language/LanguageFileWriter.cpp language/LanguageFileWriter.h
    language/TXMLLan.cpp language/TXMLLan.h
)
