# Only third-party headers are precompiled, so no change to our own code rebuilds them.
set(standard_headers
    <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory> <mutex>
    <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/container/flat_map.hpp> <boost/container/small_vector.hpp>)

function(vantorel_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

vantorel_precompiled_header(pch ${standard_headers})
vantorel_precompiled_header(pch_tests ${standard_headers} <filesystem> <gtest/gtest.h>)
target_link_libraries(pch_tests PRIVATE GTest::gtest)

# Collects every .cpp file in and below the given folders; an entry may also be a file pattern.
function(vantorel_sources out)
    set(patterns ${ARGN})
    list(TRANSFORM patterns APPEND "/*.cpp" REGEX "^[^*]+$")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vantorel_library(name FOLDERS ... [EXCEPT regex] [USES our libraries] [PRIVATE third-party libraries])
function(vantorel_library name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;USES;PRIVATE" ${ARGN})
    vantorel_sources(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/pch.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()
