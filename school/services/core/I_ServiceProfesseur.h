// The teachers' remote service, IServiceProfesseur: its 156 operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article (QV_CONVERSIONS_IServiceProfesseur).
// Every array holds teacher numbers.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Professeur.enregistrement.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/Type_Support.h"
#include "school/tables/parameters/Type_TentativeConnexionCompte.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Builds the teachers' remote interface from one macro list of operations, and ties their
// parameters to tables in a second list keyed by parameter name. A caller obtains the interface
// from a proxy list and names a teacher by number; changes to one teacher return nothing, while
// those on an array of teachers return an IResultat. Creation hands the new number back through
// ANumeroCree, which the other operations then take as ANumeroProfesseur.
// CreerProfesseurDepuisEnregistrement stands outside the operation list, so it has no wire number
// and is a plain function of the process that calls it.
class TListeProxiesServicesInvocables;

// The whole list is one logical line joined by backslashes: a line comment inside it would swallow
// every later operation, and a missing backslash would cut the list short. Add a new operation
// after SupprimerTous, since one placed earlier shifts the numbers of all that follow. Parameter
// names matter as much as types: arrays come as ATableauProfesseurs or ATableauProfesseur, and the
// authorisation as ANumeroAutorisation or, in the array form, ANumeroAutorisationProfesseur, so
// the conversion list needs an entry for each spelling. ANumeroIndividu and ANumeroInsee are
// strings, not article numbers, and have none.
#define QV_METHODES_IServiceProfesseur(M) \
  M(void, CreerAvecInfosCompletAvecAuthEtContraintesDef, (Const, String, ANom), (Const, String, APrenom), (Const, String, AAbreviationNom), (Const, String, AInfos), (Valeur, Integer, ANombreDoccurences), (Valeur, Cardinal, ANumeroCivilite), (Valeur, Cardinal, ANumeroDiscipline), (Const, String, ANumeroIndividu), (Valeur, Cardinal, ANumeroStatut), (Const, TypeDuree, AQuotiteAnnuelle), (Const, TypeDuree, AQuotiteService), (Const, TypeDuree, AQuotiteServiceRendu), (Const, TypeDuree, AMaxHeuresServices), (Valeur, Boolean, ARemplacantPotentiel), (Valeur, Cardinal, ANombreHeuresP1), (Valeur, Cardinal, ADemiJourneesAbsence), (Valeur, TDateTime, ADateNaissance), (Valeur, Cardinal, ANumeroVilleNaissance), (Const, String, ADiplome), (Valeur, Cardinal, ANumeroEtablissementVS), (Const, String, ACommentaire), (Const, String, ANumeroInsee), (Valeur, TDateTime, ADateEntreeEchelon), (Valeur, Double, ANoteInspection), (Valeur, Cardinal, ANumeroInspecteur), (Valeur, Cardinal, ANumeroMatierePref), (Valeur, Cardinal, ANumeroAutorisation), (Valeur, Cardinal, ANumeroCoordonnees), (Const, String, ANomJeuneFille), (Valeur, Cardinal, ANumeroGrade), (Valeur, Cardinal, AEchelonGrade), (Valeur, Cardinal, ANumeroModaliteAffectation), (Valeur, Cardinal, ANumeroModaliteService), (Valeur, Cardinal, ANumeroFonctionProf), (Valeur, Cardinal, ANumeroNatureSupport), (Valeur, Cardinal, ANumeroDisciplineRecrut), (Valeur, TypeSupport, ASupport), (Valeur, TDateTime, ADateGrade), (Valeur, TDateTime, ADateAffectation), (Valeur, TDateTime, ADateInspection), (Valeur, Cardinal, ANumeroGeneration), (Const, String, ANUMEN), (Const, String, AParametresInternet), (Valeur, Boolean, AConsultationCDTAutorisee), (Const, String, ACodeProfesseur), (Valeur, TDateTime, ADateDerniereTentativeAuthentification), (Const, TypeTableauTentativeConnexionCompte, ATentativeConnexionCompteAvecEchec), (Valeur, Boolean, ADestinataireInfosGenerales), (Valeur, Boolean, ADestinataireInfosParent), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeProfesseur, AProfesseur), (Valeur, Boolean, ATenterDeRestaurer)) \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeProfesseur, AProfesseur), (Const, TypeCoordonnees, ACoordonnees), (Const, TypeAuthentifiant, AAuthentifiant), (Valeur, Boolean, AActualiserDateAuthentifiant)) \
  M(void, ModifierSurModeleAvecAuthentifiant, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeProfesseur, AProfesseur), (Const, TypeAuthentifiant, AAuthentifiant), (Valeur, Boolean, AActualiserDateAuthentifiant)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ANom)) \
  M(void, ModifierPrenom, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, APrenom)) \
  M(void, ModifierAbreviationNom, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAbreviationNom)) \
  M(TRef<IResultat>, ModifierAbreviationNomTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, String, AAbreviationNom), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierInfos, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AInfos)) \
  M(TRef<IResultat>, ModifierInfosTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, String, AInfos), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNumeroCoordonnees, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Boolean, AAvecSuppression)) \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeCoordonnees, ACoordonnees)) \
  M(void, ModifierAdresse1, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdresse)) \
  M(void, ModifierAdresse2, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdresse)) \
  M(void, ModifierAdresse3, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdresse)) \
  M(void, ModifierAdresse4, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdresse)) \
  M(void, ModifierCodePostal, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ACodePostal)) \
  M(void, ModifierVille, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroVille)) \
  M(TRef<IResultat>, ModifierVilleTableau, (Const, TCardinalDynArray, ATableauProfesseur), (Valeur, Cardinal, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierPaysTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierTelephoneFixe, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ATelephoneFixe)) \
  M(void, ModifierTelephonePortable, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ATelephonePortable)) \
  M(void, ModifierIndicatif, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAIndicatif)) \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AEmail), (Valeur, Boolean, ACorrDefautEmailAutorise)) \
  M(TRef<IResultat>, ModifierEmailTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, String, AEmail), (Valeur, Boolean, ACorrDefautEmailAutorise), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroCivilite)) \
  M(TRef<IResultat>, ModifierCiviliteTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroDiscipline)) \
  M(TRef<IResultat>, ModifierDisciplineTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierTravailEnDemiJournee, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, ATravailEnDemiJournee)) \
  M(TRef<IResultat>, ModifierTravailEnDemiJourneeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, ATravailEnDemiJournee), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierQuotiteAnnuelle, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeDuree, AQuotiteAnnuelle)) \
  M(TRef<IResultat>, ModifierQuotiteAnnuelleTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, TypeDuree, AQuotiteAnnuelle), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierQuotiteService, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeDuree, AQuotiteService)) \
  M(TRef<IResultat>, ModifierQuotiteServiceTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, TypeDuree, AQuotiteService), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierQuotiteServiceRendu, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeDuree, AQuotiteServiceRendu)) \
  M(void, ModifierMaxHeuresParJour, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AMaxHeuresParJour)) \
  M(TRef<IResultat>, ModifierMaxHeuresParJourTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AMaxHeuresParJour), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMaxHeuresMatin, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AMaxHeuresMatin)) \
  M(TRef<IResultat>, ModifierMaxHeuresMatinTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AMaxHeuresMatin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMaxHeuresApresMidi, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AMaxHeuresApresMidi)) \
  M(TRef<IResultat>, ModifierMaxHeuresApresMidiTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AMaxHeuresApresMidi), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMaxHeuresServices, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeDuree, AMaxHeuresServices)) \
  M(TRef<IResultat>, ModifierMaxHeuresServicesTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, TypeDuree, AMaxHeuresServices), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMaxMatinsTravailles, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AMaxMatinsTravailles)) \
  M(TRef<IResultat>, ModifierMaxMatinsTravaillesTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AMaxMatinsTravailles), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMaxApresMidisTravailles, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AMaxApresMidisTravailles)) \
  M(TRef<IResultat>, ModifierMaxApresMidisTravaillesTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AMaxApresMidisTravailles), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierJoursLibresGarantis, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AJoursLibresGarantis)) \
  M(TRef<IResultat>, ModifierJoursLibresGarantisTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AJoursLibresGarantis), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDemiJoursLibresGarantis, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ADemiJoursLibresGarantis)) \
  M(TRef<IResultat>, ModifierDemiJoursLibresGarantisTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ADemiJoursLibresGarantis), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierStatut, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroStatut)) \
  M(TRef<IResultat>, ModifierStatutTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroStatut), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRemplacantPotentiel, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, ARemplacantPotentiel)) \
  M(TRef<IResultat>, ModifierRemplacantPotentielTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, ARemplacantPotentiel), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNombreHeuresP1, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANombreHeuresP1)) \
  M(TRef<IResultat>, ModifierNombreHeuresP1Tableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANombreHeuresP1), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateNaissance, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateNaissance)) \
  M(void, ModifierVilleNaissance, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroVilleNaissance)) \
  M(TRef<IResultat>, ModifierVilleNaissanceTableau, (Const, TCardinalDynArray, ATableauProfesseur), (Valeur, Cardinal, ANumeroVilleNaissance), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDiplome, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ADiplome)) \
  M(TRef<IResultat>, ModifierDiplomeTableau, (Const, TCardinalDynArray, ATableauProfesseur), (Const, String, ADiplome), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEtablissementVS, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroEtablissementVS)) \
  M(TRef<IResultat>, ModifierEtablissementVSTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroEtablissementVS), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ACommentaire)) \
  M(void, ModifierDateEntreeEchelon, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateEntreeEchelon)) \
  M(TRef<IResultat>, ModifierDateEntreeEchelonTableau, (Const, TCardinalDynArray, ATableauProfesseur), (Valeur, TDateTime, ADateEntreeEchelon), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNoteInspection, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Double, ANoteInspection)) \
  M(void, ModifierInspecteur, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroInspecteur)) \
  M(void, ModifierNumeroInsee, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AInsee)) \
  M(void, ModifierMatierePref, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroMatiere)) \
  M(TRef<IResultat>, ModifierMatierePrefTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAccepteSMS, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AAccepteSMS)) \
  M(TRef<IResultat>, ModifierAccepteSMSTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, AAccepteSMS), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierJoursEcourtesMatin, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AJoursEcourtesMatin)) \
  M(TRef<IResultat>, ModifierJoursEcourtesMatinTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AJoursEcourtesMatin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierHeuresEcourteesMatin, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AHeuresEcourteesMatin)) \
  M(TRef<IResultat>, ModifierHeuresEcourteesMatinTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AHeuresEcourteesMatin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierJoursEcourtesApresMidi, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AJoursEcourtesApresMidi)) \
  M(TRef<IResultat>, ModifierJoursEcourtesApresMidiTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AJoursEcourtesApresMidi), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierHeuresEcourteesApresMidi, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AHeuresEcourteesApresMidi)) \
  M(TRef<IResultat>, ModifierHeuresEcourteesApresMidiTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AHeuresEcourteesApresMidi), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierJoursConcernesDemiPension, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeJoursSemaine, AJoursConcernesDemiPension)) \
  M(void, AjouterOuRetirerJoursDansJoursConcernesDemiPension, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeJoursSemaine, AJours), (Valeur, Boolean, AAjout)) \
  M(void, ModifierAutorisation, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroAutorisation)) \
  M(TRef<IResultat>, ModifierAutorisationTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroAutorisationProfesseur), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, AffecterContraintesInitiales, (Valeur, Cardinal, ANumeroProfesseur)) \
  M(void, ModifierLoginInternet, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ALogin)) \
  M(void, ModifierLoginInternetSelonMode, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TypeModeCalculLogin, AModeLogin)) \
  M(TRef<IResultat>, ModifierLoginInternetSelonModeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeModeCalculLogin, AModeLogin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierMotDePasseInternet, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AMotDePasseInternet), (Valeur, Boolean, AMasquerLeMot)) \
  M(TRef<IResultat>, ModifierMotDePasseInternetTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, String, AMotDePasseInternet), (Valeur, Boolean, AMasquerLeMot), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAleatoirementMotDePasseInternet, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AMasquerLeMot), (Valeur, Cardinal, ATailleMotDePasse)) \
  M(TRef<IResultat>, ModifierAleatoirementMotDePasseInternetTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, AMasquerLeMot), (Valeur, Cardinal, ATailleMotDePasse), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAuthentifiant, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeAuthentifiant, AAuthentifiant), (Valeur, Boolean, AActualiserDate)) \
  M(void, ModifierAuthentifiantENT, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeAuthentifiant, AAuthentifiantENT), (Valeur, Boolean, AActualiserDate)) \
  M(void, ModifierAuthentifiantCAS, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, Boolean, AActualiserDate)) \
  M(void, ModifierAuthentifiantDastrel, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeAuthentifiant, AAuthentifiantDastrel), (Valeur, Boolean, AActualiserDate)) \
  M(void, ModifierMotDePasseDastrel, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AMotDePasse), (Valeur, Boolean, AMasquerLeMot)) \
  M(TRef<IResultat>, ModifierMotDePasseDastrelTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, String, AMotDePasse), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierLoginENT, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ALogin)) \
  M(void, ModifierLoginENTSelonMode, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TypeModeCalculLogin, AModeLogin)) \
  M(TRef<IResultat>, ModifierLoginENTSelonModeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeModeCalculLogin, AModeLogin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierLoginCAS, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ALoginCAS)) \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant)) \
  M(void, ModifierNomJeuneFille, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ANomJeuneFille)) \
  M(void, ModifierGrade, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroGrade)) \
  M(TRef<IResultat>, ModifierGradeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroGrade), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEchelonGrade, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, AEchelonGrade)) \
  M(TRef<IResultat>, ModifierEchelonGradeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, AEchelonGrade), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierModaliteAffectation, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroModaliteAffectation)) \
  M(TRef<IResultat>, ModifierModaliteAffectationTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroModaliteAffectation), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierModaliteService, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroModaliteService)) \
  M(TRef<IResultat>, ModifierModaliteServiceTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroModaliteService), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierFonctionProf, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroFonctionProf)) \
  M(TRef<IResultat>, ModifierFonctionProfTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroFonctionProf), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNatureSupport, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroNatureSupport)) \
  M(TRef<IResultat>, ModifierNatureSupportTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroNatureSupport), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDisciplineRecrut, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroDisciplineRecrut)) \
  M(TRef<IResultat>, ModifierDisciplineRecrutTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ANumeroDisciplineRecrut), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSupport, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TypeSupport, ASupport)) \
  M(TRef<IResultat>, ModifierSupportTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeSupport, ASupport), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateGrade, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateGrade)) \
  M(TRef<IResultat>, ModifierDateGradeTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TDateTime, ADateGrade), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateAffectation, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateAffectation)) \
  M(TRef<IResultat>, ModifierDateAffectationTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TDateTime, ADateAffectation), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDateInspection, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateInspection)) \
  M(TRef<IResultat>, ModifierDateInspectionTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TDateTime, ADateInspection), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierNumeroGeneration, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroGeneration)) \
  M(void, ModifierNUMEN, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ANUMEN)) \
  M(void, ModifierAutorisationConsultationCDT, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AAutoriser)) \
  M(TRef<IResultat>, ModifierAutorisationConsultationCDTTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, AAutoriser), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierParametresInternet, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AParametresInternet)) \
  M(void, ModifierDateDerniereModificationMotDePasseInternet, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereModificationMotDePasse)) \
  M(void, ModifierDateDerniereConnexionInternet, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADate)) \
  M(void, ModifierDateDerniereTentativeConnexionCompteAvecEchec, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereTentative)) \
  M(void, ModifierAccepteEmail, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AAccepteEmail)) \
  M(TRef<IResultat>, ModifierAccepteEmailTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, AAccepte), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierAccepteCourrier, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AAccepteCourrier)) \
  M(TRef<IResultat>, ModifierAccepteCourrierTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, AAccepte), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDestinataireInfosGenerales, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, ADestinataireInfosGenerales)) \
  M(TRef<IResultat>, ModifierDestinataireInfosGeneralesTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, ADestinataireInfosGenerales), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDestinataireInfosParent, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, ADestinataireInfosParent)) \
  M(TRef<IResultat>, ModifierDestinataireInfosParentTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Boolean, ADestinataireInfosParent), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, ReInitialiserContraintesTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, ModifierJoursConcernesDemiPensionTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, TypeJoursSemaine, AJoursConcernesDemiPension), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Const, TypeJoursSemaine, AJours), (Valeur, Boolean, AAjout), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, AffecterMotDePasseDastrelAleatoireTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, Cardinal, ATailleMotDePasse), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, InitialiserMotDePasseDastrelTableau, (Const, TCardinalDynArray, ATableauProfesseurs)) \
  M(void, RemplirTableauSansPhoto, (Out, TCardinalDynArray, ATableauProfesseurs)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfesseur)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))

