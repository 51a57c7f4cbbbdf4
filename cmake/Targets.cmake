# Collects every source file under the given folders.
function(zorvik_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file needs, and any further ones given.
function(zorvik_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/common.hpp> <glm/geometric.hpp>
    <glm/trigonometric.hpp> ${ARGN})
endfunction()

# A shared library links what it uses itself; object libraries leave that to the programs.
function(zorvik_link_shared target)
  if(ZORVIK_SHARED)
    target_link_libraries(${target} PRIVATE ${ARGN})
  endif()
endfunction()
