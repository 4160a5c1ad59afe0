# What every layer may use, and its precompiled header: the standard library, JSON and formatting.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE nlohmann_json::nlohmann_json fmt::fmt)
target_precompile_headers(common INTERFACE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
