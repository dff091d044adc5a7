# Warnings on our own code; third-party headers come in as system includes. Our own builds (the
# test script, CI) turn them into errors; a user's or a distribution's compiler may warn where ours
# does not, and that must not stop their build.
option(MAZELING_WERROR "Treat compiler warnings in our own code as errors" OFF)
add_library(mazeling_warnings INTERFACE)
target_compile_options(mazeling_warnings INTERFACE -Wall -Wextra $<$<BOOL:${MAZELING_WERROR}>:-Werror>)

# Adds every source of a folder to a target, so a new file needs no edit here.
function(mazeling_sources target dir)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()
