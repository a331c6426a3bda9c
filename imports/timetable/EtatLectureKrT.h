// What the readers of the product's tables share during one run: the run's context (the product's
// tables, the kind and the data chosen), the calendar values the constants table sets and the
// course readers use, and the binding of a reader to the dBASE driver. One import at a time:
// process-wide, the main thread only.
//
// A reader takes the open table positioned on one record and answers 0 to go on with the next
// record, anything else to stop reading the table. A field of the wrong dBASE type raises the
// dBASE error; the binding raises it as the readers' ELectureKrT with the record's number, so
// that the run ends on the file, the field and the record that stopped it.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/systeme/DBase.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/LecteursKrT.h"

namespace qv {

class TContexteImportKrT;
class TTablesKrT;

// The calendar values of the run are LecteursCalendrierKrT.h's (EtatCalendrierKrT), the run's
// context LecteursKrT.h's (ContexteLectureKrT, TablesLectureKrT).

// The whole part of a number field within 32 bits unsigned, AHorsBornes for a negative value or
// one too large; of a signed one within 32 bits, 0 when it does not fit.
Cardinal EntierKrT(TFichierDBase& AFichier, const String& AChamp, Cardinal AHorsBornes = 0);
Integer EntierSigneKrT(TFichierDBase& AFichier, const String& AChamp);

// The driver's action over a reader: the reader's answer other than 0 stops the table; a dBASE
// error is raised as ELectureKrT with the record's number (AppelerLecteurKrT), which ends the run.
TypeActionDBase ActionDeLecteurKrT(TypeLecteurKrT ALecteur);

// The number of the record the table stands on, from 1 (0 before the first).
Cardinal NumeroEnregistrementDBase(const TFichierDBase& AFichier);

// True when the two first-week starts are at most 360 days apart: the readers of dated records
// (courses, cancellations, substitutions, label weeks) read only then.
bool DatesImportCompatiblesKrT();

}  // namespace qv
