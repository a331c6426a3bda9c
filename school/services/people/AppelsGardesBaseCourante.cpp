#include "school/services/people/AppelsGardesBaseCourante.h"

#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

namespace {

// A creation that hands its number back: the number when it went through, else 0.
template <class I, class F>
bool CreationRendue(TGetterService<I> AGetter, Cardinal& ANumeroCree, F&& AOperation) {
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(AGetter, [&](I& S) { AOperation(S, Cree); });
  ANumeroCree = Fait ? Cree : 0;
  return Fait;
}

template <class F>
bool AppelPersonnel(F&& AOperation) {
  return AppelGarde(&GetServicePersonnel, std::forward<F>(AOperation));
}

template <class F>
bool AppelEtablissement(F&& AOperation) {
  return AppelGarde(&GetServiceEtablissement, std::forward<F>(AOperation));
}

template <class F>
bool AppelInspecteur(F&& AOperation) {
  return AppelGarde(&GetServiceInspecteurPedagogique, std::forward<F>(AOperation));
}

template <class F>
bool AppelMaitreDeStage(F&& AOperation) {
  return AppelGarde(&GetServiceMaitreDeStage, std::forward<F>(AOperation));
}

}  // namespace

// --- Staff

bool CreerPersonnel(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  Cardinal Cree = 0;
  const bool Fait =
      AppelGardeResultat(&GetServicePersonnel, [&](IServicePersonnel& S) { return S.Creer(ANom, APrenom, Cree); });
  ANumeroCree = Fait ? Cree : 0;
  return Fait;
}

bool ModifierCivilitePersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierCivilite(ANumeroPersonnel, ANumeroCivilite); });
}

bool ModifierFonctionPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierFonction(ANumeroPersonnel, ANumeroFonction); });
}

bool ModifierEmailPersonnel(Cardinal ANumeroPersonnel, const String& AEmail) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierEmail(ANumeroPersonnel, AEmail, true); });
}

bool ModifierTelephonePortablePersonnel(Cardinal ANumeroPersonnel, const String& ATelephonePortable) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierTelephonePortable(ANumeroPersonnel, ATelephonePortable); });
}

bool ModifierAutorisationPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierAutorisation(ANumeroPersonnel, ANumeroAutorisation); });
}

bool ModifierAutoriseSanctionPersonnel(Cardinal ANumeroPersonnel, Boolean AAutoriseSanction) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierAutoriseSanction(ANumeroPersonnel, AAutoriseSanction); });
}

bool ModifierCoordonneesPersonnel(Cardinal ANumeroPersonnel, const TypeCoordonnees& ACoordonnees) {
  return AppelPersonnel([&](IServicePersonnel& S) {
    TypeCoordonnees C = ACoordonnees;
    S.ModifierCoordonnees(ANumeroPersonnel, C);
  });
}

bool ModifierAuthentifiantPersonnel(Cardinal ANumeroPersonnel, const TypeAuthentifiant& AAuthentifiant,
                                    Boolean AActualiserDate) {
  return AppelPersonnel([&](IServicePersonnel& S) {
    TypeAuthentifiant A = AAuthentifiant;
    S.ModifierAuthentifiant(ANumeroPersonnel, A, AActualiserDate);
  });
}

bool ModifierLoginInternetPersonnel(Cardinal ANumeroPersonnel, const TypeLoginCrypte& ALogin) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierLoginInternet(ANumeroPersonnel, ALogin.EnHexa()); });
}

bool ModifierMotDePasseInternetPersonnel(Cardinal ANumeroPersonnel, const TypeMotDePasseCrypte& AMotDePasse,
                                         Boolean AMasquerLeMot) {
  return AppelPersonnel([&](IServicePersonnel& S) {
    S.ModifierMotDePasseInternet(ANumeroPersonnel, AMotDePasse.EnHexa(), AMasquerLeMot);
  });
}

bool ModifierLoginCASPersonnel(Cardinal ANumeroPersonnel, const TypeLoginCrypte& ALoginCAS) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierLoginCAS(ANumeroPersonnel, ALoginCAS.EnHexa()); });
}

bool ModifierDestinataireInfosGeneralesPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierDestinataireInfosGenerales(ANumeroPersonnel, AValeur); });
}

bool ModifierDestinataireInfosParentPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierDestinataireInfosParent(ANumeroPersonnel, AValeur); });
}

bool ModifierAvecSMSPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierAvecSMS(ANumeroPersonnel, AValeur); });
}

bool ModifierAccepteEmailPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierAccepteEmail(ANumeroPersonnel, AValeur); });
}

bool ModifierAccepteCourrierPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur) {
  return AppelPersonnel([&](IServicePersonnel& S) { S.ModifierAccepteCourrier(ANumeroPersonnel, AValeur); });
}

// --- Teacher authorisations

bool ModifierSurModeleAutorisationProfesseur(Cardinal ANumeroAutorisationProfesseur,
                                             const TypeAutorisationProfesseur& AAutorisationProfesseur) {
  return AppelGarde(&GetServiceAutorisationProfesseur, [&](IServiceAutorisationProfesseur& S) {
    S.ModifierSurModele(ANumeroAutorisationProfesseur, AAutorisationProfesseur);
  });
}

// --- Titles

bool CreerSurModeleCivilite(const TypeCivilite& ACivilite) {
  return AppelGardeCreation<TXiCivilite>(&GetServiceCivilite,
                                         [&](IServiceCivilite& S, Cardinal& N) { S.CreerSurModele(ACivilite, N); });
}

bool CreerCivilite(const String& ANomCivilite) {
  return AppelGardeCreation<TXiCivilite>(&GetServiceCivilite,
                                         [&](IServiceCivilite& S, Cardinal& N) { S.Creer(ANomCivilite, N); });
}

bool SupprimerCivilite(Cardinal ANumeroCivilite) {
  return AppelGarde(&GetServiceCivilite, [&](IServiceCivilite& S) { S.Supprimer(ANumeroCivilite); });
}

// --- Competences

bool CreerSurModeleCompetence(const TypeCompetence& ACompetence, Cardinal& ANumeroCree) {
  return CreationRendue(&GetServiceCompetence, ANumeroCree,
                        [&](IServiceCompetence& S, Cardinal& N) { S.CreerSurModele(ACompetence, N); });
}

bool CreerCompetence(Cardinal ANumeroElementPilierDeCompetence, Integer AOrdre, const String& ALibelle,
                     const String& AIdCompetence, Boolean ADepuisXML, Cardinal& ANumeroCree) {
  return CreationRendue(&GetServiceCompetence, ANumeroCree, [&](IServiceCompetence& S, Cardinal& N) {
    S.Creer(ANumeroElementPilierDeCompetence, AOrdre, ALibelle, AIdCompetence, ADepuisXML, N);
  });
}

// --- Establishments

bool CreerEtablissement(const String& ANom, const String& ANumeroRNE, const TypeUtilisationsEtablissement& AUtilisation) {
  return AppelGardeCreation<TXiEtablissement>(&GetServiceEtablissement, [&](IServiceEtablissement& S, Cardinal& N) {
    S.Creer(ANom, ANumeroRNE, AUtilisation, N);
  });
}

bool SupprimerEtablissement(Cardinal ANumeroEtablissement) {
  return AppelEtablissement([&](IServiceEtablissement& S) { S.Supprimer(ANumeroEtablissement); });
}

bool ModifierSurModeleEtablissement(Cardinal ANumeroEtablissement, const TypeEtablissement& AEtablissement) {
  return AppelEtablissement([&](IServiceEtablissement& S) { S.ModifierSurModele(ANumeroEtablissement, AEtablissement); });
}

bool ModifierUtilisationEtablissement(Cardinal ANumeroEtablissement, const TypeUtilisationsEtablissement& AUtilisation) {
  return AppelEtablissement([&](IServiceEtablissement& S) { S.ModifierUtilisation(ANumeroEtablissement, AUtilisation); });
}

