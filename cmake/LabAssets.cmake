# Packs each folder assets/atlases/<name>/ of SVG regions into <build>/assets/<name>.png and its
# built-in description <build>/assets/embedded/<name>.xml (assets/<name>.xml stays free for an
# optional replacement description shipped beside the picture),
# and copies conf/, sounds/ and the loose pictures next to the executable (the "app:///" folder).
set(LAB_APP_DIR ${CMAKE_BINARY_DIR})
set(atlas_outputs)
file(GLOB atlas_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/atlases/*)
foreach(dir IN LISTS atlas_dirs)
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    set(png ${LAB_APP_DIR}/assets/${name}.png)
    set(xml ${LAB_APP_DIR}/assets/embedded/${name}.xml)
    add_custom_command(
      OUTPUT ${png} ${xml}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LAB_APP_DIR}/assets/embedded
      COMMAND env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:atlaspacker> ${dir} ${png} ${xml}
      DEPENDS atlaspacker ${svgs}
      COMMENT "Packing atlas ${name}"
      VERBATIM)
    list(APPEND atlas_outputs ${png} ${xml})
  endif()
endforeach()

set(copy_stamp ${CMAKE_BINARY_DIR}/assets-copied.stamp)
file(GLOB_RECURSE loose_files CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/conf/* ${CMAKE_SOURCE_DIR}/sounds/* ${CMAKE_SOURCE_DIR}/assets/pictures/*
     ${CMAKE_SOURCE_DIR}/assets/fonts/*)
add_custom_command(
  OUTPUT ${copy_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/conf ${LAB_APP_DIR}/conf
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/sounds ${LAB_APP_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/pictures ${LAB_APP_DIR}/assets/pictures
  COMMAND ${CMAKE_COMMAND} -E touch ${copy_stamp}
  DEPENDS ${loose_files}
  COMMENT "Copying configuration, sounds and pictures")
add_custom_target(lab_assets ALL DEPENDS ${atlas_outputs} ${copy_stamp})
