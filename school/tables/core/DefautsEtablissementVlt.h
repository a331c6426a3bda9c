// The base's main establishment and default contract, as the tables whose new records take them
// ask for them. While the establishments or contracts of the base are still placeholder tables
// (idents only: no rank, no code), their first article stands for the main one.
#pragma once

#include <type_traits>

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/TableDor_Contrat.h"
#include "school/tables/core/TableDor_EtablissementBase.h"

namespace qv {
namespace detail_vlt {

template <class TTable>
Cardinal PremierArticle(const TTable& ATable) {
  TypeParcoursXi LParcours;
  ATable.InitialiserParcours(LParcours);
  return ATable.Suivant(LParcours) ? LParcours.FNumero : 0;
}

template <class TTable>
constexpr bool cEstTableAttente = std::is_same_v<typename TTable::TEnregistrement, TypeIdentAttente>;

}  // namespace detail_vlt

// TXiEtablissementBase::GetNumeroEtablissementPrincipal; 0 without table.
template <class TEtablissementsBase = TXiEtablissementBase>
Cardinal NumeroEtablissementPrincipal(TEtablissementsBase* ATable) {
  if (!ATable) return 0;
  if constexpr (detail_vlt::cEstTableAttente<TEtablissementsBase>)
    return detail_vlt::PremierArticle(*ATable);
  else
    return ATable->GetNumeroEtablissementPrincipal();
}

// TXiContrat's NumeroContratParDefaut; 0 without table.
template <class TContrats = TXiContrat>
Cardinal NumeroContratParDefaut(TContrats* ATable) {
  if (!ATable) return 0;
  if constexpr (detail_vlt::cEstTableAttente<TContrats>)
    return detail_vlt::PremierArticle(*ATable);
  else
    return ATable->NumeroContratParDefaut();
}

}  // namespace qv
