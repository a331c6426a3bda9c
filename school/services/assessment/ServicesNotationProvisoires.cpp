#include "school/services/assessment/ServicesNotationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceInfosBrevetEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationEleveSousItemProvisoire, TServiceEnregistreur)

TServiceInfosBrevetEleveProvisoire::TServiceInfosBrevetEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceInfosBrevetEleve>(cMasqueServiceServeurSeul);
}

void TServiceInfosBrevetEleveProvisoire::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                               Cardinal ANumeroRelationElevePilier, Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroEleve), double(ANumeroPalier), double(ANumeroRelationElevePilier)});
  ANumeroCree = 0;
  auto* Table = TableDeBase<TXiInfosBrevetEleve>(BaseXi());
  TypeInfosBrevetEleve I;
  Table->InitialiserContenu(I);
  I.NumeroEleve = ANumeroEleve;
  I.NumeroPalier = ANumeroPalier;
  I.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  ANumeroCree = Table->Creer(I);
}

void TServiceInfosBrevetEleveProvisoire::Supprimer(Cardinal ANumeroInfosBrevet) {
  Enregistrer(u"Supprimer", {double(ANumeroInfosBrevet)});
  SupprimerArticleVerifie(TableDeBase<TXiInfosBrevetEleve>(BaseXi()), ANumeroInfosBrevet);
}

void TServiceInfosBrevetEleveProvisoire::ModifierEvaluationA2LangueRegionale(Cardinal ANumeroInfosBrevetEleve,
                                                                             Cardinal AEvaluationA2LangueRegionale) {
  Enregistrer(u"ModifierEvaluationA2LangueRegionale",
              {double(ANumeroInfosBrevetEleve), double(AEvaluationA2LangueRegionale)});
  ModifierArticleVerifie(TableDeBase<TXiInfosBrevetEleve>(BaseXi()), ANumeroInfosBrevetEleve,
                         [&](TypeInfosBrevetEleve& I) { I.EvaluationA2LangueRegionale = AEvaluationA2LangueRegionale; });
}

TServiceRelationEleveSousItemProvisoire::TServiceRelationEleveSousItemProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationEleveSousItemNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceRelationEleveSousItem>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationEleveSousItemProvisoire::ModifierIndividuTableau(const TCardinalDynArray& ATableau,
                                                                                 TypeGenreIndividu AGenreIndividu,
                                                                                 Cardinal ANumeroIndividu,
                                                                                 TypeOptionOperationTableau AOption) {
  return ModifierIndividuTableauEnregistre(TableDeBase<TXiRelationEleveSousItem>(BaseXi()), ATableau, AGenreIndividu,
                                           ANumeroIndividu, AOption);
}

TRef<IResultat> TServiceRelationEleveSousItemProvisoire::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                          TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableau, AOption);
  return nullptr;
}

void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceRelationEleveSousItemProvisoire)
QV_SERVICE_LOCAL(TServiceInfosBrevetEleveProvisoire)

}  // namespace qv
