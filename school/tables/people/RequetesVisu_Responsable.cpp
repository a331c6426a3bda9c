/*
 * Reads a guardian's record for the display texts inherited from TRequetesVisuIndividu, which ask
 * LireIndividu for a person's fields, and creates that object for the school base.
 */
#include "school/tables/people/RequetesVisu_Responsable.h"

#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/lists/Requetes_Coordonnees.h"

namespace qv {

bool TRequetesVisuResponsable::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  const TArticle<TypeResponsable>* A;
  // The tests run left to right, so a null table or number 0 ends before the search; on false
  // AIndividu is left untouched.
  if (!FResponsables || ANumero == 0 || !FResponsables->ChercherArticle(ANumero, A)) return false;
  const TypeResponsable& R = A->FContenu;
  AIndividu = {R.NumeroCivilite, R.Nom, R.Prenoms, R.NumeroCoordonnees};
  return true;
}

// The school base's display texts of the guardians.
template <>
TRequetesVisuResponsable* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuResponsable>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuResponsable>(
      Table<TXiResponsable>(), Requetes<TRequetesVisuCivilite>(), Requetes<TRequetesVisuCoordonnees>()));
}

}  // namespace qv
