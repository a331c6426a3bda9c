#include "school/services/followup/ServiceSuiviStageProvisoire.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_SuiviStage.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSuiviStageProvisoire, TServiceEnregistreur)

TServiceSuiviStageProvisoire::TServiceSuiviStageProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceSuiviStage>(cMasqueServiceServeurSeul);
}

void TServiceSuiviStageProvisoire::ModifierLieuDossier(Cardinal ANumeroSuiviStage, Cardinal ANumeroLieuDossier) {
  Enregistrer(u"ModifierLieuDossier", {double(ANumeroSuiviStage), double(ANumeroLieuDossier)});
  ModifierChampVerifie(TableDeBase<TXiSuiviStage>(BaseXi()), ANumeroSuiviStage, &TypeSuiviStage::NumeroLieuDossier,
                       ANumeroLieuDossier);
}

TRef<IResultat> TServiceSuiviStageProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                               TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiSuiviStage>(BaseXi()), ATableauArticles, AOption);
}

QV_SERVICE_LOCAL(TServiceSuiviStageProvisoire)

}  // namespace qv
