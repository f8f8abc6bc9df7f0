# Warnings are errors everywhere.  Floating-point contraction stays off: the
# engine truncates to whole arc-seconds, so a fused multiply-add that changes
# the last bit of a double can move a value across a boundary.
add_compile_options(-ffp-contract=off)

function(vantaro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Werror)
endfunction()

# Stricter flags for the Qt-free computational core.
function(vantaro_core_warnings target)
  vantaro_warnings(${target})
  target_compile_options(${target} PRIVATE -Wold-style-cast)
endfunction()
