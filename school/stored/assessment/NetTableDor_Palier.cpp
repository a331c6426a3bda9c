#include "school/stored/assessment/NetTableDor_Palier.h"

#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/tables/assessment/TableDor_Palier.h"

namespace qv {

void TGestionnaireArticlesInitiauxPalier::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0 || !BaseXi()->ChercherTable<TXiPalier>()) return;
  try {
    TImportateurCompetenceFactrory::GetImportateurCompetence(BaseXi(), false, true)->ImporterPaliers();
  } catch (const std::exception& E) {
    JournaliserReferentielIndisponible(E);
  }
}

QV_INSTANCIATEUR_NET_DOR(PALIER, &TInstanciateurPalier::Instancier)

}  // namespace qv
