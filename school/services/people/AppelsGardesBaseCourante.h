// The server's own calls of the staff's, titles', establishments', inspectors', tutors',
// internship links', competences', sub-items', progressions' and teacher authorisations' services
// of the current base (the imports, the web data entry, the administration code), each answering
// whether it went through (school/services/core/AppelsServicesGardes.h: one nested level, rolled
// back when anything is raised). Nothing is raised to the caller.
//
// A creation that makes its article current (the titles, establishments, tutors and tutors'
// internship links) moves the table's cursor only when it succeeded and answers that; the other
// creations hand the new number back (0 when they fail). The staff member's creation also answers
// false when the service answers an error result, its level then rolled back. Logins and
// passwords are given as their ciphered records and passed on as their hexadecimal text (136
// digits for a login, 56 for a password), never deciphered.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Competence.enregistrement.h"
#include "school/tables/assessment/TableDor_SousItem.enregistrement.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.enregistrement.h"
#include "school/tables/lists/TableDor_Civilite.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.enregistrement.h"
#include "school/tables/people/TableDor_Etablissement.enregistrement.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"

namespace qv {

struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

// Staff (IServicePersonnel).
bool CreerPersonnel(const String& ANom, const String& APrenom, Cardinal& ANumeroCree);
bool ModifierCivilitePersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite);
bool ModifierFonctionPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction);
// The default e-mail consent is always corrected (ACorrDefautEmailAutorise true).
bool ModifierEmailPersonnel(Cardinal ANumeroPersonnel, const String& AEmail);
bool ModifierTelephonePortablePersonnel(Cardinal ANumeroPersonnel, const String& ATelephonePortable);
bool ModifierAutorisationPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation);
bool ModifierAutoriseSanctionPersonnel(Cardinal ANumeroPersonnel, Boolean AAutoriseSanction);
bool ModifierCoordonneesPersonnel(Cardinal ANumeroPersonnel, const TypeCoordonnees& ACoordonnees);
bool ModifierAuthentifiantPersonnel(Cardinal ANumeroPersonnel, const TypeAuthentifiant& AAuthentifiant,
                                    Boolean AActualiserDate);
bool ModifierLoginInternetPersonnel(Cardinal ANumeroPersonnel, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseInternetPersonnel(Cardinal ANumeroPersonnel, const TypeMotDePasseCrypte& AMotDePasse,
                                         Boolean AMasquerLeMot);
bool ModifierLoginCASPersonnel(Cardinal ANumeroPersonnel, const TypeLoginCrypte& ALoginCAS);
bool ModifierDestinataireInfosGeneralesPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur);
bool ModifierDestinataireInfosParentPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur);
bool ModifierAvecSMSPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur);
bool ModifierAccepteEmailPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur);
bool ModifierAccepteCourrierPersonnel(Cardinal ANumeroPersonnel, Boolean AValeur);

// Teacher authorisations (IServiceAutorisationProfesseur).
bool ModifierSurModeleAutorisationProfesseur(Cardinal ANumeroAutorisationProfesseur,
                                             const TypeAutorisationProfesseur& AAutorisationProfesseur);

// Titles (IServiceCivilite): the creations make the new title current.
bool CreerSurModeleCivilite(const TypeCivilite& ACivilite);
bool CreerCivilite(const String& ANomCivilite);
bool SupprimerCivilite(Cardinal ANumeroCivilite);

// Competences (IServiceCompetence).
bool CreerSurModeleCompetence(const TypeCompetence& ACompetence, Cardinal& ANumeroCree);
bool CreerCompetence(Cardinal ANumeroElementPilierDeCompetence, Integer AOrdre, const String& ALibelle,
                     const String& AIdCompetence, Boolean ADepuisXML, Cardinal& ANumeroCree);

