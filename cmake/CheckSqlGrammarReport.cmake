# Checks the SQL grammar's automaton in the generator's report: its size (907 states since a name
# where CONVERT, TIMESTAMPADD or TIMESTAMPDIFF want a type is refused as an invalid type, 919 since
# a query may follow a WITH clause), no
# reduce/reduce conflicts, and exactly the decided shift/reduce conflicts (22 left to the shift, 6
# resolved as reductions by precedence). Run with -DREPORT=<report file>.
file(STRINGS "${REPORT}" states REGEX "^State [0-9]+$")
list(LENGTH states stateCount)
file(STRINGS "${REPORT}" rr REGEX "reduce/reduce")
file(STRINGS "${REPORT}" sr REGEX "^State [0-9]+ conflicts: 1 shift/reduce$")
file(STRINGS "${REPORT}" solved REGEX "resolved as reduce")
file(STRINGS "${REPORT}" solvedShift REGEX "resolved as shift")
list(LENGTH rr rrCount)
list(LENGTH sr srCount)
list(LENGTH solved solvedCount)
list(LENGTH solvedShift solvedShiftCount)
message(STATUS "states ${stateCount}, reduce/reduce ${rrCount}, shift/reduce ${srCount}, "
               "resolved as reduce ${solvedCount}, resolved as shift ${solvedShiftCount}")
if(NOT stateCount EQUAL 919 OR NOT rrCount EQUAL 0 OR NOT srCount EQUAL 22
   OR NOT solvedCount EQUAL 6 OR NOT solvedShiftCount EQUAL 0)
  message(FATAL_ERROR "The SQL grammar's automaton differs from the decided one")
endif()
foreach(token T_CROSS T_JOIN T_INNER T_LEFT T_RIGHT T_FULL)
  string(FIND "${solved}" "token ${token} resolved as reduce" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${token} after a cross join must end the cross join")
  endif()
endforeach()
