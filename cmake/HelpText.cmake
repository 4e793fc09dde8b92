# Compiles resources/help.txt into the program as `constexpr char kHelpText[]`, byte for byte,
# so the help window needs no file at run time and keeps the text's CR line breaks. Included
# from the top-level CMakeLists.txt; runs itself in script mode (-P) to write the header, which
# is rebuilt whenever help.txt changes.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # Sixteen bytes a line keep the generated lines short.
  string(REPEAT "0x..," 16 row)
  string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
  file(WRITE "${OUTPUT}"
       "// Generated from resources/help.txt by cmake/HelpText.cmake. Do not edit.\n"
       "#pragma once\n\n"
       "constexpr char kHelpText[] = {\n    ${bytes}0};\n")
  return()
endif()

set(TRULINEX_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(TRULINEX_HELP_TEXT_HEADER ${TRULINEX_GENERATED_DIR}/info/HelpText.h)
add_custom_command(
  OUTPUT ${TRULINEX_HELP_TEXT_HEADER}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/resources/help.txt
          -DOUTPUT=${TRULINEX_HELP_TEXT_HEADER} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/help.txt ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding the help text"
  VERBATIM)
# The runtime carries the text, as it carries the pictures; the help window includes it.
target_sources(trulinex_runtime PRIVATE ${TRULINEX_HELP_TEXT_HEADER})
target_include_directories(trulinex_runtime PUBLIC ${TRULINEX_GENERATED_DIR})
