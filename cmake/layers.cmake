# Gives `target` the named folders of src/ to include from, and nothing else, so that an include that points the wrong
# way fails to build. Whoever links the target sees the folders too.
function(gonflo_expose target)
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# A set of compile flags with its precompiled header, shared by every target that passes it to gonflo_compile_as.
function(gonflo_flavour name flags)
    set(source ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name}_flavour OBJECT ${source})
    target_compile_options(${name}_flavour PRIVATE ${flags})
    target_include_directories(${name}_flavour PRIVATE ${PROJECT_BINARY_DIR}/include/engine)
    target_precompile_headers(${name}_flavour PRIVATE <algorithm> <array> <deque> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector> <engine/core/core.h> ${ARGN})
    set_property(TARGET ${name}_flavour PROPERTY GONFLO_FLAGS ${flags})
endfunction()

function(gonflo_compile_as target flavour)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${flavour}_flavour,GONFLO_FLAGS>)
    target_precompile_headers(${target} REUSE_FROM ${flavour}_flavour)
endfunction()

# One layer of the program: a library whose folders each list their own sources.
function(gonflo_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "FLAVOUR" "FOLDERS;USES")
    add_library(${target} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
    gonflo_expose(${target} ${LAYER_FOLDERS})
    gonflo_compile_as(${target} ${LAYER_FLAVOUR})
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
    foreach(folder IN LISTS LAYER_FOLDERS)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Links system libraries, by their pkg-config names, to the module that wraps them.
function(gonflo_wrap target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    endforeach()
endfunction()

gonflo_flavour(engine "${GONFLO_ENGINE_FLAGS}")
gonflo_flavour(game "${GONFLO_GAME_FLAGS}" <engine/core/json.h> <engine/core/scenes.h> <engine/render/render.h>
    <engine/tween/animator.h> <engine/tween/tweens.h> <engine/ui/ui.h>)
gonflo_flavour(test -O0 <gmock/gmock.h> <gtest/gtest.h>)
