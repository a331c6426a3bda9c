#include "school/stored/assessment/NetTableDor_Palier.h"

#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

void TGestionnaireArticlesInitiauxPalier::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0 || !BaseXi()->ChercherTable<TXiPalier>()) return;
  // An empty framework takes the file's stages with it (the pillars' manager, or the import of
  // a base being converted): one import, and one journal line when the file cannot be used.
  const auto* Piliers = BaseXi()->ChercherTable<TXiPilierDeCompetence>();
  if (Piliers && Piliers->NombreArticles() == 0) return;
  try {
    TImportateurCompetenceFactrory::GetImportateurCompetence(BaseXi(), false, true)->ImporterPaliers();
  } catch (const std::exception& E) {
    JournaliserReferentielIndisponible(E);
  }
}

QV_INSTANCIATEUR_NET_DOR(PALIER, &TInstanciateurPalier::Instancier)

}  // namespace qv
