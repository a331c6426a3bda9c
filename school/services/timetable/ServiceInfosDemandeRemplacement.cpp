#include "school/services/timetable/ServiceInfosDemandeRemplacement.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInfosDemandeRemplacement, TServicesBaseTransactionnel)

TServiceInfosDemandeRemplacement::TServiceInfosDemandeRemplacement(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiInfosDemandeRemplacement>(ABase)) {
  Recenser<IServiceInfosDemandeRemplacement>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInfosDemandeRemplacement, AListeProxies, ABase);
}

void TServiceInfosDemandeRemplacement::Creer(Cardinal ANumeroAnnulation, Cardinal ASemaineRemplacement,
                                             Cardinal ANumeroProfesseur, Boolean AEstProfesseurExclu,
                                             Cardinal ANumeroLettreEnvoyee, Cardinal& ANumeroCree) {
  TypeInfosDemandeRemplacement D;
  FTable->InitialiserContenu(D);
  D.NumeroAnnulation = ANumeroAnnulation;
  D.SemaineRemplacement = ASemaineRemplacement;
  D.NumeroProfesseur = ANumeroProfesseur;
  D.EstProfesseurExclu = AEstProfesseurExclu;
  D.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  ANumeroCree = FTable->Creer(D);
}

void TServiceInfosDemandeRemplacement::CreerSurModele(const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                                      Cardinal& ANumeroCree) {
  ANumeroCree = FTable->Creer(AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(Cardinal ANumeroInfosDemandeRemplacement,
                                                         const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) {
  ModifierSurModeleGardantIdent(FTable, ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    Cardinal ANumeroInfosDemandeRemplacement, const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
    Cardinal& ANumeroInfosDemandeRemplacementCree) {
  if (ANumeroInfosDemandeRemplacement != 0 && FTable->ArticleExiste(ANumeroInfosDemandeRemplacement)) {
    ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
    ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
  } else {
    CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
  }
}

void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(Cardinal ANumeroInfosDemandeRemplacement,
                                                                  Boolean AEstProfesseurExclu) {
  ModifierArticleVerifie(FTable, ANumeroInfosDemandeRemplacement,
                         [&](TypeInfosDemandeRemplacement& D) { D.EstProfesseurExclu = AEstProfesseurExclu; });
}

void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(Cardinal ANumeroInfosDemandeRemplacement,
                                                             Cardinal ANumeroLettreEnvoyee) {
  ModifierArticleVerifie(FTable, ANumeroInfosDemandeRemplacement,
                         [&](TypeInfosDemandeRemplacement& D) { D.NumeroLettreEnvoyee = ANumeroLettreEnvoyee; });
}

TRef<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    const TCardinalDynArray& ATableauInfosDemandesRemplacement, Cardinal ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauInfosDemandesRemplacement, AOption,
                          [&](Cardinal N) { ModifierLettreEnvoyee(N, ANumeroLettreEnvoyee); });
}

void TServiceInfosDemandeRemplacement::Supprimer(Cardinal ANumeroInfosDemandeRemplacement) {
  SupprimerArticleVerifie(FTable, ANumeroInfosDemandeRemplacement);
}

TRef<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(const TCardinalDynArray& ATableauInfosDemandesRemplacement,
                                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauInfosDemandesRemplacement, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceInfosDemandeRemplacement)

}  // namespace qv
