// The allocator's settings in the programs that link mimalloc (qv_allocateur, cmake/Quorvale.cmake),
// set before main.
//
// mimalloc gives a freed page back to the system once it has stayed unused for its decommit
// delay (25 ms by default), and takes a new one (a page fault and a zeroed page) when memory is
// needed again. A school base's opening first empties its tables and drops the services list,
// then reads as much back: with the default delay the pages freed by the last base are given
// back between its close and the next load, which then faults each one in again (about 470
// page faults per reopening of a year's timetable). A quarter of a second keeps them across an
// opening, and still gives back the memory of a base closed for good.
#include <mimalloc.h>

namespace {

const bool GReglagesAllocateur = [] {
  mi_option_set(mi_option_decommit_delay, 250);
  return true;
}();

}  // namespace
