// Whether the timetable product's courses would leave homework-book entries of the base without
// their course: an automatic recovery refuses itself rather than lose them.
#pragma once

namespace qv {

class TContexteImportKrT;

// The base courses that carry homework-book entries, each with its entries; the product courses
// walked as the creation walks them, and for each class or group they go to, the first base course
// of that resource and fortnight (the same rooms text first, then any) whose teachers include the
// product course's keeps the entries lying within the product course's weeks. True when an entry
// is kept by none.
bool CoursKrTPerdantCahierDeTextes(TContexteImportKrT& AContexte);

}  // namespace qv
