/*
 * Finds a student's record and turns it into the name and address data used to write to him. Eleve
 * is the single point of lookup: GetNomIndividu and LireIndividu both go through it and only have
 * to test for null. The factory at the end builds the object from the school base's tables and
 * query objects.
 */
#include "school/tables/people/RequetesVisu_Eleve.h"

#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Provenance.h"

namespace qv {

// The pointer returned leads into the article the table hands out, not into a copy; the callers
// here use it before they return.
const TypeEleve* TRequetesVisuEleve::Eleve(Cardinal ANumero) const {
  const TArticle<TypeEleve>* A;
  // A has no value until ChercherArticle succeeds, so the order of the && tests matters: A is read
  // only after a successful search.
  return FEleves && ANumero != 0 && FEleves->ChercherArticle(ANumero, A) ? &A->FContenu : nullptr;
}

String TRequetesVisuEleve::StrEleve(const TypeEleve& E, TypeModeNomEtPrenom AMode) {
  return FormaterNomEtPrenomsEleve(E.Nom, E.Prenom, E.Prenom2, E.Prenom3, AMode);
}

String TRequetesVisuEleve::GetNomIndividu(Cardinal ANumero, TypeModeNomEtPrenom AMode) const {
  const TypeEleve* E = Eleve(ANumero);
  return E ? StrEleve(*E, AMode) : String();
}

bool TRequetesVisuEleve::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  const TypeEleve* E = Eleve(ANumero);
  if (!E) return false;
  // The leading 0 is the civility number, which a student's record does not supply here.
  AIndividu = {0, E->Nom, E->Prenom, E->NumeroCoordonnees};
  return true;
}

// The school base's display texts of the students.
template <>
TRequetesVisuEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuEleve>(
      Table<TXiEleve>(), Table<TXiGroupe>(), Table<TXiMatiere>(), Table<TXiProvenance>(),
      Table<TXiRelationMatiereEleve>(), Requetes<TRequetesEleveVlt>(), Requetes<TRequetesCoordonnees>(),
      Requetes<TRequetesVisuCoordonnees>(), Requetes<TRequetesVisuVille>(), Requetes<TRequetesVisuRegimes>()));
}

}  // namespace qv
