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
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Ville.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceVilleProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceHistoriqueProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPDirectProvisoire, TServiceEnregistreur)

void TServiceHistoriqueProvisoire::ModifierNumeroClasse(Cardinal ANumeroHistorique,
                                                        TypeGenreClasseHistorique AGenreClasseHistorique,
                                                        Cardinal ANumeroClasse) {
  Enregistrer(u"ModifierNumeroClasse", {double(ANumeroHistorique), double(AGenreClasseHistorique), double(ANumeroClasse)});
  ModifierArticleVerifie(TableDeBase<TXiHistorique>(BaseXi()), ANumeroHistorique, [&](TypeHistorique& H) {
    H.GenreClasseHistorique = AGenreClasseHistorique;
    H.NumeroClasse = ANumeroClasse;
  });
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

QV_SERVICE_LOCAL(TServiceEleveGEPProvisoire)
QV_SERVICE_LOCAL(TServiceEleveGEPDirectProvisoire)
QV_SERVICE_LOCAL(TServiceHistoriqueProvisoire)
QV_SERVICE_LOCAL(TServiceVilleProvisoire)

}  // namespace qv
