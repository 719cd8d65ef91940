# How the terms picture is cut into printed pages.
kova_add_test(tst_terms_pages CORE
    SOURCES terms/tst_TermsPages.cpp
    LIBS terms_pages)
