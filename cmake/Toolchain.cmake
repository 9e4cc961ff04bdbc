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

# stelvarion_target(<target> <Qt module>): our warnings, the include root, and a precompiled header for that module
# (Gui or Widgets).
function(stelvarion_target target module)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::${module})
    # Table rows leave out the fields that keep their defaults.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <functional> <memory> <optional> <ranges> <span> <variant> <vector>
        <QHash> <QImage> <QPainter> <QPainterPath> <QString>)
    if(module STREQUAL "Widgets")
        target_precompile_headers(${target} PRIVATE
            <QAction> <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QMainWindow> <QMouseEvent> <QToolButton>)
    endif()
endfunction()
