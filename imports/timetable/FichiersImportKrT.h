// The file lists and the run of the timetable products' import. The file list declares, on the
// dBASE driver's tables, the data and files of the import under way (its kind, the data chosen,
// the exporting product's version), each file bound to its reader through the readers' tables
// from file name to reader; the run reads them and builds or updates the base inside one base
// transaction, rolled back whole when the run fails (a reader's fault, a table the dBASE layer
// refuses, a cancel between two records, any exception).
//
//   ChercherFichiersKrTDBase(Collection);
//   TContexteImportKrT Contexte(Tables);
//   InstallerImporteursKrT(Contexte);
//   const bool Echec = ImporterDonneesKrT(Collection, Correspondance, Contexte);
#pragma once

#include "core/base/Types.h"
#include "core/systeme/DBase.h"
#include "core/systeme/I_FluxImportExport.h"

namespace qv {

class TContexteImportKrT;
class TUtilitaireCorrespondanceEleve;

// Builds the file list of the import under way (GenreImportEnCours, DonneesImportSelectionnees):
// kind 2 the build from the timetabling product, 3 from the planning product, 5, 6, 11 and 12
// an update of the data chosen; any other kind declares nothing. The calendar state of the
// readers is reset. Always true.
bool ChercherFichiersKrTDBase(ICollectionFluxImportExport* ACollection);

// The reader action of that file name in the readers' tables (the update entry when
// AMiseAJour and the file has one); empty when no reader reads it.
TypeActionDBase ActionFichierKrT(const String& ANomFichier, bool AMiseAJour);

// Runs a build (kinds 2 and 3) or an update (5, 6, 11 and 12) of the declared files inside one
// transaction of the current base: committed when the run succeeds, rolled back otherwise; an
// update's operations are then recorded with the outcome. Answers the failure flag. An exception
// that is not the server's own goes on to the caller after the rollback. The context's
// AvantFinTransaction is called just before the transaction ends, on every path.
bool ImporterDonneesKrT(ICollectionFluxImportExport* ACollection, TUtilitaireCorrespondanceEleve* ACorrespondance,
                        TContexteImportKrT& AContexte);

}  // namespace qv
