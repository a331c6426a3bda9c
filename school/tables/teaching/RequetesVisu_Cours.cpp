#include "school/tables/teaching/RequetesVisu_Cours.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/RequetesVisu_Classe.h"
#include "school/tables/teaching/RequetesVisu_Groupe.h"
#include "school/tables/teaching/Requetes_Matiere.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

String TRequetesVisuCours::GetLibelleMatiereCours(Cardinal ACours) const {
  TypeCours C;
  if (!FCours || !FMatieres || ACours == 0 || !FCours->LireSiExiste(ACours, C) || C.NumeroMatiere == 0) return {};
  return FMatieres->GetLibelleMatiere(C.NumeroMatiere);
}

String TRequetesVisuCours::GetNomClasseCours(Cardinal ACours) const {
  if (!FRelations || !FClasses || ACours == 0) return {};
  return FClasses->GetNomClasse(FRelations->ClasseDeCours(ACours));
}

String TRequetesVisuCours::GetNomGroupeCours(Cardinal ACours) const {
  if (!FRelations || !FGroupes || ACours == 0) return {};
  return FGroupes->StrGroupeNumero(FRelations->GroupeDeCours(ACours));
}

String TRequetesVisuCours::GetClasseOuGroupeCours(Cardinal ACours) const {
  const String Classe = GetNomClasseCours(ACours);
  return Classe.empty() ? GetNomGroupeCours(ACours) : Classe;
}

// The school base's display texts of the courses.
template <>
TRequetesVisuCours* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCours>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCours>(
      nullptr, nullptr, Table<TXiCours>(), Table<TXiRelationCoursRessource>(), Requetes<TRequetesVisuClasse>(),
      Requetes<TRequetesVisuGroupe>(), Requetes<TRequetesMatiere>()));
}

}  // namespace qv
