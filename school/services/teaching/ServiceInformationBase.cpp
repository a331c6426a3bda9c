/*
 * Keeps the base's journal of operations: each public method is a thin step over the one table,
 * FTable, fetched from the base in the constructor. New entries start from the table's initial
 * content and get their few given fields before being stored, except for an exact copy of a model.
 * Bulk deletion comes back to Supprimer for each number, so single and grouped deletions follow
 * the same checks.
 */
#include "school/services/teaching/ServiceInformationBase.h"

#include "school/tables/core/BaseXiVlt.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInformationBase, TServiceDorvan)


TServiceInformationBase::TServiceInformationBase(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TXiInformationBase>(ABaseXiDor)) {
  // Registers the service under IServiceInformationBase with the mask common to the school base's
  // services; the next line declares the conversions for the same interface and list.
  Recenser<IServiceInformationBase>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInformationBase, AListeProxies, ABaseXiDor);
}

void TServiceInformationBase::CreerSurModele(TypeInformationBase& AInformationBase, Boolean AVraimentSurModele,
                                             Cardinal& ANumeroCree) {
  if (AVraimentSurModele) {
    ANumeroCree = FTable->Creer(AInformationBase);
    return;
  }
  // AInformationBase is only read here. The fields that are not copied below keep what
  // InitialiserContenu gave them, so that call has to come before the assignments, which it could
  // otherwise overwrite.
  TypeInformationBase E;
  FTable->InitialiserContenu(E);
  E.Operation = AInformationBase.Operation;
  E.ResultatOperation = AInformationBase.ResultatOperation;
  E.ComplementInfo = AInformationBase.ComplementInfo;
  E.BaseInfo = AInformationBase.BaseInfo;
  ANumeroCree = FTable->Creer(E);
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, Cardinal& ANumeroCree) {
  TypeInformationBase E;
  FTable->InitialiserContenu(E);
  E.Operation = AOperation;
  ANumeroCree = FTable->Creer(E);
}

void TServiceInformationBase::ModifierResultatOperation(Cardinal ANumeroInformationBase,
                                                        TypeInfoBaseResultatOperation AResultatOperation) {
  ModifierArticleVerifie(FTable, ANumeroInformationBase,
                         [&](TypeInformationBase& E) { E.ResultatOperation = AResultatOperation; });
}

// The existence check comes first, so an unknown number is refused before the table is asked to
// delete anything.
void TServiceInformationBase::Supprimer(Cardinal ANumeroInformationBase) {
  TXi_::VerifierArticle(FTable, ANumeroInformationBase, false);
  FTable->Supprimer(ANumeroInformationBase);
}

TRef<IResultat> TServiceInformationBase::SupprimerTableau(const TCardinalDynArray& ATableauInformationsBase,
                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauInformationsBase, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// The numbers are listed once, before the first deletion; AOption then governs the run as for a
// list given by the caller.
TRef<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceInformationBase)

}  // namespace qv
