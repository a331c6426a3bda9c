#include "imports/timetable/ContexteImportKrT.h"

namespace qv {

TContexteImportKrT::TContexteImportKrT(TTablesKrT& ATables)
    : Genre(GenreImportEnCours),
      Donnees(DonneesImportSelectionnees),
      ImportConseils(ImportConseilsDeClasseEnCours),
      FTables(ATables) {}

}  // namespace qv
