#include "school/services/assessment/ServicesNotationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceInfosBrevetEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationClasseProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceNoteDEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceOrientationEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceAppreciationGeneriqueProvisoire, TServiceEnregistreur)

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

TServiceRelationPeriodeNotationClasseProvisoire::TServiceRelationPeriodeNotationClasseProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationPeriodeNotationClasse>(cMasqueServiceServeurSeul);
}

void TServiceRelationPeriodeNotationClasseProvisoire::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                            Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroPeriodeNotation), double(ANumeroClasse)});
  auto* Table = TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi());
  TypeRelationPeriodeNotationClasse R;
  Table->InitialiserContenu(R);
  R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  R.NumeroClasse = ANumeroClasse;
  ANumeroCree = Table->Creer(R);
}

void TServiceRelationPeriodeNotationClasseProvisoire::Supprimer(Cardinal ANumeroRelationPeriodeNotationClasse) {
  Enregistrer(u"Supprimer", {double(ANumeroRelationPeriodeNotationClasse)});
  auto* Table = TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi());
  TServicesBase::VerifierArticleSupprimable(Table, ANumeroRelationPeriodeNotationClasse);
  Table->Supprimer(ANumeroRelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasseProvisoire::ModifierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse,
                                                                      Cardinal ANumeroBulletin) {
  Enregistrer(u"ModifierBulletin", {double(ANumeroRelationPeriodeNotationClasse), double(ANumeroBulletin)});
  ModifierArticleVerifie(TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi()), ANumeroRelationPeriodeNotationClasse,
                         [&](TypeRelationPeriodeNotationClasse& R) { R.NumeroBulletin = ANumeroBulletin; });
}

void TServiceRelationPeriodeNotationClasseProvisoire::ModifierArrondi(Cardinal ANumeroRelationPeriodeNotationClasse,
                                                                     TypeArrondi AArrondi) {
  Enregistrer(u"ModifierArrondi", {double(ANumeroRelationPeriodeNotationClasse), double(AArrondi)});
  ModifierArticleVerifie(TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi()), ANumeroRelationPeriodeNotationClasse,
                         [&](TypeRelationPeriodeNotationClasse& R) { R.Arrondi = AArrondi; });
}

TServiceRelationPeriodeNotationEleveProvisoire::TServiceRelationPeriodeNotationEleveProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationPeriodeNotationEleve>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationPeriodeNotationEleveProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiRelationPeriodeNotationEleve>(BaseXi()), ATableauArticles, AOption);
}

TServiceNoteDEleveProvisoire::TServiceNoteDEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceNoteDEleve>(cMasqueServiceServeurSeul);
}

void TServiceNoteDEleveProvisoire::Supprimer(Cardinal ANumeroArticle, Boolean AAvecMAJDevoir) {
  Enregistrer(u"Supprimer", {double(ANumeroArticle), double(AAvecMAJDevoir)});
  SupprimerArticleVerifie(TableDeBase<TXiNoteDEleve>(BaseXi()), ANumeroArticle);
}

TServiceOrientationEleveProvisoire::TServiceOrientationEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceOrientationEleve>(cMasqueServiceServeurSeul);
}

void TServiceOrientationEleveProvisoire::Supprimer(Cardinal ANumeroArticle) {
  Enregistrer(u"Supprimer", {double(ANumeroArticle)});
  SupprimerArticleVerifie(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroArticle);
}

void TServiceOrientationEleveProvisoire::Modifier(Cardinal ANumeroOrientationEleve,
                                                  const TypeOrientationEleve& AOrientationEleve) {
  Enregistrer(u"Modifier", {double(ANumeroOrientationEleve)});
  ModifierSurModeleGardantIdent(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroOrientationEleve, AOrientationEleve);
}

void TServiceOrientationEleveProvisoire::ModifierZone(Cardinal ANumeroOrientationEleve, Cardinal ANumeroZone) {
  Enregistrer(u"ModifierZone", {double(ANumeroOrientationEleve), double(ANumeroZone)});
  ModifierArticleVerifie(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroOrientationEleve,
                         [&](TypeOrientationEleve& O) { O.NumeroZone = ANumeroZone; });
}

TServiceAppreciationGeneriqueProvisoire::TServiceAppreciationGeneriqueProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceAppreciationGenerique>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceAppreciationGeneriqueProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiAppreciationGenerique>(BaseXi()), ATableauArticles, AOption);
}

void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceAppreciationGeneriqueProvisoire)
QV_SERVICE_LOCAL(TServiceInfosBrevetEleveProvisoire)
QV_SERVICE_LOCAL(TServiceNoteDEleveProvisoire)
QV_SERVICE_LOCAL(TServiceOrientationEleveProvisoire)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationClasseProvisoire)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationEleveProvisoire)

}  // namespace qv
