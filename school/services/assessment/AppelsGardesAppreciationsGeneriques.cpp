#include "school/services/assessment/AppelsGardesAppreciationsGeneriques.h"

#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"

namespace qv {

bool CreerAppreciationGeneriqueImport(Cardinal ANumeroFamilleGenerique, const String& ALibelle, Cardinal ANumeroProfesseur) {
  return AppelGardeCreation<TXiAppreciationGenerique>(
      &GetServiceAppreciationGenerique, [&](IServiceAppreciationGenerique& S, Cardinal& N) {
        S.Creer(ANumeroFamilleGenerique, ALibelle, ANumeroProfesseur, N);
      });
}

bool SupprimerAppreciationGeneriqueImport(Cardinal ANumeroAppreciationGenerique, Boolean AForcerSiParDefaut) {
  return AppelGarde(&GetServiceAppreciationGenerique, [&](IServiceAppreciationGenerique& S) {
    S.Supprimer(ANumeroAppreciationGenerique, AForcerSiParDefaut);
  });
}

bool CreerFamilleGeneriqueSurModeleImport(const TypeFamilleGenerique& AFamilleGenerique) {
  return AppelGardeCreation<TXiFamilleGenerique>(
      &GetServiceFamilleGenerique,
      [&](IServiceFamilleGenerique& S, Cardinal& N) { S.CreerSurModele(AFamilleGenerique, N); });
}

bool CreerFamilleGeneriqueImport(TypeGenreFamilleGenerique AGenre, const String& ALibelle, Cardinal ANumeroProfesseur) {
  return AppelGardeCreation<TXiFamilleGenerique>(
      &GetServiceFamilleGenerique,
      [&](IServiceFamilleGenerique& S, Cardinal& N) { S.Creer(AGenre, ALibelle, ANumeroProfesseur, N); });
}

bool ModifierLibelleFamilleGeneriqueImport(Cardinal ANumeroFamilleGenerique, const String& ALibelle) {
  return AppelGarde(&GetServiceFamilleGenerique,
                    [&](IServiceFamilleGenerique& S) { S.ModifierLibelle(ANumeroFamilleGenerique, ALibelle); });
}

bool SupprimerFamilleGeneriqueImport(Cardinal ANumeroFamilleGenerique) {
  return AppelGarde(&GetServiceFamilleGenerique,
                    [&](IServiceFamilleGenerique& S) { S.Supprimer(ANumeroFamilleGenerique); });
}

}  // namespace qv
