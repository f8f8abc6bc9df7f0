# Warnings are errors everywhere.  Floating-point contraction stays off: the
# engine truncates to whole arc-seconds, so a fused multiply-add that changes
# the last bit of a double can move a value across a boundary.
add_compile_options(-ffp-contract=off)

function(vantaro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Werror)
  # GCC 12 reports -Wrestrict inside libstdc++'s own std::string operator+
  # when inlined at -O3 (GCC bug 105329); the warning is false there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Stricter flags for the Qt-free computational core.
function(vantaro_core_warnings target)
  vantaro_warnings(${target})
  target_compile_options(${target} PRIVATE -Wold-style-cast)
endfunction()

# Implicit narrowing (double to int, 64 to 32 bits) is an error in the
# ephemeris and chart code: every truncation there is meant and written out.
# Clang's -Wconversion also reports every int used as an array index (sign
# conversion), which GCC's leaves out: both compilers check the same narrowing.
function(vantaro_conversion_warnings target)
  target_compile_options(${target} PRIVATE -Wconversion
    $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
endfunction()
