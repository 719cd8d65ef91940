# Precompiled headers for the test programs under clang: QtTest's header, which every test file
# includes and which with its Gui, Widgets and Network parts is the largest part of a test
# file's parse, is compiled once per kind of test program instead of once per file. Test
# programs that link the same Qt modules and have the same compile options share one
# precompiled header, built by a small target of its own (kova_pch_<n>) and reused by the others.
#
# On by default with clang only (the sanitizer build): clang reads a precompiled header lazily,
# and a test file compiled about 40 % faster with one. GCC 12 loads the whole file (100 to
# 200 MB with Qt 6 and the C++20 library) at 1.5 to 3.5 s of CPU per compiled file, mostly
# system time, whatever the file uses: measured on three test programs the GCC build took more
# CPU with precompiled headers than without, for the libraries as for the tests. One header per
# program instead of one shared would not help: the size is QtCore's, QtTest's and the C++20
# library's (160 MB for the QtCore kind without -g, 190 MB with), not the other programs'.
#
# kova_precompile_tests() runs once at the end of tests/CMakeLists.txt, after every test
# program is defined, so that test programs added later take part without a line of their own
# (and see the same QT_TESTCASE_BUILDDIR as their precompiled header). A target that must do
# without sets the property KOVA_NO_PCH. -DKOVA_PCH=ON|OFF overrides the default.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(kova_pch_default ON)
else()
    set(kova_pch_default OFF)
endif()
option(KOVA_PCH "Precompile QtTest's header for the test programs" ${kova_pch_default})

set(KOVA_PCH_HEADER ${CMAKE_CURRENT_LIST_DIR}/KovaPch.h)
# The Qt modules that change what the header includes (QtTest's header looks at Gui, Widgets
# and Network).
set(KOVA_PCH_MODULES Core Gui Widgets Network Test)

# The Qt modules that target links, directly or through other targets.
function(kova_linked_qt_modules target out)
    set(seen)
    set(modules)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue item)
        if(item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(item MATCHES "^Qt6?::([A-Za-z]+)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
        if(NOT TARGET ${item})
            continue()
        endif()
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            list(APPEND queue ${aliased})
            continue()
        endif()
        get_target_property(type ${item} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${item} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(iface ${item} INTERFACE_LINK_LIBRARIES)
        if(iface)
            list(APPEND links ${iface})
        endif()
        foreach(link IN LISTS links)
            if(link MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
                list(APPEND queue ${CMAKE_MATCH_1})
            elseif(NOT link MATCHES "[$<>]")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES modules)
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

function(kova_precompile_tests)
    if(NOT KOVA_PCH)
        return()
    endif()
    get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
    set(kinds)
    set(pch_empty ${CMAKE_BINARY_DIR}/kova_pch.cpp)
    file(CONFIGURE OUTPUT ${pch_empty} CONTENT "// Owner of a shared precompiled header.\n")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(skip ${target} KOVA_NO_PCH)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(skip OR own OR reuse)
            continue()
        endif()
        kova_linked_qt_modules(${target} modules)
        if(NOT "Test" IN_LIST modules)
            continue()
        endif()
        # Same modules and same options: one precompiled header serves them all.
        set(kind_modules)
        foreach(module IN LISTS KOVA_PCH_MODULES)
            if(module IN_LIST modules)
                list(APPEND kind_modules Qt6::${module})
            endif()
        endforeach()
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(NOT options)
            set(options)
        endif()
        string(REPLACE ";" "," kind "${kind_modules}|${options}")
        list(FIND kinds "${kind}" index)
        if(index EQUAL -1)
            list(LENGTH kinds index)
            list(APPEND kinds "${kind}")
            set(owner kova_pch_${index})
            add_library(${owner} OBJECT ${pch_empty})
            target_link_libraries(${owner} PRIVATE ${kind_modules})
            set_target_properties(${owner} PROPERTIES
                COMPILE_OPTIONS "${options}" AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            target_precompile_headers(${owner} PRIVATE ${KOVA_PCH_HEADER})
        endif()
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM kova_pch_${index})
    endforeach()
endfunction()
