# The distribution's hardening flags, for the programs a package ships:
# dpkg-buildflags with every hardening feature (fortified C library calls,
# stack protector, read-only relocations bound at load time, position-
# independent executables).  Its optimisation and debug flags are left out:
# the build type sets those.
option(VANTARO_DISTRIBUTION_FLAGS "Build with the distribution's hardening flags (dpkg-buildflags)" OFF)
if(NOT VANTARO_DISTRIBUTION_FLAGS)
  return()
endif()
if(VANTARO_SANITIZE)
  message(FATAL_ERROR "VANTARO_DISTRIBUTION_FLAGS is for the packaged programs, not a sanitizer build")
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(vantaro_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
vantaro_buildflags(CPPFLAGS cpp_flags)
vantaro_buildflags(CXXFLAGS cxx_flags)
vantaro_buildflags(LDFLAGS link_flags)
add_compile_options(${cpp_flags} ${cxx_flags})
add_link_options(${link_flags})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Distribution flags: ${cpp_flags} ${cxx_flags} ${link_flags}")
