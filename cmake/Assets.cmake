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

file(GLOB_RECURSE content CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/baked.stamp"
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:stellon-bake>
            "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/baked" "${assets}" $<TARGET_FILE:Qt6::rcc>
    COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/baked.stamp"
    DEPENDS stellon-bake ${content}
    COMMENT "Baking art, sound and bundles")

add_custom_target(assets ALL DEPENDS "${assets}/app/templates.rcc" "${CMAKE_BINARY_DIR}/baked.stamp")
