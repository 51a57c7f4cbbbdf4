# zorvik-pack takes only the engine files that it needs, so that work on the rest of the engine does not pack again.
zorvik_sources(pack_sources ${PROJECT_SOURCE_DIR}/tools/pack)
set(pack_engine_sources assets/AssetSource assets/Bitmap assets/Manifest assets/Zip
                        base/Crypto base/Enum base/Parse base/Strings base/Xml)
list(TRANSFORM pack_engine_sources REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/engine/\\0.cpp")
add_executable(zorvik-pack ${pack_sources} ${pack_engine_sources})
target_include_directories(zorvik-pack PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(zorvik-pack PRIVATE common engine_libraries)
target_compile_options(zorvik-pack PRIVATE $<$<CONFIG:Debug>:-O1>)
set_source_files_properties(${PROJECT_SOURCE_DIR}/tools/pack/main.cpp PROPERTIES COMPILE_OPTIONS -O0)

set(fonts quicksand/Quicksand-Bold.ttf lato/Lato-Regular.ttf lato/Lato-Bold.ttf vollkorn/Vollkorn-Bold.ttf
          wqy/wqy-microhei.ttc)
list(TRANSFORM fonts PREPEND /usr/share/fonts/truetype/)

# It runs at every build and finds out by itself what has changed.
add_custom_target(content ALL
  COMMAND zorvik-pack content ${CMAKE_BINARY_DIR}/share/zorvik --font ${fonts}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Packing content"
  VERBATIM)

zorvik_sources(check_sources ${PROJECT_SOURCE_DIR}/tools/check)
add_executable(zorvik-check ${check_sources})
target_include_directories(zorvik-check PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(zorvik-check PRIVATE engine game)

add_custom_target(check ALL COMMAND zorvik-check COMMENT "Checking content" VERBATIM)
add_dependencies(check content)

install(DIRECTORY ${CMAKE_BINARY_DIR}/share/zorvik DESTINATION share PATTERN .stamp EXCLUDE)
