// The reader of the product's guardians: each record loaded into the run's guardian table
// (ContexteImportKrTEnCours), matched with the base guardian of the same name, first names and
// address (with its civility first), not yet written. Answers 0.
#pragma once

#include "imports/timetable/EtatLectureKrT.h"

namespace qv {

// KRT_RESPONSABLE.DBF. Consents the table does not give are granted: e-mail when there is an
// address, paper mail and general information always. An IDPRV of 4294967295 is none.
Integer LireResponsablesKrT(TFichierDBase& AFichier);

}  // namespace qv
