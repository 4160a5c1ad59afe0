# stellon_layer(<target> <folder> [EXCLUDE <regex>])
#
# A static library of every source below <folder>. Its headers are included as "<folder's name>/...", through an
# include root that holds nothing else: code that does not link the layer cannot include it.
function(stellon_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "EXCLUDE" "")
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${path}/*.cpp")
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${layer_EXCLUDE}")
    endif()

    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${path}" "${root}/${folder}" SYMBOLIC)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
