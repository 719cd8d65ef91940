list(APPEND CORE_SOURCES
    language/FormItemLookup.cpp language/FormItemLookup.h
    language/LanguageFileWriter.cpp language/LanguageFileWriter.h
    language/TXMLLan.cpp language/TXMLLan.h
)
