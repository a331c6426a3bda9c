/*
 * Defines the process-wide state of the import under way, with starting values that stand for no
 * import, importer or date.
 */
#include "imports/bases/ImportEnCours.h"

namespace qv {

Byte GenreImportEnCours = cGenreImportAucun;
TypeSetDonneeImportKRT DonneesImportSelectionnees;
bool FicheImportOuverte = false;
TUtilitaireCorrespondanceEleve* UtilitaireCorrespondanceEleveEnCours = nullptr;
TImportConseilsDeClasseKRT* ImportConseilsDeClasseEnCours = nullptr;
TypeVersion VersionImportKrT;
TDateTime DateDebutImportKrT = 0;
TypeDomaine DomaineImportKrT;

}  // namespace qv
