# Compiles probes with the include path that the program's code is built with: the program's
# own headers are found there, Qt's are not. Run by CTest:
#   cmake -DCXX=COMPILER -DINCLUDES="DIR|DIR|..." -DWORK=SCRATCH_DIR -P program_sees_no_qt.cmake

string(REPLACE "|" ";" flags "${INCLUDES}")
list(TRANSFORM flags PREPEND "-I")
file(MAKE_DIRECTORY "${WORK}")

# Sets status and errors to what the compiler made of a file that includes the header.
function(probe header)
  string(MAKE_C_IDENTIFIER "${header}" name)
  file(WRITE "${WORK}/${name}.cpp" "#include ${header}\n")
  execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${flags} "${WORK}/${name}.cpp"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  set(status "${status}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# Without this, a wrong include path would let every Qt probe fail for the wrong reason.
probe("\"calculator/ControlWnd.h\"")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A header of the program does not compile with its include path:\n${errors}")
endif()

foreach(header QWidget QPixmap QString)
  probe("<${header}>")
  if(status EQUAL 0)
    message(FATAL_ERROR "<${header}> compiles in the program's code")
  elseif(NOT errors MATCHES "${header}.*(No such file or directory|file not found)")
    message(FATAL_ERROR "<${header}> fails in the program's code, but not as a missing file:\n${errors}")
  endif()
  message(STATUS "<${header}> is not found")
endforeach()