// Establishments (IServiceEtablissement): the creation makes the new establishment current.
bool CreerEtablissement(const String& ANom, const String& ANumeroRNE, const TypeUtilisationsEtablissement& AUtilisation);
bool SupprimerEtablissement(Cardinal ANumeroEtablissement);
bool ModifierSurModeleEtablissement(Cardinal ANumeroEtablissement, const TypeEtablissement& AEtablissement);
bool ModifierUtilisationEtablissement(Cardinal ANumeroEtablissement, const TypeUtilisationsEtablissement& AUtilisation);
bool ModifierNumeroRNEEtablissement(Cardinal ANumeroEtablissement, const String& ANumeroRNE);
bool ModifierCoordonneesEtablissement(Cardinal ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees);

// Inspectors (IServiceInspecteurPedagogique).
bool CreerInspecteurPedagogique(const String& ANom, const String& APrenom, Cardinal& ANumeroCree);
bool ModifierCiviliteInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, Cardinal ANumeroCivilite);
bool ModifierCoordonneesInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, const TypeCoordonnees& ACoordonnees);
bool ModifierAuthentifiantInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique,
                                                const TypeAuthentifiant& AAuthentifiant, Boolean AActualiserDate);
bool ModifierLoginCASInspecteurPedagogique(Cardinal ANumeroInspecteurPedagogique, const TypeLoginCrypte& ALoginCAS);

// Internship tutors (IServiceMaitreDeStage): the creation makes the new tutor current.
bool CreerMaitreDeStage(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms);
bool ModifierCiviliteMaitreDeStage(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroCivilite);
bool ModifierEmailMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& AEmail);
bool ModifierTelFixeMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ATelFixe);
bool ModifierIndicatifMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& AIndicatif);
bool ModifierTelPortMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ATelPort);
bool ModifierNumeroFaxMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ANumeroFax);
bool ModifierDestMailMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean AEmailAutorise);
bool ModifierDestinataireCourrierMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireLettre);
bool ModifierDestinataireBulletinMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireBulletin);
bool ModifierSMSAutoriseMaitreDeStage(Cardinal ANumeroMaitreDeStage, Boolean ASMSAutorise);
bool ModifierLoginMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin);
bool ModifierLoginCASMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeLoginCrypte& ALoginCAS);
bool ModifierMotDePasseMaitreDeStage(Cardinal ANumeroMaitreDeStage, const TypeMotDePasseCrypte& AMotDePasse,
                                     Boolean AMasquerMotDePasse);
bool ModifierFonctionEntrepriseMaitreDeStage(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroFonctionEntreprise);

// Progressions (IServiceProgression).
bool CreerProgressionParDefaut();

// An exam's meta-subject links (IServiceRelationExamenScolaireMetaMatiere).
bool SupprimerRelationExamenScolaireMetaMatiere(Cardinal ANumeroRelationExamenScolaireMetaMatiere);

// Internship links of tutors (IServiceRelationStageMaitreDeStage, the creation making the new link
// current) and of teachers (IServiceRelationStageProfesseur).
bool CreerRelationStageMaitreDeStage(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage);
bool ModifierAppreciationRelationStageMaitreDeStage(Cardinal ANumeroRelationStageMaitreDeStage,
                                                    const String& AAppreciation);
bool ModifierOrdreHierarchiqueRelationStageMaitreDeStage(Cardinal ANumeroRelationStageMaitreDeStage,
                                                         Integer AOrdreHierarchique);
bool ModifierOrdreHierarchiqueRelationStageProfesseur(Cardinal ANumeroRelation, Integer AOrdreHierarchique);
bool ModifierAppreciationRelationStageProfesseur(Cardinal ANumeroRelation, const String& AAppreciation);

// Sub-items (IServiceSousItem).
bool CreerSurModeleSousItem(const TypeSousItem& ASousItem, Cardinal& ANumeroCree);
bool ModifierSousItem(Cardinal ANumeroSousItem, const TypeSousItem& ASousItem);

}  // namespace qv
