// The base journal's service: one entry per major operation on the base (creation, conversions,
// imports, merges), created, changed and deleted by the server's own features, on the school
// base's journal table (TXiInformationBase).
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {

class TServiceInformationBase : public TServiceDorvan, public virtual IServiceInformationBase {
  QV_CLASSE(TServiceInformationBase)
  QV_INTERFACES(TServiceDorvan, IServiceInformationBase)
 public:
  TServiceInformationBase(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // With AVraimentSurModele, the model as it is (date and application included); without, the
  // table's new entry (the clock's date, this application) taking only the model's operation,
  // result, complement and base version.
  void CreerSurModele(TypeInformationBase& AInformationBase, Boolean AVraimentSurModele, Cardinal& ANumeroCree) override;
  // The table's new entry for that operation: a success, dated now, by this application.
  void Creer(TypeInfoBaseOperation AOperation, Cardinal& ANumeroCree) override;
  void ModifierResultatOperation(Cardinal ANumeroInformationBase, TypeInfoBaseResultatOperation AResultatOperation) override;
  // The entry must exist (EExceptionArticleInexistant).
  void Supprimer(Cardinal ANumeroInformationBase) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauInformationsBase,
                                   TypeOptionOperationTableau AOption) override;
  // Every entry, in increasing number.
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 private:
  TXiInformationBase* FTable;
};

}  // namespace qv
