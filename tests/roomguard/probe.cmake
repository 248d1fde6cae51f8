# Builds a probe program of two rooms through lumex_room, the function that builds Lumex's rooms:
# ui/frame, which sees only itself, and ui/program above it. The frame's one file includes what
# INCLUDE names; the probe must build when EXPECT is "builds", and must stop with the room guard's
# message naming the file and the include otherwise. Run as
#   cmake -DINCLUDE=<include> -DEXPECT=builds|stops -DWORK=<folder> -DLUMEX_CMAKE=<cmake/>
#         -DGENERATOR=<generator> -P probe.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(RoomGuardProbe LANGUAGES CXX)\n"
  "include(${LUMEX_CMAKE}/LumexRoom.cmake)\n"
  "lumex_room(probe_design SEES design SOURCES ui/design/Row.cpp)\n"
  "lumex_room(probe_frame SEES design frame LINKS probe_design SOURCES ui/frame/Window.cpp)\n"
  "lumex_room(probe_program SEES design frame program LINKS probe_frame SOURCES ui/program/Program.cpp)\n")
file(WRITE ${WORK}/src/ui/design/Row.h "#pragma once\ninline int rowWidth() { return 1; }\n")
file(WRITE ${WORK}/src/ui/design/Row.cpp "#include \"ui/design/Row.h\"\nint anyRow() { return rowWidth(); }\n")
file(WRITE ${WORK}/src/ui/program/Program.h "#pragma once\ninline int programValue() { return 2; }\n")
file(WRITE ${WORK}/src/ui/program/Program.cpp "#include \"ui/program/Program.h\"\nint anyProgram() { return programValue(); }\n")
file(WRITE ${WORK}/src/ui/frame/Window.cpp "#include ${INCLUDE}\nint window() { return 3; }\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR}
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the probe does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build
                RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps a message at its width: the words are compared with single spaces.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
if(EXPECT STREQUAL "builds")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the probe with #include ${INCLUDE} does not build:\n${output}")
  endif()
  message(STATUS "#include ${INCLUDE} in ui/frame builds")
  return()
endif()
set(named "src/ui/frame/Window.cpp: #include ${INCLUDE} reaches the room ui/program")
if(built EQUAL 0)
  message(FATAL_ERROR "the probe with #include ${INCLUDE} in ui/frame built:\n${output}")
endif()
string(FIND "${flat}" "${named}" at)
string(FIND "${flat}" "An include names its own room or one below it, never one above" rule)
if(at LESS 0 OR rule LESS 0)
  message(FATAL_ERROR "the probe stopped, but not with the room guard's message "
    "\"${named}\":\n${output}")
endif()
message(STATUS "the room guard stopped the probe: ${named}")
