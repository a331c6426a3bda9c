/*
 * Creates, for the school base, the query objects that do nothing but hold pointers to tables and
 * to other query objects. Each specialization fetches what its class lists and registers the new
 * object with the base.
 */
#include "school/tables/core/RequetesVisu_TablesConservees.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

template <>
TRequetesVisuDepartement* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuDepartement>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuDepartement>(Table<TXiDepartement>()));
}
template <>
TRequetesVisuProfils* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfils>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfils>(Table<TXiAutorisationProfesseur>()));
}
template <>
TRequetesVisuPrecisionDroit* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuPrecisionDroit>() {
  // The arguments must follow the order of the class's type list in the header. Callers then pick
  // an object by its type, which requires each type to appear once in that list.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuPrecisionDroit>(
      Table<TXiPrecisionDroit>(), Table<TXiCopieUtilisateur>(), Table<TXiCopieGroupeUtilisateur>(),
      Table<TXiProfesseur>(), Table<TXiAutorisationProfesseur>(), Requetes<TRequetesVisuProfesseur>()));
}

}  // namespace qv
