# Generates the program folder beside the executable from the text sources in data/.

# Product database: schema first, then the sample catalogue, in file-name order.
file(GLOB KOVA_CATALOGUE_SQL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/catalogue/*.sql)
list(SORT KOVA_CATALOGUE_SQL)
set(KOVA_DATABASE ${KOVA_PROGRAM_DIR}/data/VLKData.db)
add_custom_command(
    OUTPUT ${KOVA_DATABASE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOVA_PROGRAM_DIR}/data
    COMMAND kova_dbgen ${KOVA_DATABASE} ${KOVA_CATALOGUE_SQL}
    DEPENDS kova_dbgen ${KOVA_CATALOGUE_SQL}
    COMMENT "Generating the product database data/VLKData.db"
    VERBATIM)

# Language files: one per language, merged from per-form, message and group fragments.
# Every folder of data/language is a language.
file(GLOB KOVA_LANGUAGE_DIRS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/data/language
     CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/language/*)
set(KOVA_LANGUAGES)
foreach(lang IN LISTS KOVA_LANGUAGE_DIRS)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/language/${lang})
        list(APPEND KOVA_LANGUAGES ${lang})
    endif()
endforeach()
set(KOVA_LANGUAGE_FILES)
foreach(lang IN LISTS KOVA_LANGUAGES)
    file(GLOB_RECURSE frags CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/language/${lang}/*.xml)
    set(out ${KOVA_PROGRAM_DIR}/Language/${lang}.xml)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/data/language/${lang}
                -DOUTPUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/MergeLanguage.cmake
        DEPENDS ${frags} ${CMAKE_SOURCE_DIR}/cmake/MergeLanguage.cmake
        COMMENT "Generating Language/${lang}.xml"
        VERBATIM)
    list(APPEND KOVA_LANGUAGE_FILES ${out})
endforeach()

# System.ini is written only when missing or when its template changes, so a developer's
# settings survive ordinary rebuilds.
set(KOVA_SYSTEM_INI ${KOVA_PROGRAM_DIR}/System.ini)
add_custom_command(
    OUTPUT ${KOVA_SYSTEM_INI}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/System.ini ${KOVA_SYSTEM_INI}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/System.ini
    VERBATIM)

# Help pages are plain HTML, copied per language.
file(GLOB_RECURSE KOVA_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*)
set(KOVA_HELP_STAMP ${CMAKE_BINARY_DIR}/help.stamp)
add_custom_command(
    OUTPUT ${KOVA_HELP_STAMP}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/help ${KOVA_PROGRAM_DIR}/HELP
    COMMAND ${CMAKE_COMMAND} -E touch ${KOVA_HELP_STAMP}
    DEPENDS ${KOVA_HELP_FILES}
    VERBATIM)

# The report fonts: the reports name these faces and the program registers them from fonts/ at
# start, so a report looks the same whatever fonts the machine has. They come from Debian
# packages (tools/install-deps), copied with their licences.
set(KOVA_FONT_SOURCES)
foreach(font IN ITEMS
        "fonts-liberation2|truetype/liberation2/LiberationSans-Regular.ttf"
        "fonts-liberation2|truetype/liberation2/LiberationSans-Bold.ttf"
        "fonts-liberation2|truetype/liberation2/LiberationSans-Italic.ttf"
        "fonts-liberation2|truetype/liberation2/LiberationSans-BoldItalic.ttf"
        "fonts-ipafont-gothic|opentype/ipafont-gothic/ipag.ttf")
    string(REPLACE "|" ";" parts "${font}")
    list(GET parts 0 package)
    list(GET parts 1 file)
    set(path /usr/share/fonts/${file})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "Report font ${path} is missing: run tools/install-deps (package ${package})")
    endif()
    list(APPEND KOVA_FONT_SOURCES ${path})
endforeach()
set(KOVA_FONT_LICENCES)
foreach(package IN ITEMS fonts-liberation2 fonts-ipafont-gothic)
    if(EXISTS /usr/share/doc/${package}/copyright)
        list(APPEND KOVA_FONT_LICENCES /usr/share/doc/${package}/copyright)
    endif()
endforeach()
set(KOVA_FONT_STAMP ${CMAKE_BINARY_DIR}/fonts.stamp)
set(KOVA_FONT_LICENCE_COMMANDS)
foreach(licence IN LISTS KOVA_FONT_LICENCES)
    get_filename_component(package_dir ${licence} DIRECTORY)
    get_filename_component(package ${package_dir} NAME)
    list(APPEND KOVA_FONT_LICENCE_COMMANDS
         COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${KOVA_PROGRAM_DIR}/fonts/${package}.copyright)
endforeach()
add_custom_command(
    OUTPUT ${KOVA_FONT_STAMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOVA_PROGRAM_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${KOVA_FONT_SOURCES} ${KOVA_PROGRAM_DIR}/fonts
    ${KOVA_FONT_LICENCE_COMMANDS}
    COMMAND ${CMAKE_COMMAND} -E touch ${KOVA_FONT_STAMP}
    DEPENDS ${KOVA_FONT_SOURCES} ${KOVA_FONT_LICENCES}
    COMMENT "Copying the report fonts into fonts/"
    VERBATIM)

# Pictures are drawn by kova_imggen; the stamp is refreshed whenever the generator changes.
set(KOVA_IMG_STAMP ${CMAKE_BINARY_DIR}/img.stamp)
add_custom_command(
    OUTPUT ${KOVA_IMG_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:kova_imggen> ${KOVA_PROGRAM_DIR}/img
    COMMAND ${CMAKE_COMMAND} -E touch ${KOVA_IMG_STAMP}
    DEPENDS kova_imggen
    COMMENT "Drawing the pictures of img/"
    VERBATIM)

add_custom_target(program_folder ALL
    DEPENDS ${KOVA_DATABASE} ${KOVA_LANGUAGE_FILES} ${KOVA_SYSTEM_INI} ${KOVA_HELP_STAMP}
            ${KOVA_IMG_STAMP} ${KOVA_FONT_STAMP})
add_dependencies(kova program_folder)
