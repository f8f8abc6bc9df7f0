# The rules of the tools' date and time fields: the year range, the days of a
# month, four-digit years in the locale's date pattern, the 12- and 24-hour
# clock.
add_library(vantaro_tools_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/date_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_entry.cpp)
target_include_directories(vantaro_tools_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vantaro_tools_core PUBLIC vantaro_settings vantaro_engine vantaro_display vantaro_document)
vantaro_core_warnings(vantaro_tools_core)
