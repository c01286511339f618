# Helpers shared by all folders.
set(QUINTARO_WARNINGS -Wall -Wextra)

# Adds the listed folders that exist, together with their test folders.
function(quintaro_add_folders)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
    if(NOT QUINTARO_FUZZ AND EXISTS ${CMAKE_SOURCE_DIR}/tests/${dir}/CMakeLists.txt)
      add_subdirectory(tests/${dir} ${CMAKE_BINARY_DIR}/tests/${dir})
    endif()
  endforeach()
endfunction()

# quintaro_library(<target> [DEPS libs...])
# Builds every .cpp of the calling folder (not its sub-folders) into a static library.
function(quintaro_library target)
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${QUINTARO_WARNINGS})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
endfunction()

# The build's own steps that run a Qt program (pictures, the empty database) run it
# offscreen with a runtime folder of the build's, so Qt has what it needs and says nothing.
set(QUINTARO_LAUFZEIT ${CMAKE_BINARY_DIR}/laufzeit)
file(MAKE_DIRECTORY ${QUINTARO_LAUFZEIT})
file(CHMOD ${QUINTARO_LAUFZEIT} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(QUINTARO_WERKZEUG ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${QUINTARO_LAUFZEIT} QT_QPA_PLATFORM=offscreen)

# quintaro_versioniert(<sources>...)
# The sources of the calling folder that show or store the program version get it as
# QUINTARO_VERSION (a string literal), so it is set in one place.
function(quintaro_versioniert)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_DEFINITIONS QUINTARO_VERSION="${PROJECT_VERSION}")
endfunction()

# quintaro_program(<binary> SOURCES main.cpp DEPS libs...)
function(quintaro_program target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_compile_options(${target} PRIVATE ${QUINTARO_WARNINGS})
  target_link_libraries(${target} PRIVATE ${A_DEPS})
endfunction()

# quintaro_test(<name> [TIMEOUT seconds] DEPS libs...)
# One test executable per folder: every .cpp of the calling tests folder plus the shared test main.
function(quintaro_test target)
  cmake_parse_arguments(A "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${srcs} ${CMAKE_SOURCE_DIR}/tests/testmain.cpp)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${QUINTARO_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    QUINTARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QUINTARO_BIN_DIR="${QUINTARO_BIN}")
  target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;LC_ALL=C.UTF-8"
               TIMEOUT ${A_TIMEOUT})
endfunction()
include(GoogleTest)
