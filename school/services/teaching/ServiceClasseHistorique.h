// The classes of past years' service: a past-year class made from a name and a level (the
// history of a deleted class goes to it), or deleted once no history line names it.
#pragma once

#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"

namespace qv {

class TServiceClasseHistorique : public TServiceTableDorvan<IServiceClasseHistorique, TXiClasseHistorique> {
  QV_CLASSE(TServiceClasseHistorique)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceClasseHistorique(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // No transaction of its own: the table checks the level and refuses a name taken.
  void Creer(const String& ANom, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) override;
  // The table refuses while a history line names it.
  void Supprimer(Cardinal ANumeroClasseHistorique) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauClassesHistoriques,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
