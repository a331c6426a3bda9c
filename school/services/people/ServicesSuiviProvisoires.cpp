#include "school/services/people/ServicesSuiviProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissementProvisoire.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

#define QV_DEFINIR_ENREGISTREUR_(I) QV_DEFINIR_CLASSE(T##I##Provisoire, TServiceEnregistreur)
QV_SERVICES_SUIVI_PROVISOIRES_(QV_DEFINIR_ENREGISTREUR_)
#undef QV_DEFINIR_ENREGISTREUR_
QV_DEFINIR_GETTER_SERVICE(IServiceAbsenceEleve, GetServiceAbsenceEleve)
QV_DEFINIR_CLASSE(TServiceAbsenceEleveProvisoire, TIServiceAbsenceEleveProvisoire)

TRef<IResultat> TServiceAbsenceEleveProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiAbsenceEleve>(BaseXi()), ATableauArticles, AOption);
}

void TServiceAbsenceEleveProvisoire::Modifier(Cardinal ANumeroArticle) {
  Enregistrer(u"Modifier", {double(ANumeroArticle)});
  ModifierArticleVerifie(TableDeBase<TXiAbsenceEleve>(BaseXi()), ANumeroArticle,
                         [](TypeAbsenceEleve& A) { A.NumeroProfesseur = 0; });
}
QV_DEFINIR_GETTER_SERVICE(IServiceAbsenceFormatGEP, GetServiceAbsenceFormatGEP)
QV_DEFINIR_GETTER_SERVICE(IServiceRetard, GetServiceRetard)

void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
#define QV_CREER_ENREGISTREUR_(I) \
  if (!AListe->ProxyRecense(I::IID)) Creer<T##I##Provisoire>(AListe, ABase);
  QV_SERVICES_SUIVI_PROVISOIRES_(QV_CREER_ENREGISTREUR_)
#undef QV_CREER_ENREGISTREUR_
  if (!AListe->ProxyRecense(IServiceRelationOrientationEtablissement::IID))
    Creer<TServiceRelationOrientationEtablissementProvisoire>(AListe, ABase);
}

void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  // Each recording stand-in whose interface nothing registered before it.
  CreerServicesSuiviProvisoires(AListe, ABase);
}

#define QV_SERVICE_LOCAL_ENREGISTREUR_(I) QV_SERVICE_LOCAL(T##I##Provisoire)
QV_SERVICES_SUIVI_PROVISOIRES_(QV_SERVICE_LOCAL_ENREGISTREUR_)
#undef QV_SERVICE_LOCAL_ENREGISTREUR_
QV_SERVICE_LOCAL(TServiceAbsenceEleveProvisoire)

}  // namespace qv
