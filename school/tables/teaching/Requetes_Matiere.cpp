#include "school/tables/teaching/Requetes_Matiere.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

String TRequetesMatiere::GetLibelleMatiere(Cardinal ANumero) const {
  return FMatieres && ANumero != 0 ? FMatieres->GetLibelle(ANumero) : String();
}

Cardinal TRequetesMatiere::SeuleMatiereDeLibelle(const String& ALibelle) const {
  if (!FMatieres) return 0;
  const TCardinalDynArray Homonymes =
      FMatieres->ListeNumerosDeChamp(FMatieres->FIndexLibelleCode, &TypeMatiere::Libelle, ALibelle);
  return Homonymes.size() == 1 ? Homonymes.front() : 0;
}

// The school base's subject queries: only the subjects are read yet.
template <>
TRequetesMatiere* TBaseXiDor::CreerRequetesReellesVlt<TRequetesMatiere>() {
  return EnregistrerRequetes(std::make_unique<TRequetesMatiere>(Table<TXiMatiere>(), nullptr));
}

}  // namespace qv