bool ModifierNumeroRNEEtablissement(Cardinal ANumeroEtablissement, const String& ANumeroRNE) {
  return AppelEtablissement([&](IServiceEtablissement& S) { S.ModifierNumeroRNE(ANumeroEtablissement, ANumeroRNE); });
}

bool ModifierCoordonneesEtablissement(Cardinal ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) {
  return AppelEtablissement([&](IServiceEtablissement& S) { S.ModifierCoordonnees(ANumeroEtablissement, ACoordonnees); });
}

// --- Inspectors

bool CreerInspecteurPedagogique(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  return CreationRendue(&GetServiceInspecteurPedagogique, ANumeroCree,
                        [&](IServiceInspecteurPedagogique& S, Cardinal& N) { S.Creer(ANom, APrenom, N); });
}

bool ModifierCiviliteInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, Cardinal ANumeroCivilite) {
  return AppelInspecteur([&](IServiceInspecteurPedagogique& S) {
    S.ModifierCivilite(ANumeroInspecteurPedagogique, ANumeroCivilite);
  });
}

bool ModifierCoordonneesInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, const TypeCoordonnees& ACoordonnees) {
  return AppelInspecteur([&](IServiceInspecteurPedagogique& S) {
    TypeCoordonnees C = ACoordonnees;
    S.ModifierCoordonnees(ANumeroInspecteurPedagogique, C);
  });
}

bool ModifierAuthentifiantInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique,
                                                const TypeAuthentifiant& AAuthentifiant, Boolean AActualiserDate) {
  return AppelInspecteur([&](IServiceInspecteurPedagogique& S) {
    TypeAuthentifiant A = AAuthentifiant;
    S.ModifierAuthentifiant(ANumeroInspecteurPedagogique, A, AActualiserDate);
  });
}

bool ModifierLoginCASInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, const TypeLoginCrypte& ALoginCAS) {
  return AppelInspecteur([&](IServiceInspecteurPedagogique& S) {
    S.ModifierLoginCAS(ANumeroInspecteurPedagogique, ALoginCAS.EnHexa());
  });
}

// --- Internship tutors

bool CreerMaitreDeStage(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms) {
  return AppelGardeCreation<TXiMaitreDeStage>(&GetServiceMaitreDeStage, [&](IServiceMaitreDeStage& S, Cardinal& N) {
    S.Creer(ANumeroEntreprise, ANom, APrenoms, N);
  });
}

bool ModifierCiviliteMaitreDeStage(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroCivilite) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierCivilite(ANumeroMaitreDeStage, ANumeroCivilite); });
}

bool ModifierEmailMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& AEmail) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierEmail(ANumeroMaitreDeStage, AEmail); });
}

bool ModifierTelFixeMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ATelFixe) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierTelFixe(ANumeroMaitreDeStage, ATelFixe); });
}

bool ModifierIndicatifMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& AIndicatif) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierIndicatif(ANumeroMaitreDeStage, AIndicatif); });
}

bool ModifierTelPortMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ATelPort) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierTelPort(ANumeroMaitreDeStage, ATelPort); });
}

bool ModifierNumeroFaxMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ANumeroFax) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierNumeroFax(ANumeroMaitreDeStage, ANumeroFax); });
}

bool ModifierDestMailMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean AEmailAutorise) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierDestMail(ANumeroMaitreDeStage, AEmailAutorise); });
}

bool ModifierDestinataireCourrierMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireLettre) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) {
    S.ModifierDestinataireCourrier(ANumeroMaitreDeStage, ADestinataireLettre);
  });
}

bool ModifierDestinataireBulletinMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireBulletin) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) {
    S.ModifierDestinataireBulletin(ANumeroMaitreDeStage, ADestinataireBulletin);
  });
}

bool ModifierSMSAutoriseMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ASMSAutorise) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierSMSAutorise(ANumeroMaitreDeStage, ASMSAutorise); });
}

bool ModifierLoginMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierLogin(ANumeroMaitreDeStage, ALogin.EnHexa()); });
}

