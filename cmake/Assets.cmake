# The app's own files, in assets/ beside bin/: the templates, packed here, and everything that the baker makes.
set(assets "${CMAKE_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${assets}/app")

file(GLOB kit CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/ui/*.qml")
file(GLOB_RECURSE templates CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/src/game/*.qml" "${PROJECT_SOURCE_DIR}/src/services/*.qml")

# Every template lands in one folder under its own name, so that any of them can use another as a type.
set(entries "<file alias='qml/Kit/qmldir'>${CMAKE_BINARY_DIR}/qmldir</file>\n")
set(qmldir "module Kit\n")
foreach(file IN LISTS kit)
    cmake_path(GET file STEM name)
    file(STRINGS "${file}" singleton LIMIT_COUNT 1 REGEX "^pragma Singleton")
    if(singleton)
        string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${name} 1.0 ${name}.qml\n")
    string(APPEND entries "<file alias='qml/Kit/${name}.qml'>${file}</file>\n")
endforeach()
foreach(file IN LISTS templates)
    cmake_path(GET file STEM name)
    if(name IN_LIST template_names)
        message(FATAL_ERROR "Two templates are called ${name}")
    endif()
    list(APPEND template_names "${name}")
    string(APPEND entries "<file alias='Templates/Canvas/${name}.qml'>${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/qmldir" CONTENT "${qmldir}")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/templates.qrc" CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

add_custom_command(
    OUTPUT "${assets}/app/templates.rcc"
    COMMAND Qt6::rcc --binary --no-compress -o "${assets}/app/templates.rcc" "${CMAKE_BINARY_DIR}/templates.qrc"
    DEPENDS ${kit} ${templates} "${CMAKE_BINARY_DIR}/templates.qrc" "${CMAKE_BINARY_DIR}/qmldir"
    COMMENT "Packing the templates")

# Each template is also compiled here, into the program, so that a start does not parse and compile it on the main
# thread. The engine finds a compiled template by its address in the packed folder.
set(compiled "${CMAKE_BINARY_DIR}/compiled-templates")
set(compiled_sources "${compiled}/compiled_templates_qmlcache_loader.cpp")
set(resource_paths "")
foreach(file IN LISTS kit templates)
    cmake_path(GET file STEM name)
    if(file IN_LIST kit)
        set(resource_path "/qml/Kit/${name}.qml")
    else()
        set(resource_path "/Templates/Canvas/${name}.qml")
    endif()
    string(APPEND resource_paths "${resource_path}\n")
    string(REPLACE "/" "_" output "${resource_path}")
    add_custom_command(
        OUTPUT "${compiled}/${output}.cpp"
        COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path "${resource_path}" -o "${compiled}/${output}.cpp"
                "${file}"
        DEPENDS "${file}" Qt6::qmlcachegen
        VERBATIM)
    list(APPEND compiled_sources "${compiled}/${output}.cpp")
endforeach()
file(CONFIGURE OUTPUT "${compiled}/templates.rsp" CONTENT "${resource_paths}")
add_custom_command(
    OUTPUT "${compiled}/compiled_templates_qmlcache_loader.cpp"
    COMMAND Qt6::qmlcachegen --resource-name compiled_templates -o "${compiled}/compiled_templates_qmlcache_loader.cpp"
            "@${compiled}/templates.rsp"
    DEPENDS "${compiled}/templates.rsp" Qt6::qmlcachegen
    VERBATIM)
add_library(compiled_templates STATIC ${compiled_sources})
# The generated code is Qt's, not ours.
target_compile_options(compiled_templates PRIVATE -w)
set_target_properties(compiled_templates PROPERTIES SKIP_PRECOMPILE_HEADERS ON DISABLE_PRECOMPILE_HEADERS ON)
target_link_libraries(compiled_templates PRIVATE Qt6::Qml)
target_link_libraries(engine PRIVATE compiled_templates)

file(GLOB_RECURSE content CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/baked.stamp"
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:stellon-bake>
            "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/baked" "${assets}" $<TARGET_FILE:Qt6::rcc>
    COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/baked.stamp"
    DEPENDS stellon-bake ${content}
    COMMENT "Baking art, sound and bundles")

add_custom_target(assets ALL DEPENDS "${assets}/app/templates.rcc" "${CMAKE_BINARY_DIR}/baked.stamp")