// This line must follow the operation list, as it passes only the interface's name and GUID and a
// macro has to be defined before the line that expands it. The conversion list is defined further
// down, so it takes no part here. The GUID does not depend on the list: if operations are
// reordered, a client built with the old order still finds the service by the same GUID but sends
// numbers that now mean other operations. Both ends therefore have to be built from the same list.
QV_INTERFACE_SERVICE(IServiceProfesseur, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceProfesseur(D)                        \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                       \
  D(Numero, ANumeroCree, TXiProfesseur)                             \
  D(Numero, ATableauProfesseurs.Elements, TXiProfesseur)            \
  D(Numero, ATableauProfesseur.Elements, TXiProfesseur)             \
  D(Enregistrement, AProfesseur, TXiProfesseur)                     \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)                   \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)               \
  D(Enregistrement, AAuthentifiantENT, TXiAuthentifiant)            \
  D(Enregistrement, AAuthentifiantCAS, TXiAuthentifiant)            \
  D(Enregistrement, AAuthentifiantDastrel, TXiAuthentifiant)        \
  D(Numero, ANumeroCoordonnees, TXiCoordonnees)                     \
  D(Numero, ANumeroCivilite, TXiCivilite)                           \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                       \
  D(Numero, ANumeroDisciplineRecrut, TXiDiscipline)                 \
  D(Numero, ANumeroStatut, TXiStatut)                               \
  D(Numero, ANumeroVille, TXiVille)                                 \
  D(Numero, ANumeroVilleNaissance, TXiVille)                        \
  D(Numero, ANumeroPays, TXiPays)                                   \
  D(Numero, ANumeroEtablissementVS, TXiEtablissement)               \
  D(Numero, ANumeroInspecteur, TXiInspecteurPedagogique)            \
  D(Numero, ANumeroMatierePref, TXiMatiere)                         \
  D(Numero, ANumeroMatiere, TXiMatiere)                             \
  D(Numero, ANumeroAutorisation, TXiAutorisationProfesseur)         \
  D(Numero, ANumeroAutorisationProfesseur, TXiAutorisationProfesseur) \
  D(Numero, ANumeroGrade, TXiGrade)                                 \
  D(Numero, ANumeroModaliteAffectation, TXiModaliteAffectation)     \
  D(Numero, ANumeroModaliteService, TXiModaliteService)             \
  D(Numero, ANumeroFonctionProf, TXiFonctionProf)                   \
  D(Numero, ANumeroNatureSupport, TXiNatureSupport)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* AListe);
// The full creation of a teacher from a whole record keeping its EstExtrait, by the base's own
// teachers' service (a stored teacher read back); raises when AService is not that service.
Cardinal CreerProfesseurDepuisEnregistrement(IServiceProfesseur& AService, const TypeProfesseur& AProfesseur);

}  // namespace qv
