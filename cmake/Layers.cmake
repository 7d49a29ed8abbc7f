# The sources under the given folders, found again whenever the build runs.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> FOLDERS <folder>... [EXCLUDE <regex>])
#
# A library made of the given folders. Its include path holds links to those folders and to nothing else, so a file
# can include a header only from its own layer or from one that its layer links: dependencies run one way.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "FOLDERS" ${ARGN})
    find_sources(sources ${LAYER_FOLDERS})
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})

    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS LAYER_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        string(REGEX REPLACE "/$" "" folder ${folder})
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK ${folder} ${root}/${link} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${root})
endfunction()

# add_sublayer(<name> MODULES <path without extension>...)
#
# A library made of a few header and source pairs of a layer, for those who may see no more of it than that.
function(add_sublayer name)
    cmake_parse_arguments(LAYER "" "" "MODULES" ${ARGN})
    list(TRANSFORM LAYER_MODULES APPEND ".cpp" OUTPUT_VARIABLE sources)
    add_library(${name} STATIC ${sources})

    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    foreach(module IN LISTS LAYER_MODULES)
        cmake_path(GET module PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${module}.h ${root}/${module}.h SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${root})
endfunction()
