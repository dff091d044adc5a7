# Warnings as errors on our own code; third-party headers come in as system includes.
add_library(mazeling_warnings INTERFACE)
target_compile_options(mazeling_warnings INTERFACE -Wall -Wextra -Werror)

# Adds every source of a folder to a target, so a new file needs no edit here.
function(mazeling_sources target dir)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()
