# Records, or checks against the record, the bytes of every file of the program folder (the
# build folder without what the build system, CTest and the test programs keep there) and the
# names in the test programs' own folder, so that a test run can show it left the folder a
# user starts as it found it.
# cmake -DMODE=record|check -DPROGRAM_DIR=<build> -DRECORD=<file outside the program folder>
#       -P ProgramFolderCheck.cmake
cmake_minimum_required(VERSION 3.16)
set(build_system_folders CMakeFiles Testing src tests bench tools .qt .cmake)
set(build_system_files CMakeCache.txt build.ninja .ninja_deps .ninja_log cmake_install.cmake
    CTestTestfile.cmake DartConfiguration.tcl compile_commands.json)

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${PROGRAM_DIR}" "${PROGRAM_DIR}/*")
list(SORT entries)
set(lines "")
foreach(entry IN LISTS entries)
    set(path "${PROGRAM_DIR}/${entry}")
    if(IS_DIRECTORY "${path}")
        if(entry IN_LIST build_system_folders OR entry MATCHES "_autogen$")
            continue()
        endif()
        file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${PROGRAM_DIR}" "${path}/*")
        list(SORT files)
        string(APPEND lines "folder ${entry}\n")
    else()
        if(entry IN_LIST build_system_files)
            continue()
        endif()
        set(files "${entry}")
    endif()
    foreach(file IN LISTS files)
        if(IS_DIRECTORY "${PROGRAM_DIR}/${file}")
            string(APPEND lines "folder ${file}\n")
        else()
            file(SHA256 "${PROGRAM_DIR}/${file}" sha)
            string(APPEND lines "${sha} ${file}\n")
        endif()
    endforeach()
endforeach()

# The folder the test programs run in: nothing may appear there either (a test that wrote
# System.ini beside itself had no program folder of its own). Names only: it holds the test
# programs themselves.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${PROGRAM_DIR}" "${PROGRAM_DIR}/tests/*")
list(SORT entries)
foreach(entry IN LISTS entries)
    string(APPEND lines "entry ${entry}\n")
endforeach()

if(MODE STREQUAL "record")
    file(WRITE "${RECORD}" "${lines}")
    return()
endif()
file(READ "${RECORD}" recorded)
if(NOT recorded STREQUAL lines)
    string(REPLACE "\n" ";" before "${recorded}")
    string(REPLACE "\n" ";" after "${lines}")
    set(gone ${before})
    list(REMOVE_ITEM gone ${after})
    set(new ${after})
    list(REMOVE_ITEM new ${before})
    list(JOIN gone "\n  " gone)
    list(JOIN new "\n  " new)
    message(FATAL_ERROR "The tests changed the program folder ${PROGRAM_DIR}.\n"
                        "As it was:\n  ${gone}\nAs it is now:\n  ${new}")
endif()
message(STATUS "The program folder is as it was before the tests.")
