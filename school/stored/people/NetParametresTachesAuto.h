// The automatic tasks block "PTA" (TParametresTachesAuto), declared in
// NetParametresTachesAuto.blocs, 388 bytes + its texts (C = Canary):
//   name | 2 x (export record, C) | 2 x (backup record, C) | 2 x (timetabling archive record,
//   C) | the base's backup record | C | the base's archiving record | C | 2 x (second export
//   record, C) | C, timetable import record, C | C | identifiers export record | C
// export: Boolean, Cardinal changes, Boolean, Boolean, Cardinal hour, Boolean, Double period;
// second export: the same, then Cardinal partner (a byte); backup: Boolean, Integer, String
// folder, Integer, Double; timetabling archive: Boolean, Cardinal options, Cardinal hour, String
// folder, Cardinal; archiving: Boolean, DateTime, Cardinal, String folder, DateTime, 3 x
// Boolean; timetable import: Cardinal, DateTime, Cardinal, String, 8 x Double, Cardinal,
// DateTime, Cardinal, Boolean; identifiers export: Boolean, Byte, String, String, Boolean.
// Below 16 the export records are Raw(24), the timetabling backup and archive records are read
// checking each read (a formatter without exceptions leaves the rest of a record cut short as it
// was) and the archive's options are one byte; below 16.0.2 there is no second export record (nor
// its Canary); below 20 neither the base's backup and archiving nor the timetable import; below
// 21 the import has 7 dates and no last flag, and the identifiers export is absent.
// Below 22 a timetabling backup or archive folder that is the default one of the base's version
// for that entry (the installed timetabling product's, ignoring case) becomes the current
// default; below 16 another folder is cleared (for the archive of entry 0 only when it is not
// active).
// The base's backup and archiving are read with their folder trimmed and their flag set; with
// the server's backup settings locked, they are written as they were read.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresTachesAuto.blocs.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

struct TypeParametresSauvegarde;
struct TypeParametresArchivageVeltrac;

// Reads the base's archiving (then backup) record of the current layout.
TypeParametresArchivageVeltrac LireArchivageVeltrac(IFormatter* AFormatter);
TypeParametresSauvegarde LireSauvegarde(IFormatter* AFormatter);
// Applies the base's backup and archiving read from a file to the automatic tasks of the
// block's school base: folders trimmed of the characters below 33, flags set, the default
// archiving first when its folder is empty.
void AppliquerSauvegardeLue(TNetParametresBaseDorvan& ABloc, TypeParametresSauvegarde ASauvegarde);
void AppliquerArchivageLu(TNetParametresBaseDorvan& ABloc, TypeParametresArchivageVeltrac AArchivage);

}  // namespace qv
