#include "school/services/people/ServicesPersonnesProvisoires.h"

#include "school/services/core/I_ServiceGroupe.h"

#include <array>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServiceAuthentifiant.h"
#include "school/services/people/ServiceCoordonnees.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurHistorique.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesResponsablesProvisoires.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Ville.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceVilleProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceInfosBrevetEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceHistoriqueProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPDirectProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceAbsenceRepasProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceNoteDEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceDisponibiliteProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationPeriodeNotationClasseProvisoire, TServiceEnregistreur)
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

TServiceAbsenceRepasProvisoire::TServiceAbsenceRepasProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceAbsenceRepas>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceAbsenceRepasProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiAbsenceRepas>(BaseXi()), ATableauArticles, AOption);
}

void TServiceAbsenceRepasProvisoire::ModifierGenresRepas(Cardinal ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                                                         TypeSetEtatAbsenceRepas ASetEtatRepas) {
  if (AGenreRepas != RepasMidi && AGenreRepas != RepasSoir) throw ERangeError(u"TypeGenreRepasEleve");
  Enregistrer(u"ModifierGenresRepas", {double(ANumeroAbsenceRepas), double(AGenreRepas)});
  ModifierArticleVerifie(TableDeBase<TXiAbsenceRepas>(BaseXi()), ANumeroAbsenceRepas,
                         [&](TypeAbsenceRepas& A) { A.GenreAbsenceRepas[AGenreRepas] = ASetEtatRepas; });
}

void TServiceHistoriqueProvisoire::ModifierNumeroClasse(Cardinal ANumeroHistorique,
                                                        TypeGenreClasseHistorique AGenreClasseHistorique,
                                                        Cardinal ANumeroClasse) {
  Enregistrer(u"ModifierNumeroClasse", {double(ANumeroHistorique), double(AGenreClasseHistorique), double(ANumeroClasse)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique, [&](TypeHistorique& H) {
    H.GenreClasseHistorique = AGenreClasseHistorique;
    H.NumeroClasse = ANumeroClasse;
  });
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

TServiceDisponibiliteProvisoire::TServiceDisponibiliteProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceDisponibilite>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceDisponibiliteProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiDisponibilite>(BaseXi()), ATableauArticles, AOption);
}

TRef<IResultat> TServiceDisponibiliteProvisoire::CopierArticle(TypeGenreArticleDispo AGenreArticle,
                                                               Cardinal ANumeroArticleSrc, Cardinal ANumeroArticleDest,
                                                               TypeOptionOperationTableau AOption) {
  Enregistrer(u"CopierArticle", {double(AGenreArticle), double(ANumeroArticleSrc), double(ANumeroArticleDest),
                                 double(AOption)});
  return TRef<IResultat>();  // recorded only, as the other recording stand-ins answer
}

TServiceEleveGEPProvisoire::TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiEleveGEP::Classe()) {}

TServiceEleveGEPDirectProvisoire::TServiceEleveGEPDirectProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceEleveGEPDirect>(cMasqueServiceServeurSeul);
}

void TServiceEleveGEPDirectProvisoire::ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  Enregistrer(u"ModifierSurModele", {double(ANumeroEleveGEP)});
  ModifierArticleVerifie(TableDeBase<TXiEleveGEP>(BaseXi()), ANumeroEleveGEP, [&](TypeEleveGEP& E) {
    const Cardinal Ident = E.Ident;
    E = AEleveGEP;
    E.Ident = Ident;
  });
}

TServiceHistoriqueProvisoire::TServiceHistoriqueProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceHistorique>(cMasqueServiceServeurSeul);
}

void TServiceHistoriqueProvisoire::ModifierNumeroEleve(Cardinal ANumeroHistorique,
                                                       TypeGenreEleveHistorique AGenreEleveHistorique,
                                                       Cardinal ANumeroEleve) {
  Enregistrer(u"ModifierNumeroEleve",
              {double(ANumeroHistorique), double(AGenreEleveHistorique), double(ANumeroEleve)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique, [&](TypeHistorique& H) {
    H.GenreEleveHistorique = AGenreEleveHistorique;
    H.NumeroEleve = ANumeroEleve;
  });
}

void TServiceHistoriqueProvisoire::Supprimer(Cardinal ANumeroHistorique) {
  Enregistrer(u"Supprimer", {double(ANumeroHistorique)});
  SupprimerArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique);
}

void TServiceHistoriqueProvisoire::ModifierNumeroProfesseur(Cardinal ANumeroHistorique,
                                                            TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                                            Cardinal ANumeroProfesseur) {
  Enregistrer(u"ModifierNumeroProfesseur",
              {double(ANumeroHistorique), double(AGenreProfesseurHistorique), double(ANumeroProfesseur)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique, [&](TypeHistorique& H) {
    H.GenreProfesseurHistorique = AGenreProfesseurHistorique;
    H.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceHistoriqueProvisoire::ModifierNumeroMetaMatiere(Cardinal ANumeroHistorique, Cardinal ANumeroMetaMatiere) {
  Enregistrer(u"ModifierNumeroMetaMatiere", {double(ANumeroHistorique), double(ANumeroMetaMatiere)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique,
                         [&](TypeHistorique& H) { H.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

void TServiceHistoriqueProvisoire::ModifierNumeroNiveau(Cardinal ANumeroHistorique, Cardinal ANumeroNiveau) {
  Enregistrer(u"ModifierNumeroNiveau", {double(ANumeroHistorique), double(ANumeroNiveau)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique,
                         [&](TypeHistorique& H) { H.NumeroNiveau = ANumeroNiveau; });
}

TServiceVilleProvisoire::TServiceVilleProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceVille>(cMasqueServiceServeurSeul);
}

void TServiceVilleProvisoire::ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  Enregistrer(u"ModifierDepartement", {double(ANumeroVille), double(ANumeroDepartement)});
  auto* Villes = TableDeBase<TXiVille>(BaseXi());
  TypeVille V = Villes->Lire(ANumeroVille);
  V.NumeroDepartement = ANumeroDepartement;
  Villes->Modifier(ANumeroVille, V);
}

void TServiceVilleProvisoire::Supprimer(Cardinal ANumeroVille) {
  Enregistrer(u"Supprimer", {double(ANumeroVille)});
  TXi_::VerifierArticle(TableDeBase<TXiVille>(BaseXi()), ANumeroVille, false);
  TableDeBase<TXiVille>(BaseXi())->Supprimer(ANumeroVille);
}

QV_SERVICE_LOCAL(TServiceAbsenceRepasProvisoire)
QV_SERVICE_LOCAL(TServiceAppreciationGeneriqueProvisoire)
QV_SERVICE_LOCAL(TServiceDisponibiliteProvisoire)
QV_SERVICE_LOCAL(TServiceEleveGEPProvisoire)
QV_SERVICE_LOCAL(TServiceEleveGEPDirectProvisoire)
QV_SERVICE_LOCAL(TServiceHistoriqueProvisoire)
QV_SERVICE_LOCAL(TServiceInfosBrevetEleveProvisoire)
QV_SERVICE_LOCAL(TServiceNoteDEleveProvisoire)
QV_SERVICE_LOCAL(TServiceOrientationEleveProvisoire)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationClasseProvisoire)
QV_SERVICE_LOCAL(TServiceRelationPeriodeNotationEleveProvisoire)
QV_SERVICE_LOCAL(TServiceVilleProvisoire)

}  // namespace qv
