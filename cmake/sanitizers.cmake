if(VANTARO_SANITIZE STREQUAL "thread")
  # Data races between the threads of the triple transit scan, the batch
  # conversion and the dialogs that run them.  Qt itself is not built with
  # ThreadSanitizer: tests/tsan.supp names the reports that come from inside
  # it.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(VANTARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
