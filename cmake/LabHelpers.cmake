# Collects every .cpp/.h below the given folders (new files are picked up on the next build).
function(lab_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS
           ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
      list(APPEND files ${found})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
