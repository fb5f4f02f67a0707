# Helpers shared by every folder: warnings, placing a program in the textbook
# folder, and adding a headless Qt test.

# The textbook folder in the build tree: Book, Test.exe and content/ with the
# example programs, as a student gets it after installation.
set(ONDASKOR_TEXTBOOK_DIR "${CMAKE_BINARY_DIR}/textbook")
# Where that folder goes under the install prefix.
set(ONDASKOR_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/ondaskor")

add_library(ondaskor_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Clang (the fuzzing build) knows no -Wshadow=local.
    target_compile_options(ondaskor_warnings INTERFACE -Wall -Wextra -Wpedantic
                           $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
                           $<$<BOOL:${ONDASKOR_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(ondaskor_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${ONDASKOR_WERROR}>:/WX>)
endif()
target_compile_definitions(ondaskor_warnings INTERFACE QT_NO_CAST_TO_ASCII QT_NO_CONTEXTLESS_CONNECT)

# Checked builds: every target of the project is instrumented alike, so that
# the static libraries, moc's files and the executables agree. Qt itself is
# not instrumented; ASan and UBSan only see our code and what it hands Qt.
option(ONDASKOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ONDASKOR_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(ONDASKOR_SANITIZE OR ONDASKOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "ONDASKOR_SANITIZE and ONDASKOR_FUZZ need gcc or clang")
    endif()
    set(ondaskor_sanitizers -fsanitize=address,undefined)
    if(ONDASKOR_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            message(FATAL_ERROR "ONDASKOR_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
        endif()
        # Coverage for the fuzzer in every library; only the fuzz targets
        # link libFuzzer's main().
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
    add_compile_options(${ondaskor_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(${ondaskor_sanitizers})
endif()

# ondaskor_place(<target> <path in the textbook folder>)
# Gives the program the file name the shell starts it by ("content/3/curves.exe",
# "Test.exe"), in the build tree and on installation.
function(ondaskor_place target path)
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(name "${path}" NAME)
    string(REGEX REPLACE "\\.exe$" "" stem "${name}")
    set(suffix "")
    if(name MATCHES "\\.exe$")
        set(suffix ".exe")
    endif()
    # $<0:> keeps multi-config generators from adding a per-config subfolder.
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${stem}"
        SUFFIX "${suffix}"
        RUNTIME_OUTPUT_DIRECTORY "${ONDASKOR_TEXTBOOK_DIR}/${dir}$<0:>")
    install(TARGETS ${target} RUNTIME DESTINATION "${ONDASKOR_INSTALL_DIR}/${dir}")
    set_property(GLOBAL APPEND PROPERTY ONDASKOR_PROGRAMS "${target}")
endfunction()

# ondaskor_place_library(<target> <name>)
# Puts a library a program loads at run time (libname.so, name.dll) beside the
# programs at the top of the textbook folder, in the build tree and on
# installation; the program finds it by its own folder, so neither needs a
# library search path.
function(ondaskor_place_library target name)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${name}"
        LIBRARY_OUTPUT_DIRECTORY "${ONDASKOR_TEXTBOOK_DIR}$<0:>"
        RUNTIME_OUTPUT_DIRECTORY "${ONDASKOR_TEXTBOOK_DIR}$<0:>")
    install(TARGETS ${target} LIBRARY DESTINATION "${ONDASKOR_INSTALL_DIR}" RUNTIME DESTINATION "${ONDASKOR_INSTALL_DIR}")
endfunction()

# ondaskor_add_test(<name> SOURCES <files...> [LIBRARIES <libs...>] [ENVIRONMENT <VAR=value...>])
# One Qt Test executable run headless by CTest.
function(ondaskor_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test ondaskor_warnings ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ONDASKOR_TEXTBOOK_DIR=${ONDASKOR_TEXTBOOK_DIR};${ARG_ENVIRONMENT}"
        TIMEOUT 300)
endfunction()

# ondaskor_read_example_programs(<table>)
# Reads the table of example programs (examples/programs.tsv): its program
# names into the global property ONDASKOR_EXAMPLES, each row's place as
# ONDASKOR_EXAMPLE_PLACE_<program> in the caller's scope (its folders inherit
# it), and the rows as C++ initialisers for examples/Programs.h, which the
# interface library example_programs puts on the include path.
function(ondaskor_read_example_programs table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" lines ENCODING UTF-8)
    set(names "")
    set(initialisers "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
            continue()
        endif()
        string(REPLACE "\t" ";" fields "${line}")
        list(LENGTH fields count)
        # The fields become C++ string literals, so no quote or backslash; a
        # semicolon would have split the line as a CMake list already.
        if(NOT count EQUAL 4 OR line MATCHES "[\\\"]")
            message(FATAL_ERROR "${table}: \"${line}\" is not four tab-separated fields without ; \\ or \"")
        endif()
        list(GET fields 0 name)
        list(GET fields 1 place)
        list(GET fields 2 title)
        list(GET fields 3 page)
        list(APPEND names "${name}")
        set(ONDASKOR_EXAMPLE_PLACE_${name} "${place}" PARENT_SCOPE)
        string(APPEND initialisers "    {\"${name}\", \"${place}\", \"${title}\", \"${page}\"},\n")
    endforeach()
    set_property(GLOBAL PROPERTY ONDASKOR_EXAMPLES "${names}")
    set(generated "${CMAKE_BINARY_DIR}/generated")
    # Written only when the rows change, so that an unchanged table rebuilds nothing.
    file(CONFIGURE OUTPUT "${generated}/examples/ProgramRows.inc" CONTENT "${initialisers}" @ONLY)
    add_library(example_programs INTERFACE)
    target_include_directories(example_programs INTERFACE "${CMAKE_SOURCE_DIR}" "${generated}")
endfunction()

# ondaskor_add_example(<program> SOURCES <windows and logic...> [MAIN <main.cpp>] [LIBRARIES <libs...>])
# An example program: its windows and logic as the static library <program>_lib
# (the tests drive the very windows the program shows), the executable from
# MAIN (default main.cpp), placed where its row of examples/programs.tsv says.
function(ondaskor_add_example program)
    cmake_parse_arguments(ARG "" "MAIN" "SOURCES;LIBRARIES" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "ondaskor_add_example(${program}): unknown arguments ${ARG_UNPARSED_ARGUMENTS} "
                            "(the place is the program's row in examples/programs.tsv)")
    endif()
    if(NOT DEFINED ONDASKOR_EXAMPLE_PLACE_${program})
        message(FATAL_ERROR "ondaskor_add_example(${program}): examples/programs.tsv has no row for it")
    endif()
    if(NOT ARG_MAIN)
        set(ARG_MAIN main.cpp)
    endif()
    qt_add_library(${program}_lib STATIC ${ARG_SOURCES})
    set_target_properties(${program}_lib PROPERTIES AUTOMOC ON)
    target_link_libraries(${program}_lib PUBLIC common ${ARG_LIBRARIES} PRIVATE ondaskor_warnings)
    qt_add_executable(${program} WIN32 ${ARG_MAIN})
    target_link_libraries(${program} PRIVATE ${program}_lib ondaskor_warnings)
    ondaskor_place(${program} "${ONDASKOR_EXAMPLE_PLACE_${program}}")
endfunction()

# ondaskor_add_subdirectories()
# Adds every folder below the current one that has a CMakeLists.txt, in name
# order: a new example (or its tests) is picked up by adding its folder.
function(ondaskor_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
         CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
