# Fails when a source under DIRS includes a Qt header.
file(GLOB_RECURSE sources ${DIRS}/*.h ${DIRS}/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(includes)
        message(FATAL_ERROR "${source} includes a Qt header: ${includes}")
    endif()
endforeach()
