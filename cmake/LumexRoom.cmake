# A room of the program: a static library of the files of its folders under src/, which links only
# what it uses. Before it compiles, the room guard (RoomGuard.cmake) reads the includes of every
# file in its folders, written from src/ ("ui/frame/...") or relative to the file ("../program/..."),
# and stops the build on one that reaches a room above it, naming the file and the include: the
# guard alone keeps the floors, and every header is found where it lies under src/.
#   lumex_room(<target> SEES <rooms of ui/ it may include> LINKS <libraries> SOURCES <files>)
# Files are named from the current source folder (src/); a room always sees logic/.
function(lumex_room target)
  cmake_parse_arguments(ROOM "" "" "SEES;LINKS;SOURCES" ${ARGN})
  set(folders "")
  foreach(source IN LISTS ROOM_SOURCES)
    get_filename_component(folder ${source} DIRECTORY)
    if(folder MATCHES "^(logic|ui)/")
      list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(TRANSFORM folders APPEND "/*.h" OUTPUT_VARIABLE header_globs)
  list(TRANSFORM folders APPEND "/*.cpp" OUTPUT_VARIABLE source_globs)
  file(GLOB files CONFIGURE_DEPENDS ${header_globs} ${source_globs})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/rooms/${target}.guarded)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${target} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
            "-DSEES=${ROOM_SEES}" "-DFILES=${files}" -DSTAMP=${stamp}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RoomGuard.cmake
    DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RoomGuard.cmake
    COMMENT "Room guard of ${target}"
    VERBATIM)

  add_library(${target} STATIC ${ROOM_SOURCES} ${stamp})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ROOM_LINKS})
endfunction()
