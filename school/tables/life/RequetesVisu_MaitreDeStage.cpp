/*
 * Gives the displayable identity of an internship supervisor, combining the supervisor's own
 * record with the contact details number of the company, and builds this query object for the
 * school base.
 */
#include "school/tables/life/RequetesVisu_MaitreDeStage.h"

#include "school/tables/people/RequetesVisu_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/lists/Requetes_Coordonnees.h"

namespace qv {

bool TRequetesVisuMaitreDeStage::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  TypeMaitreDeStage M{};
  // On any of these failures AIndividu is left as it was.
  if (!FMaitres || ANumero == 0 || !FMaitres->LireSiExiste(ANumero, M)) return false;
  // The contact details come from the supervisor's company; without the company queries their
  // number is 0.
  AIndividu = {M.NumeroCivilite, M.Nom, M.Prenoms, FEntreprises ? FEntreprises->GetNumeroCoordonnees(M.NumeroEntreprise) : 0};
  return true;
}

template <>
TRequetesVisuMaitreDeStage* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuMaitreDeStage>() {
  // The unique_ptr passes ownership on, and the caller gets a plain pointer that it must not
  // delete.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuMaitreDeStage>(
      Table<TXiMaitreDeStage>(), Requetes<TRequetesVisuCivilite>(), Requetes<TRequetesVisuCoordonnees>(),
      Requetes<TRequetesVisuEntreprise>()));
}

}  // namespace qv
