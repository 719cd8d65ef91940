# How the terms picture is cut into printed pages; the installer codes of the first start.
kova_add_test(tst_terms_pages CORE
    SOURCES terms/tst_TermsPages.cpp
    LIBS terms_pages)
