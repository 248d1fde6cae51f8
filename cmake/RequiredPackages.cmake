# Finds what Lumex builds with. Where one of them is missing, configuring stops with one line that
# names the Debian packages to install, rather than with the search paths of a CMake package.

# Stops with the line; the leading space keeps CMake from wrapping it.
function(lumex_missing what)
  string(JOIN " " packages ${ARGN})
  message(FATAL_ERROR " Lumex needs ${what}: apt-get install ${packages}")
endfunction()

# A module of Qt 6 and the Debian packages of its CMake files. A macro, so that what Qt's CMake
# files set stays set for the project.
macro(lumex_require_qt component)
  find_package(Qt6 QUIET COMPONENTS ${component})
  if(NOT Qt6${component}_FOUND)
    lumex_missing("Qt 6's ${component} module" ${ARGN})
  endif()
endmacro()

# Qt's private headers, which a few tests include.
function(lumex_require_qt_private component)
  get_target_property(directories Qt6::${component}Private INTERFACE_INCLUDE_DIRECTORIES)
  foreach(directory IN LISTS directories)
    if(NOT directory MATCHES "^\\$<" AND NOT IS_DIRECTORY "${directory}")
      lumex_missing("the private headers of Qt 6's ${component} module" ${ARGN})
    endif()
  endforeach()
endfunction()

# libxcb, which Lumex reads X11 events through.
function(lumex_require_xcb)
  find_path(LUMEX_XCB_INCLUDE_DIR xcb/xcb.h)
  find_library(LUMEX_XCB_LIBRARY xcb)
  if(NOT LUMEX_XCB_INCLUDE_DIR OR NOT LUMEX_XCB_LIBRARY)
    lumex_missing("libxcb" libxcb1-dev)
  endif()
endfunction()

macro(lumex_require_package package)
  find_package(${package} QUIET)
  if(NOT ${package}_FOUND)
    lumex_missing("the ${package} library" ${ARGN})
  endif()
endmacro()

# speech-dispatcher's client library, through pkg-config: the target PkgConfig::SPEECHD. A macro,
# so that the target stays visible to the project.
macro(lumex_require_speechd)
  find_package(PkgConfig QUIET)
  if(NOT PkgConfig_FOUND)
    lumex_missing("pkg-config" pkgconf)
  endif()
  pkg_check_modules(SPEECHD QUIET IMPORTED_TARGET GLOBAL speech-dispatcher)
  if(NOT SPEECHD_FOUND)
    lumex_missing("speech-dispatcher's client library" ${ARGN})
  endif()
endmacro()
