#include "school/tables/teaching/RequetesVisu_Classe.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

String TRequetesVisuClasse::GetNom(const TypeClasse& AClasse) { return AClasse.Nom; }

String TRequetesVisuClasse::GetNomClasse(Cardinal ANumero) const {
  TypeClasse C;
  if (!FClasses || ANumero == 0 || !FClasses->LireSiExiste(ANumero, C)) return {};
  return GetNom(C);
}

String TRequetesVisuClasse::GetNomsClasses(const TCardinalDynArray& AListe, StringView ASeparateur) const {
  String Texte;
  for (Cardinal N : AListe) Texte = Texte.empty() ? GetNomClasse(N) : Texte + String(ASeparateur) + GetNomClasse(N);
  return Texte;
}

// The school base's display texts of the classes, over its classes.
template <>
TRequetesVisuClasse* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuClasse>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuClasse>(Table<TXiClasse>()));
}

}  // namespace qv