bool ModifierLoginCASMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeLoginCrypte& ALoginCAS) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) { S.ModifierLoginCAS(ANumeroMaitreDeStage, ALoginCAS.EnHexa()); });
}

bool ModifierMotDePasseMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeMotDePasseCrypte& AMotDePasse,
                                     Boolean AMasquerMotDePasse) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) {
    S.ModifierMotDePasse(ANumeroMaitreDeStage, AMotDePasse.EnHexa(), AMasquerMotDePasse);
  });
}

bool ModifierFonctionEntrepriseMaitreDeStage(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroFonctionEntreprise) {
  return AppelMaitreDeStage([&](IServiceMaitreDeStage& S) {
    S.ModifierFonctionEntreprise(ANumeroMaitreDeStage, ANumeroFonctionEntreprise);
  });
}

// --- Progressions, exams' meta-subjects

bool CreerProgressionParDefaut() {
  return AppelGarde(&GetServiceProgression, [](IServiceProgression& S) { S.CreerParDefaut(); });
}

bool SupprimerRelationExamenScolaireMetaMatiere(Cardinal ANumeroRelationExamenScolaireMetaMatiere) {
  return AppelGarde(&GetServiceRelationExamenScolaireMetaMatiere, [&](IServiceRelationExamenScolaireMetaMatiere& S) {
    S.Supprimer(ANumeroRelationExamenScolaireMetaMatiere);
  });
}

// --- Internship links

bool CreerRelationStageMaitreDeStage(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage) {
  return AppelGardeCreation<TXiRelationStageMaitreDeStage>(
      &GetServiceRelationStageMaitreDeStage,
      [&](IServiceRelationStageMaitreDeStage& S, Cardinal& N) { S.Creer(ANumeroStage, ANumeroMaitreDeStage, N); });
}

bool ModifierAppreciationRelationStageMaitreDeStage(Cardinal ANumeroRelationStageMaitreDeStage,
                                                    const String& AAppreciation) {
  return AppelGarde(&GetServiceRelationStageMaitreDeStage, [&](IServiceRelationStageMaitreDeStage& S) {
    S.ModifierAppreciation(ANumeroRelationStageMaitreDeStage, AAppreciation);
  });
}

bool ModifierOrdreHierarchiqueRelationStageMaitreDeStage(Cardinal ANumeroRelationStageMaitreDeStage,
                                                         Integer AOrdreHierarchique) {
  return AppelGarde(&GetServiceRelationStageMaitreDeStage, [&](IServiceRelationStageMaitreDeStage& S) {
    S.ModifierOrdreHierarchique(ANumeroRelationStageMaitreDeStage, AOrdreHierarchique);
  });
}

bool ModifierOrdreHierarchiqueRelationStageProfesseur(Cardinal ANumeroRelation, Integer AOrdreHierarchique) {
  return AppelGarde(&GetServiceRelationStageProfesseur, [&](IServiceRelationStageProfesseur& S) {
    S.ModifierOrdreHierarchique(ANumeroRelation, AOrdreHierarchique);
  });
}

bool ModifierAppreciationRelationStageProfesseur(Cardinal ANumeroRelation, const String& AAppreciation) {
  return AppelGarde(&GetServiceRelationStageProfesseur, [&](IServiceRelationStageProfesseur& S) {
    S.ModifierAppreciation(ANumeroRelation, AAppreciation);
  });
}

// --- Sub-items

bool CreerSurModeleSousItem(const TypeSousItem& ASousItem, Cardinal& ANumeroCree) {
  return CreationRendue(&GetServiceSousItem, ANumeroCree,
                        [&](IServiceSousItem& S, Cardinal& N) { S.CreerSurModele(ASousItem, N); });
}

bool ModifierSousItem(Cardinal ANumeroSousItem, const TypeSousItem& ASousItem) {
  return AppelGarde(&GetServiceSousItem, [&](IServiceSousItem& S) { S.Modifier(ANumeroSousItem, ASousItem); });
}

}  // namespace qv
