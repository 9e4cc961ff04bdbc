# Compiler settings, and the function that gives every target of the project the same ones.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings precompiled headers are cached too, and several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every file includes. Each precompiled header takes 120 to 160 MB, so they are precompiled
# once for each kind of target and shared, not once for each target.
set(STELVARION_GUI_HEADERS
    <algorithm> <array> <cmath> <functional> <memory> <optional> <ranges> <span> <variant> <vector>
    <QHash> <QImage> <QPainter> <QPainterPath> <QString>)
set(STELVARION_WIDGETS_HEADERS ${STELVARION_GUI_HEADERS}
    <QAction> <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QMainWindow> <QMouseEvent> <QToolButton>)

# stelvarion_target(<target> <Qt module>): our warnings, the include root, and for a library the precompiled header
# that the libraries of that module (Gui or Widgets) share. Programs are compiled as position-independent
# executables, which a header precompiled for the libraries does not fit: the test programs share one of their own,
# and the other programs have too few files to gain from one.
function(stelvarion_target target module)
    stelvarion_settings(${target} ${module})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        stelvarion_shared_header(${target} libraries_${module} ${module})
    endif()
endfunction()

# stelvarion_shared_header(<target> <name> <Qt module> [HEADERS <header>...] [LIBRARIES <library>...]): the target
# uses the precompiled header of that name, which holds the module's headers and the given ones, compiled with the
# definitions that the given libraries bring: those that the headers test must be the same for every target that
# shares it. The first target to ask for it decides whether it is made for libraries or for programs.
function(stelvarion_shared_header target name module)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "HEADERS;LIBRARIES")
    set(owner precompiled_${name})
    if(NOT TARGET ${owner})
        # A target needs a source file, and this one adds nothing to the header.
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
        add_library(${owner} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
        stelvarion_settings(${owner} ${module})
        target_link_libraries(${owner} PRIVATE ${arg_LIBRARIES})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
            target_compile_options(${owner} PRIVATE -fPIE)
        endif()
        string(TOUPPER ${module} upper)
        target_precompile_headers(${owner} PRIVATE ${STELVARION_${upper}_HEADERS} ${arg_HEADERS})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Our warnings and the include root.
function(stelvarion_settings target module)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::${module})
    # Table rows leave out the fields that keep their defaults.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
endfunction()
