#include "school/stored/timetable/NetTableDor_PrioriteRessourceGroupeDeSalles.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistantePriorite, u"Ressource inexistante")

namespace {
constexpr Byte cDernierGenrePriorite = static_cast<Byte>(Salle);
}  // namespace

void TNetPrioriteRessourceGroupeDeSalles::ConvertirNetEnXi(const TypeNetPrioriteRessourceGroupeDeSalles& ANet,
                                                           TypePrioriteRessourceGroupeDeSalles& AXi,
                                                           TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // A genre beyond the type reads as the first one, so that no lookup by genre overruns.
  AXi.GenreRessource = ANet.GenreRessource <= cDernierGenrePriorite ? static_cast<TypeGenreRessource>(ANet.GenreRessource)
                                                                      : Professeur;
  AXi.NumeroRessource =
      ConvertirReferenceDeGenre<TypeGenreRessource>(*this, ANet.GenreRessource, 0, cDernierGenrePriorite,
                                                    ANet.IdentRessource, true, SRessourceInexistantePriorite, AErreur);
}

void TNetPrioriteRessourceGroupeDeSalles::ConvertirXiEnNet(const TypePrioriteRessourceGroupeDeSalles& AXi,
                                                           TypeNetPrioriteRessourceGroupeDeSalles& ANet,
                                                           TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessource = static_cast<Byte>(AXi.GenreRessource);
  ANet.IdentRessource =
      ConvertirReferenceDeGenre<TypeGenreRessource>(*this, ANet.GenreRessource, 0, cDernierGenrePriorite,
                                                    AXi.NumeroRessource, false, SRessourceInexistantePriorite, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(PRIORITERESSOURCEGROUPEDESALLES, &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier)

}  // namespace qv
