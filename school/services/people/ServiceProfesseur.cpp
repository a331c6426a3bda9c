/*
 * Creates and changes teachers' records together with the rows that hang on them: constraints,
 * login records, address, availability and history. Creation builds the constraints and login rows
 * first, in one transaction, so that the teacher is written with numbers that already exist.
 * Setters read the record, change a copy and write it back whole; array forms give a one-teacher
 * method to a shared runner that receives the caller's error option. Taking the names of a former
 * teacher can move that one's history to the teacher and delete the former record. Login and
 * password methods share FAuthentifiants, bound to the same table.
 */
#include "school/services/people/ServiceProfesseur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Erreur.h"
#include "services/ExceptionsServices.h"
#include "services/ResultatsServices.h"
#include "tables/ResultatBase.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/services/core/ReglesContraintes.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceProfesseur, TServicesBaseTransactionnel)

TRef<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceProfesseur>(AListe);
}

namespace {

// The largest password the login record holds.
constexpr Cardinal CTailleMotDePasseMax = 12;

// Accepts sizes 1 to 12: 0 and 13 both raise ERangeError with the parameter's name as message. The
// array methods also call it once for this check alone and drop the password it returns.
TypeMotDePasseCrypte MotDePasseAleatoire(Cardinal ATaille) {
  if (ATaille < 1 || ATaille > CTailleMotDePasseMax) throw ERangeError(u"ATailleMotDePasse");
  return GenererMotDePasseAleatoire(ATaille);
}

// Turns a plain integer into the array's index type so that loops can compute slots. Slots 0 to 9
// are shifted by day, while slot 10 is a running count that is set back to 0 with a password
// change; the caller must stay within 0 to 10.
Word& Compteur(TypeTableauTentativeConnexionCompte& ACompteurs, int AIndice) {
  return ACompteurs[static_cast<TypeIndiceTentativeConnexionCompte>(AIndice)];
}
// One more, a counter at its maximum staying there.
void Incrementer(Word& ACompteur) {
  // Word has 16 bits: without the test, 65535 plus one would wrap to 0 and the recorded failures
  // would disappear.
  if (ACompteur < 0xFFFF) ++ACompteur;
}

}  // namespace

// FAuthentifiants receives FTable, and C++ initialises members in the order of their declaration,
// so the class must keep FTable declared before FAuthentifiants.
TServiceProfesseur::TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiProfesseur>(ABase)),
      FAuthentifiants(this, FTable, GConnex_PersonnelProfs) {
  Recenser<IServiceProfesseur>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceProfesseur, AListeProxies, ABase);
}

// Reads the record, lets AChanger work on a local copy and writes the whole copy back. If AChanger
// raises, nothing has been written. It makes no check that the teacher may be changed, so setters
// that need one call VerifierArticleModifiable beforehand.
void TServiceProfesseur::ModifierProfesseur(Cardinal ANumero, const std::function<void(TypeProfesseur&)>& AChanger) {
  TypeProfesseur P;
  FTable->LireArticleExistant(ANumero, P);
  AChanger(P);
  FTable->Modifier(ANumero, P);
}

// Common path of the array setters: AModifier is run for the teachers of ATableau and AOption is
// handed on to decide what a failure does to the rest. The rules for one teacher therefore stay in
// the single method and need no copy here.
TRef<IResultat> TServiceProfesseur::ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                                    const std::function<void(Cardinal)>& AModifier) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, AModifier);
}

// ---- Creation

void TServiceProfesseur::CreerAuthentifiantsInitiaux(TypeProfesseur& AProfesseur) const {
  // Completes a record that is about to be created: a login number that names an existing record
  // is kept, any other is replaced by a new initial record. The CAS genre is not in the list, so
  // no CAS record is made here.
  for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_ENT, GAut_Dastrel}) {
    // The last branch stands for GAut_Dastrel without testing it. A genre added to the loop would
    // fall into that branch and read the wrong field unless it gets a branch of its own.
    const Cardinal Actuel = G == GAut_Dorvan ? AProfesseur.NumeroAuthentifiant
                            : G == GAut_ENT  ? AProfesseur.NumeroAuthentifiantENT
                                             : AProfesseur.NumeroAuthentifiantDastrel;
    // AProfesseur is passed to be changed: the record is completed in place, and the caller then
    // writes it with the table's Creer.
    if (!FAuthentifiants.Existe(Actuel)) FAuthentifiants.CreerInitial(AProfesseur, G);
  }
}

// Adds a constraints row holding the table's defaults and returns its number. A new row is made at
// each call, so changing one teacher's constraints leaves the others' alone. The callers run it
// inside their transaction, which removes the row again if the teacher cannot be written.
Cardinal TServiceProfesseur::CreerContraintesDefaut() {
  auto* Contraintes = TableDeBase<TXiContraintesProfesseur>(BaseXi());
  TypeContraintesProfesseur C;
  Contraintes->InitialiserContenu(C);
  return Contraintes->Creer(C);
}

// Starts from the table's default record, copies the parameters over it one by one, then hands
// over to CreerDepuisEnregistrement. Fields without a parameter keep their default. Unlike Creer,
// this path looks for no former teacher, copies no availability and makes no default links to
// levels.
void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const String& ANom, const String& APrenom, const String& AAbreviationNom, const String& AInfos,
    Integer ANombreDoccurences, Cardinal ANumeroCivilite, Cardinal ANumeroDiscipline, const String& ANumeroIndividu,
    Cardinal ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService,
    const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, Boolean ARemplacantPotentiel,
    Cardinal ANombreHeuresP1, Cardinal ADemiJourneesAbsence, TDateTime ADateNaissance, Cardinal ANumeroVilleNaissance,
    const String& ADiplome, Cardinal ANumeroEtablissementVS, const String& ACommentaire, const String& ANumeroInsee,
    TDateTime ADateEntreeEchelon, Double ANoteInspection, Cardinal ANumeroInspecteur, Cardinal ANumeroMatierePref,
    Cardinal ANumeroAutorisation, Cardinal ANumeroCoordonnees, const String& ANomJeuneFille, Cardinal ANumeroGrade,
    Cardinal AEchelonGrade, Cardinal ANumeroModaliteAffectation, Cardinal ANumeroModaliteService,
    Cardinal ANumeroFonctionProf, Cardinal ANumeroNatureSupport, Cardinal ANumeroDisciplineRecrut, TypeSupport ASupport,
    TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection, Cardinal ANumeroGeneration,
    const String& ANUMEN, const String& AParametresInternet, Boolean AConsultationCDTAutorisee,
    const String& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, Boolean ADestinataireInfosGenerales,
    Boolean ADestinataireInfosParent, Cardinal& ANumeroCree) {
  TypeProfesseur P;
  // Must precede the assignments: it fills the whole record, and would wipe them if it came later.
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  P.AbreviationNom = AAbreviationNom;
  P.Infos = AInfos;
  P.NombreDOccurences = ANombreDoccurences;
  P.NumeroCivilite = ANumeroCivilite;
  P.NumeroDiscipline = ANumeroDiscipline;
  P.NumeroIndividu = ANumeroIndividu;
  P.NumeroStatut = ANumeroStatut;
  P.QuotiteAnnuelle = AQuotiteAnnuelle;
  P.QuotiteService = AQuotiteService;
  P.QuotiteServiceRendu = AQuotiteServiceRendu;
  P.MaxHeuresServices = AMaxHeuresServices;
  P.RemplacantPotentiel = ARemplacantPotentiel;
  P.NombreHeuresP1 = ANombreHeuresP1;
  P.DemiJourneesAbsence = ADemiJourneesAbsence;
  P.DateNaissance = ADateNaissance;
  P.NumeroVilleNaissance = ANumeroVilleNaissance;
  P.Diplome = ADiplome;
  P.NumeroEtablissementVS = ANumeroEtablissementVS;
  P.Commentaire = ACommentaire;
  P.NumeroInsee = ANumeroInsee;
  P.DateEntreeEchelon = ADateEntreeEchelon;
  P.NoteInspection = ANoteInspection;
  P.NumeroInspecteur = ANumeroInspecteur;
  P.NumeroMatierePref = ANumeroMatierePref;
  P.NumeroAutorisation = ANumeroAutorisation;
  P.NumeroCoordonnees = ANumeroCoordonnees;
  P.NomJeuneFille = ANomJeuneFille;
  P.NumeroGrade = ANumeroGrade;
  P.EchelonGrade = AEchelonGrade;
  P.NumeroModaliteAffectation = ANumeroModaliteAffectation;
  P.NumeroModaliteService = ANumeroModaliteService;
  P.NumeroFonctionProf = ANumeroFonctionProf;
  P.NumeroNatureSupport = ANumeroNatureSupport;
  P.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
  P.Support = ASupport;
  P.DateGrade = ADateGrade;
  P.DateAffectation = ADateAffectation;
  P.DateInspection = ADateInspection;
  P.NumeroGeneration = ANumeroGeneration;
  P.NUMEN = ANUMEN;
  P.ParametresInternet = AParametresInternet;
  P.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
  P.CodeProfesseur = ACodeProfesseur;
  P.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
  P.TentativeConnexionCompteAvecEchec = ATentativeConnexionCompteAvecEchec;
  P.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  P.DestinataireInfosParent = ADestinataireInfosParent;
  // With false, EstExtrait goes back to its default. The login numbers and the constraints number
  // cannot be chosen by the caller, as the called method makes its own.
  ANumeroCree = CreerDepuisEnregistrement(P, false);
}

// Creates a teacher from a model without letting the two share dependent rows. Identity, load
// figures and the four login numbers are taken from a fresh default record, and constraints and
// logins are then made anew. AGarderEstExtrait alone decides whether EstExtrait follows the model.
Cardinal TServiceProfesseur::CreerDepuisEnregistrement(const TypeProfesseur& AProfesseur, bool AGarderEstExtrait) {
  TypeProfesseur P = AProfesseur;
  TypeProfesseur Defaut;
  FTable->InitialiserContenu(Defaut);
  P.Ident = Defaut.Ident;
  P.OccupationPonderee = Defaut.OccupationPonderee;
  P.AHE = Defaut.AHE;
  P.Decharge = Defaut.Decharge;
  P.DureeRestante = Defaut.DureeRestante;
  if (!AGarderEstExtrait) P.EstExtrait = Defaut.EstExtrait;
  P.NumeroDozeZod = Defaut.NumeroDozeZod;
  // Without these resets the copy would share its model's logins. If the model holds login record
  // 12, CreerAuthentifiantsInitiaux would find that 12 exists, keep it, and two teachers would
  // then change the same login and password.
  P.NumeroAuthentifiant = Defaut.NumeroAuthentifiant;
  P.NumeroAuthentifiantENT = Defaut.NumeroAuthentifiantENT;
  P.NumeroAuthentifiantDastrel = Defaut.NumeroAuthentifiantDastrel;
  P.NumeroAuthentifiantCAS = Defaut.NumeroAuthentifiantCAS;
  Cardinal Numero = 0;
  // The constraints row, the login records and the teacher stand or fall together. If the table
  // refuses the teacher, the exception leaves the transaction and the rows made just before go
  // with it.
  DansTransaction(this, [&] {
    // Both steps write numbers into P, so they have to come before P is stored.
    P.NumeroContraintes = CreerContraintesDefaut();
    CreerAuthentifiantsInitiaux(P);
    Numero = FTable->Creer(P);
  });
  return Numero;
}

// The creation from a record is not reached through the interface, hence the cast to the class
// itself. Another implementation of IServiceProfesseur, such as a proxy, gives null and raises
// before anything is created. The true passed on keeps the model's EstExtrait.
Cardinal CreerProfesseurDepuisEnregistrement(IServiceProfesseur& AService, const TypeProfesseur& AProfesseur) {
  auto* Service = dynamic_cast<TServiceProfesseur*>(&AService);
  if (!Service) throw Exception(u"IServiceProfesseur : la création depuis un enregistrement demande le service de la base");
  return Service->CreerDepuisEnregistrement(AProfesseur, true);
}

// Builds a teacher from the two names alone. In one transaction it makes the constraints and
// logins, then the record, then what is attached to the record's number: availability, level links
// and the history of a former teacher of the same names.
void TServiceProfesseur::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    // 0 means that no former teacher has these names, and the restoration further down is then
    // skipped.
    const Cardinal Ancien = TableDeBase<TXiProfesseurHistorique>(BaseXi())->GetNumeroDeNomPrenom(ANom, APrenom, true);
    TypeProfesseur P;
    FTable->InitialiserContenu(P);
    P.NumeroContraintes = CreerContraintesDefaut();
    // The names go in before the login records are completed, because these are built from this
    // same record.
    P.Nom = ANom;
    P.Prenom = APrenom;
    CreerAuthentifiantsInitiaux(P);
    // Placed after the dependent rows have been made, so that the numbers P now holds for them can
    // be resolved.
    FTable->VerifierReferencements(&P);
    const Cardinal Numero = FTable->Creer(P);
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The base's empty teacher serves as the model for availability. A base without one gives 0
    // and nothing is copied. The copy needs the new number, so it cannot run before the record
    // exists.
    if (const Cardinal Modele = FTable->NumeroProfesseurVide())
      ServiceRecense<IServiceDisponibilite>(S)->CopierArticle(GA_Professeur, Modele, Numero, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationProfNiveau>(S)->CreerDefautDuProfesseur(Numero);
    // No search for duplicates is asked for: the teacher has just been created, so no history line
    // can carry his number yet.
    if (Ancien) RendreHistorique(Numero, Ancien, false);
    // Photos are kept by number: one already stored under the number just given would otherwise
    // appear as the new teacher's.
    ServiceRecense<IServicePhotos>(S)->SupprimerPhoto(PHOTO_Professeur, Numero);
    // Set as the last step, so a failure in any step above leaves the caller's variable untouched.
    ANumeroCree = Numero;
  });
}

// Used when an existing teacher takes new names. If a former teacher bears them, his history
// passes to ANumero, this time with the search for duplicates, since the teacher may already have
// lines of his own. It opens no transaction itself and counts on its callers to be inside one.
void TServiceProfesseur::RestaurerDepuisHistorique(Cardinal ANumero, const String& ANom, const String& APrenom) {
  if (const Cardinal Ancien = TableDeBase<TXiProfesseurHistorique>(BaseXi())->GetNumeroDeNomPrenom(ANom, APrenom, true))
    RendreHistorique(ANumero, Ancien, true);
}

// Moves what belongs to the former teacher AAncien to the teacher ANumero: history lines,
// past-year evaluations, competence results and sub-item results, then deletes the former record.
// These rows are found through AAncien, so the deletion has to stay last. The method must run in
// its caller's transaction, or a failure halfway would leave the history split between two people.
void TServiceProfesseur::RendreHistorique(Cardinal ANumero, Cardinal AAncien, bool ASansDoublon) {
  using L = TypeListeProfesseur;
  const TListeProxiesServicesInvocables* S = ListeProxies();
  const auto* Lignes = TableDeBase<TXiHistorique>(BaseXi());
  const TRef<IServiceHistorique> Historique = ServiceRecense<IServiceHistorique>(S);
  for (const Cardinal H : Lignes->GetListeHistoriquesDeProfesseur(AAncien, PH_ProfesseurHistorique)) {
    // Inside this loop L is the history line and hides the alias L of the list type; the alias is
    // visible again after the loop, where L::ResultatsCompetenceDeLAncien uses it.
    TypeHistorique L;
    // A father deleted below took its children with it: those already gone are passed over.
    if (!Lignes->ArticleExiste(H)) continue;
    // Looks for a line with the same key but with the teacher in place of the former one. Say
    // former 7 and teacher 40 both have a line for one pupil, subject, class and year: 40 keeps
    // his and 7's is deleted. Without such a twin, 7's line is given to 40. When ASansDoublon is
    // false, the line is not even read.
    if (ASansDoublon && Lignes->LireArticle(H, L) &&
        Lignes->GetNumeroHistorique(L.Annee, L.NumeroNiveau, L.GenreEleveHistorique, L.NumeroEleve, L.NumeroMetaMatiere,
                                    L.NumeroMatiere, PH_Professeur, ANumero, L.GenreClasseHistorique, L.NumeroClasse))
      Historique->Supprimer(H);
    else
      Historique->ModifierNumeroProfesseur(H, PH_Professeur, ANumero);
  }
  // Each past-year evaluation of the former teacher, read, made the teacher's and written back whole.
  const TRef<IServiceEvaluationHistorique> Evaluations = ServiceRecense<IServiceEvaluationHistorique>(S);
  const auto* Passees = TableDeBase<TXiEvaluationHistorique>(BaseXi());
  for (const Cardinal E : Passees->GetListeEvaluationsDIndividu(AAncien, tGI_ProfesseurHistorique)) {
    TypeEvaluationHistorique R;
    if (!Passees->LireArticle(E, R)) continue;
    // Genre and number change together because the number counts in the table that the genre
    // designates: 7 as former teacher and 7 as teacher are two different people.
    R.GenreIndividu = tGI_Professeur;
    R.NumeroIndividu = ANumero;
    Evaluations->ModifierSurModele(E, R);
  }
  // The list is built from AAncien just before the call and the whole of it is handed over in one
  // go; the option lets the remaining results move when one is refused.
  ServiceRecense<IServiceRelationEleveCompetence>(S)->ModifierIndividuTableau(
      Liste(L::ResultatsCompetenceDeLAncien, ANumero, AAncien), tGI_Professeur, ANumero, OOT_ContinuerSiErreur);
  ServiceRecense<IServiceRelationEleveSousItem>(S)->ModifierIndividuTableau(
      Liste(L::ResultatsSousItemDeLAncien, ANumero, AAncien), tGI_Professeur, ANumero, OOT_ContinuerSiErreur);
  // From here on the former teacher can no longer be found by name, so a later change of name does
  // not restore him a second time.
  ServiceRecense<IServiceProfesseurHistorique>(S)->Supprimer(AAncien);
}

// ---- Whole records and names

void TServiceProfesseur::ModifierSurModele(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                                           Boolean ATenterDeRestaurer) {
  // Replaces the whole record by the model after two checks, that the teacher may be changed and
  // that the model's references hold. Both come before the restoration, so a refused model moves
  // no history.
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroProfesseur);
    FTable->VerifierReferencements(&AProfesseur);
    if (ATenterDeRestaurer) RestaurerDepuisHistorique(ANumeroProfesseur, AProfesseur.Nom, AProfesseur.Prenom);
    TypeProfesseur P = AProfesseur;
    // Ident is taken from the stored record: the model may come from another teacher or from an
    // empty record, and must not change the identity of this one.
    P.Ident = FTable->Lire(ANumeroProfesseur).Ident;
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(
    Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur, const TypeCoordonnees& ACoordonnees,
    const TypeAuthentifiant& AAuthentifiant, Boolean AActualiserDateAuthentifiant) {
  // Checked ahead of the transaction, so a teacher who may not be changed costs no transaction;
  // ModifierSurModele checks again for callers who come to it directly.
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  DansTransaction(this, [&] {
    // The record goes first because the following steps read the teacher again. If the model
    // brings login record 31, it is 31 that ModifierAuthentifiant changes, not the one the teacher
    // had before. The false means that new names in the model restore no history on this path.
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(Cardinal ANumeroProfesseur,
                                                            const TypeProfesseur& AProfesseur,
                                                            const TypeAuthentifiant& AAuthentifiant,
                                                            Boolean AActualiserDateAuthentifiant) {
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  DansTransaction(this, [&] {
    // The three-step variant without the address. The outer transaction ties the record to the
    // login: a model without an existing login record makes the second step raise, and the record
    // is then not changed either.
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

// The former teacher is searched with the new surname and the first name already stored, the pair
// the teacher will have once the change is done.
void TServiceProfesseur::ModifierNom(Cardinal ANumeroProfesseur, const String& ANom) {
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  DansTransaction(this, [&] {
    // This copy is read before the restoration and written back whole after it. A step added to
    // the restoration that changed the teacher's own row would be overwritten by the final
    // Modifier.
    TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    RestaurerDepuisHistorique(ANumeroProfesseur, ANom, P.Prenom);
    P.Nom = ANom;
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

// Mirror of ModifierNom: here the stored surname is paired with the new first name, and the
// history passes over before the record is written.
void TServiceProfesseur::ModifierPrenom(Cardinal ANumeroProfesseur, const String& APrenom) {
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  DansTransaction(this, [&] {
    TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    RestaurerDepuisHistorique(ANumeroProfesseur, P.Nom, APrenom);
    P.Prenom = APrenom;
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

// ---- Setters of one value with more behaviour (the plain ones are declared)

#define QV_MODIFIABLE_ VerifierArticleModifiable(FTable, ANumeroProfesseur)

// Keeps the rule that the service given does not exceed the quota. With a quota of 18 hours and 16
// given, a new quota of 15 brings the given hours down to 15, while a new quota of 20 leaves them
// at 16.
void TServiceProfesseur::ModifierQuotiteService(Cardinal ANumeroProfesseur, const TypeDuree& AQuotiteService) {
  QV_MODIFIABLE_;
  ModifierProfesseur(ANumeroProfesseur, [&](TypeProfesseur& P) {
    P.QuotiteService = AQuotiteService;
    if (P.QuotiteServiceRendu.Comparer(P.QuotiteService) > 0) P.QuotiteServiceRendu = P.QuotiteService;
  });
}

// A value above the quota is lowered, not refused: 20 hours asked with a quota of 18 store 18. The
// caller gets no signal, so a screen should read the record again to show what was kept.
void TServiceProfesseur::ModifierQuotiteServiceRendu(Cardinal ANumeroProfesseur, const TypeDuree& AQuotiteServiceRendu) {
  QV_MODIFIABLE_;
  ModifierProfesseur(ANumeroProfesseur, [&](TypeProfesseur& P) {
    P.QuotiteServiceRendu = AQuotiteServiceRendu;
    if (P.QuotiteServiceRendu.Comparer(P.QuotiteService) > 0) P.QuotiteServiceRendu = P.QuotiteService;
  });
}

// The forecast needs that proposed the teacher as a teacher of his discipline go back to not
// assigned, with no wished and no proposed teacher.
void TServiceProfesseur::ModifierDiscipline(Cardinal ANumeroProfesseur, Cardinal ANumeroDiscipline) {
  QV_MODIFIABLE_;
  TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
  DansTransaction(this, [&] {
    P.NumeroDiscipline = ANumeroDiscipline;
    FTable->Modifier(ANumeroProfesseur, P);
    // The needs are read inside the transaction, after the new discipline has been stored, and are
    // then released in one call.
    const TCardinalDynArray Besoins =
        TableDeBase<TXiProfesseurPrevisionnel>(BaseXi())->NumerosProposesPourLaDiscipline(ANumeroProfesseur);
    // OOT_AnnulerSiErreur asks for all or nothing, so that a refused need does not leave the
    // others half released.
    ServiceRecense<IServiceProfesseurPrevisionnel>(ListeProxies())
        ->ModifierEtatServiceEtProfsTableau(Besoins, NonAttribue, ceInconnu, 0, 0, OOT_AnnulerSiErreur);
  });
}

// A subject the teacher has no link to yet (but the built-in one) becomes a link made by hand,
// his main subject; an existing link is left as it is.
void TServiceProfesseur::ModifierMatierePref(Cardinal ANumeroProfesseur, Cardinal ANumeroMatiere) {
  // An unknown subject is refused before the teacher is read or anything is written.
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere);
  QV_MODIFIABLE_;
  TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
  DansTransaction(this, [&] {
    P.NumeroMatierePref = ANumeroMatiere;
    FTable->Modifier(ANumeroProfesseur, P);
    const auto* Liens = TableDeBase<TXiRelationProfMatiere>(BaseXi());
    // This return leaves the lambda and not the transaction's work: the preferred subject stored
    // just above is kept, and no link is added or altered.
    if (ANumeroMatiere == TableDeBase<TXiMatiere>(BaseXi())->NumeroMatiereVide() ||
        Liens->ChercherRelation(ANumeroMatiere, ANumeroProfesseur))
      return;
    const TRef<IServiceRelationProfMatiere> Service = ServiceRecense<IServiceRelationProfMatiere>(ListeProxies());
    Cardinal Lien = 0;
    // Creer delivers the new link's number in Lien, which the next call needs to make it the main
    // subject. Both belong to the transaction, so a link cannot remain without that mark if the
    // second call raises.
    Service->Creer(ANumeroProfesseur, ANumeroMatiere, true, Lien);
    Service->ModifierMatierePrincipale(Lien, true);
  });
}

// ---- Photos

void TServiceProfesseur::RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) {
  // The predicate accepts every record, so the candidates are the whole teachers' table. The
  // caller's array is replaced, not added to.
  ATableauProfesseurs =
      ListeSansPhoto(*BaseXi(), PHOTO_Professeur, NumerosArticlesTels(*FTable, [](const TypeProfesseur&) { return true; }));
}

// ---- Timetable constraints

void TServiceProfesseur::ModifierContraintes(Cardinal ANumero, bool AVerifier,
                                             const std::function<void(TypeContraintesProfesseur&)>& AChanger) {
  // The way to the constraints row for this class: it is reached through the teacher's number, not
  // through the row's own. AVerifier is true for the setters that come through
  // ModifierContraintesVerifiees and false for the half-board days, which refuse the default
  // teacher themselves.
  ModifierContraintesDe(this, FTable, TableDeBase<TXiContraintesProfesseur>(BaseXi()), ANumero, AVerifier, AChanger);
}

void TServiceProfesseur::ModifierContraintesVerifiees(Cardinal ANumeroProfesseur,
                                                      const std::function<void(TypeContraintesProfesseur&)>& AChanger) {
  ModifierContraintes(ANumeroProfesseur, true, AChanger);
}

// AChamp is a pointer to the field, so one method serves the numeric constraints. The value is
// applied with the grid of the base in hand, which is why the method needs the base although it
// changes nothing but R.
void TServiceProfesseur::AppliquerRegleContrainte(TypeContraintesProfesseur& R, Cardinal TypeContraintesProfesseur::*AChamp,
                                                  Cardinal AValeur) const {
  AppliquerContrainte(GrilleDeBase(BaseXi()), AChamp, R, AValeur);
}

void TServiceProfesseur::ModifierJoursDemiPension(Cardinal ANumero,
                                                  const std::function<void(TypeJoursSemaine&)>& AChanger) {
  // The first test matters when the base has no default teacher. The empty number is then 0, and
  // without it an ANumero of 0 would be reported as the default record instead of going on to the
  // ordinary handling.
  if (FTable->NumeroProfesseurVide() != 0 && ANumero == FTable->NumeroProfesseurVide()) LeverArticleParDefaut(FTable);
  ModifierContraintes(ANumero, false, [&](TypeContraintesProfesseur& C) { AChanger(C.JoursConcernesDemiPension); });
}

// The given set replaces the stored one whole; the next method is the one that changes some days
// and leaves the others.
void TServiceProfesseur::ModifierJoursConcernesDemiPension(Cardinal ANumeroProfesseur,
                                                           const TypeJoursSemaine& AJoursConcernesDemiPension) {
  ModifierJoursDemiPension(ANumeroProfesseur, [&](TypeJoursSemaine& J) { J = AJoursConcernesDemiPension; });
}

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(Cardinal ANumeroProfesseur,
                                                                            const TypeJoursSemaine& AJours,
                                                                            Boolean AAjout) {
  // Set union or difference. With Monday and Tuesday stored and Tuesday and Thursday given, adding
  // yields Monday, Tuesday and Thursday, and removing yields Monday. A day already there, or
  // already missing, changes nothing.
  ModifierJoursDemiPension(ANumeroProfesseur, [&](TypeJoursSemaine& J) { J = AAjout ? (J | AJours) : (J - AJours); });
}

TRef<IResultat> TServiceProfesseur::ModifierJoursConcernesDemiPensionTableau(
    const TCardinalDynArray& ATableauProfesseurs, const TypeJoursSemaine& AJoursConcernesDemiPension,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauProfesseurs, AOption,
                         [&](Cardinal N) { ModifierJoursConcernesDemiPension(N, AJoursConcernesDemiPension); });
}

TRef<IResultat> TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    const TCardinalDynArray& ATableauProfesseurs, const TypeJoursSemaine& AJours, Boolean AAjout,
    TypeOptionOperationTableau AOption) {
  // AAjout holds for the whole array, but each teacher's result is computed from his own stored
  // days, so the teachers may end with different sets.
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) {
    AjouterOuRetirerJoursDansJoursConcernesDemiPension(N, AJours, AAjout);
  });
}

// Gives the teacher a constraints row of his own filled with the defaults.
void TServiceProfesseur::AffecterContraintesInitiales(Cardinal ANumeroProfesseur) {
  DansTransaction(this, [&] {
    TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    // The row is made before the references are checked because P already names it at that point.
    P.NumeroContraintes = CreerContraintesDefaut();
    FTable->VerifierReferencements(&P);
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

TRef<IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                    TypeOptionOperationTableau AOption) {
  (void)AOption;  // the steps never raise for an element: the result is the same under every option
  // Sorted and freed of repeats, so each teacher passes once through each step: 9, 4, 9 becomes 4,
  // 9. The caller's array is left as it is.
  TCardinalDynArray Restants(ATableauProfesseurs);
  std::sort(Restants.begin(), Restants.end());
  Restants.erase(std::unique(Restants.begin(), Restants.end()), Restants.end());
  using T = TypeContraintesProfesseur;
  using TEtape = std::function<TRef<IResultat>(const TCardinalDynArray&, const T&)>;
  // Each step goes on after a failing teacher and reports the successes too, which the merging of
  // the results below relies on.
  constexpr auto Garder = OOT_ContinuerSiErreurRetourSucces;
  // Makes a step out of an array setter and the field that holds its default. The field is read
  // from D when the step runs, not when the table is built, so the table can be set up before the
  // defaults have been loaded.
  const auto Etape = [this](TRef<IResultat> (TServiceProfesseur::*AOperation)(const TCardinalDynArray&, Cardinal,
                                                                              TypeOptionOperationTableau),
                            Cardinal T::*AChamp) -> TEtape {
    return [this, AOperation, AChamp](const TCardinalDynArray& N, const T& D) { return (this->*AOperation)(N, D.*AChamp, Garder); };
  };
  // The steps run in this order. The name beside each one serves the error message and has to
  // follow a renamed method by hand. The last two carry their own lambda because their values do
  // not go through the Cardinal signature that Etape expects.
  const std::pair<const char16_t*, TEtape> Etapes[] = {
      {u"ModifierHeuresEcourteesApresMidiTableau",
       Etape(&TServiceProfesseur::ModifierHeuresEcourteesApresMidiTableau, &T::NombreHeuresEcourteesAuPlusTard)},
      {u"ModifierJoursEcourtesApresMidiTableau",
       Etape(&TServiceProfesseur::ModifierJoursEcourtesApresMidiTableau, &T::JoursEcourtesAuPlusTardGarantis)},
      {u"ModifierHeuresEcourteesMatinTableau",
       Etape(&TServiceProfesseur::ModifierHeuresEcourteesMatinTableau, &T::NombreHeuresEcourteesAuPlusTot)},
      {u"ModifierJoursEcourtesMatinTableau",
       Etape(&TServiceProfesseur::ModifierJoursEcourtesMatinTableau, &T::JoursEcourtesAuPlusTotGarantis)},
      {u"ModifierJoursLibresGarantisTableau",
       Etape(&TServiceProfesseur::ModifierJoursLibresGarantisTableau, &T::JoursLibresGarantis)},
      {u"ModifierDemiJoursLibresGarantisTableau",
       Etape(&TServiceProfesseur::ModifierDemiJoursLibresGarantisTableau, &T::DemiJoursLibresGarantis)},
      {u"ModifierMaxApresMidisTravaillesTableau",
       Etape(&TServiceProfesseur::ModifierMaxApresMidisTravaillesTableau, &T::MaxApresMidisTravailles)},
      {u"ModifierMaxMatinsTravaillesTableau",
       Etape(&TServiceProfesseur::ModifierMaxMatinsTravaillesTableau, &T::MaxMatinsTravailles)},
      {u"ModifierMaxHeuresApresMidiTableau",
       Etape(&TServiceProfesseur::ModifierMaxHeuresApresMidiTableau, &T::MaxHeuresApresMidi)},
      {u"ModifierMaxHeuresMatinTableau", Etape(&TServiceProfesseur::ModifierMaxHeuresMatinTableau, &T::MaxHeuresMatin)},
      {u"ModifierMaxHeuresParJourTableau",
       Etape(&TServiceProfesseur::ModifierMaxHeuresParJourTableau, &T::MaxHeuresParJour)},
      {u"ModifierTravailEnDemiJourneeTableau",
       [this](const TCardinalDynArray& N, const T& D) {
         return ModifierTravailEnDemiJourneeTableau(N, D.TravailEnDemiJournee, Garder);
       }},
      {u"ModifierJoursConcernesDemiPensionTableau",
       [this](const TCardinalDynArray& N, const T& D) {
         return ModifierJoursConcernesDemiPensionTableau(N, D.JoursConcernesDemiPension, Garder);
       }},
  };
  // Gathers the results of the steps into one, tied to the teachers' table so that its numbers are
  // understood as teachers.
  const TRef<IEditionResultatOperationTableau> Partiel = CreerResultatBaseModificationTableauPartielle(true);
  Partiel->SetTable(FTable);
  // Declared outside the try because the handler needs it to name the step that was running when
  // the exception came.
  const char16_t* EtapeCourante = u"";
  try {
    DansTransaction(this, [&] {
      // One default record is read for the whole run and serves each step, so the teachers all
      // receive the same values.
      T Defaut;
      TableDeBase<TXiContraintesProfesseur>(BaseXi())->InitialiserContenu(Defaut);
      for (const auto& [Nom, Appel] : Etapes) {
        EtapeCourante = Nom;
        const TRef<IResultat> Resultat = Appel(Restants, Defaut);
        // Made anew for each step, so that it holds the failures of that step alone.
        TCardinalDynArray Echecs;
        NumerosEnErreurDuResultat(Resultat.get(), Echecs);
        // A teacher who failed a step is dropped from those that follow. Starting with 4, 9 and
        // 12, if the second step refuses 9, the third one receives 4 and 12. He is thus reported
        // for his first failure and not once per remaining step.
        std::erase_if(Restants, [&](Cardinal N) { return std::find(Echecs.begin(), Echecs.end(), N) != Echecs.end(); });
        // A step may return no result at all, and there is then nothing to merge.
        if (Resultat) Partiel->AjouterResultat(Resultat.get());
      }
    });
  } catch (const Exception& E) {
    // Undone by the transaction; the caller is told which step failed and why.
    return TRef<IResultat>(
        Construire<TErreur>(true, String(u"ReInitialiserContraintesTableau : ") + EtapeCourante + u" : " + E.Message()));
  }
  TRef<IResultat> Resultat;
  // Turns the gathered results into the single one returned, under the same option as the steps,
  // so successes are part of the answer.
  Partiel->DonnerResultat(Resultat, OOT_ContinuerSiErreurRetourSucces);
  return Resultat;
}

// ---- The address

void TServiceProfesseur::ModifierAdresseSurDemande(Cardinal ANumero,
                                                   const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                                   const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                                   const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation) {
  // Entry for address changes that need more than one field setter. ASiExiste acts on the address
  // the teacher has; otherwise ANouvelle fills the content of a new one and AApresCreation, when
  // given, works on it once it has a number.
  VerifierArticleModifiable(FTable, ANumero);
  ModifierAdressePersonneSurDemande(this, FTable, ANumero, ASiExiste, ANouvelle, AApresCreation);
}

// Changes which address the teacher refers to, not the content of an address; AAvecSuppression is
// the caller's choice about the one he leaves.
void TServiceProfesseur::ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees,
                                                   Boolean AAvecSuppression) {
  QV_MODIFIABLE_;
  ModifierCoordonneesPersonne(this, FTable, ANumeroProfesseur, ANumeroCoordonnees, AAvecSuppression);
}

// The same content serves both cases: it overwrites the existing address, or becomes the first
// content of a new one. No step after creation is needed, since the new address is already
// complete.
void TServiceProfesseur::ModifierCoordonnees(Cardinal ANumeroProfesseur, const TypeCoordonnees& ACoordonnees) {
  ModifierAdresseSurDemande(
      ANumeroProfesseur, [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierSurModele(C, ACoordonnees); },
      [&](TypeCoordonnees& C) { C = ACoordonnees; });
}

// Pattern of the field setters that follow: the service's method is for an address that exists,
// the field pointer for filling a new one. The two arguments must designate the same field, or the
// outcome would depend on whether the teacher already had an address.
void TServiceProfesseur::ModifierAdresse1(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierAdresse1,
                                 &TypeCoordonnees::Adresse1, AValeur);
}
void TServiceProfesseur::ModifierAdresse2(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierAdresse2,
                                 &TypeCoordonnees::Adresse2, AValeur);
}
void TServiceProfesseur::ModifierAdresse3(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierAdresse3,
                                 &TypeCoordonnees::Adresse3, AValeur);
}
void TServiceProfesseur::ModifierAdresse4(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierAdresse4,
                                 &TypeCoordonnees::Adresse4, AValeur);
}
void TServiceProfesseur::ModifierCodePostal(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierCodePostal,
                                 &TypeCoordonnees::CodePostal, AValeur);
}
void TServiceProfesseur::ModifierTelephoneFixe(Cardinal ANumeroProfesseur, const String& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierTelephoneFixe,
                                 &TypeCoordonnees::TelephoneFixe, AValeur);
}
void TServiceProfesseur::ModifierVille(Cardinal ANumeroProfesseur, Cardinal AValeur) {
  // The town is checked against its table before the address is touched, so an unknown number
  // neither changes an address nor causes one to be created.
  VerifierReference<TXiVille>(BaseXi(), AValeur);
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierNumeroVille,
                                 &TypeCoordonnees::NumeroVille, AValeur);
}
void TServiceProfesseur::ModifierPays(Cardinal ANumeroProfesseur, Cardinal AValeur) {
  // As for the town, the country's number must be valid before the address is looked at.
  VerifierReference<TXiPays>(BaseXi(), AValeur);
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierNumeroPays,
                                 &TypeCoordonnees::NumeroPays, AValeur);
}
void TServiceProfesseur::ModifierAccepteSMS(Cardinal ANumeroProfesseur, Boolean AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierSMSAutorise,
                                 &TypeCoordonnees::SMSAutorise, AValeur);
}
void TServiceProfesseur::ModifierAccepteEmail(Cardinal ANumeroProfesseur, Boolean AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur, &IServiceCoordonnees::ModifierEmailAutorise,
                                 &TypeCoordonnees::EmailAutorise, AValeur);
}
void TServiceProfesseur::ModifierAccepteCourrier(Cardinal ANumeroProfesseur, Boolean AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroProfesseur,
                                 &IServiceCoordonnees::ModifierCourrierPapierAutorise,
                                 &TypeCoordonnees::CourrierPapierAutorise, AValeur);
}

// Number and dialling code live in one TypeTelephonePortable; the field pointer tells the shared
// helper which of the two this setter gives, and ModifierIndicatif passes the other.
void TServiceProfesseur::ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& ATelephonePortable) {
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  ModifierPortablePersonne(this, FTable, ANumeroProfesseur, &TypeTelephonePortable::Numero, ATelephonePortable);
}

void TServiceProfesseur::ModifierIndicatif(Cardinal ANumeroProfesseur, const String& AAIndicatif) {
  VerifierArticleModifiable(FTable, ANumeroProfesseur);
  ModifierPortablePersonne(this, FTable, ANumeroProfesseur, &TypeTelephonePortable::Indicatif, AAIndicatif);
}

void TServiceProfesseur::ModifierEmail(Cardinal ANumeroProfesseur, const String& AEmail,
                                       Boolean ACorrDefautEmailAutorise) {
  // Used twice below, on the existing address and on a newly created one. The empty ANouvelle
  // leaves the e-mail out of the creation, so that it is set through ModifierEmail in both cases
  // and ACorrDefautEmailAutorise has the same effect.
  const auto Modifier = [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); };
  ModifierAdresseSurDemande(ANumeroProfesseur, Modifier, [](TypeCoordonnees&) {}, Modifier);
}

TRef<IResultat> TServiceProfesseur::ModifierEmailTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                         const String& AEmail, Boolean ACorrDefautEmailAutorise,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauProfesseurs, AOption,
                         [&](Cardinal N) { ModifierEmail(N, AEmail, ACorrDefautEmailAutorise); });
}
#undef QV_MODIFIABLE_

// ---- Logins and passwords

Cardinal TServiceProfesseur::AuthentifiantRequis(const TypeProfesseur& AProfesseur,
                                                 Cardinal TypeProfesseur::*AChamp) const {
  // The login setters work on a record that is already there and do not create one. A field whose
  // number names no existing record raises here, before the service is called, so what is returned
  // can be used as it is.
  if (!FAuthentifiants.Existe(AProfesseur.*AChamp)) LeverModificationImpossible(FTable);
  return AProfesseur.*AChamp;
}

// ALogin is expected in hexadecimal. It is decoded into the login type and encoded again, so the
// service receives the type's own writing of it and not the caller's text.
void TServiceProfesseur::ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALogin) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALogin);
  const Cardinal A = AuthentifiantRequis(FTable->Lire(ANumeroProfesseur), &TypeProfesseur::NumeroAuthentifiant);
  FAuthentifiants.Service()->ModifierLoginEnHexa(A, Login.EnHexa());
}

void TServiceProfesseur::ModifierLoginInternetSelonMode(Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  // The names come from the stored record, so a change of name must be saved before the login is
  // computed again.
  const TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
  // The login table, the genre and the group of users are given to the generator with the names
  // and the mode. The result then passes through ModifierLoginInternet, which checks that the
  // teacher has a login record.
  const TypeLoginCrypte Login = GenererLoginSelonMode(*FAuthentifiants.Logins(), P.Nom, P.Prenom,
                                                      static_cast<Byte>(AModeLogin), GAut_Dorvan, GConnex_PersonnelProfs);
  ModifierLoginInternet(ANumeroProfesseur, Login.EnHexa());
}

TRef<IResultat> TServiceProfesseur::ModifierLoginInternetSelonModeTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                          TypeModeCalculLogin AModeLogin,
                                                                          TypeOptionOperationTableau AOption) {
  // Each teacher's login is stored before the next one is generated, so the generator works on a
  // table that already holds those of the teachers before him.
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) { ModifierLoginInternetSelonMode(N, AModeLogin); });
}

// Shared by the password setters: AChamp tells which login record of the teacher is meant.
// AMotDePasse is passed on as hexadecimal, so a caller holding clear text must encode it first.
void TServiceProfesseur::ModifierMotDePasseDeChamp(Cardinal ANumero, Cardinal TypeProfesseur::*AChamp,
                                                   const String& AMotDePasse, Boolean AMasquerLeMot) {
  const TypeProfesseur P = FTable->Lire(ANumero);
  const Cardinal A = AuthentifiantRequis(P, AChamp);
  const TRef<IServiceAuthentifiant> Service = FAuthentifiants.Service();
  // The password and its masking flag are two calls on the same login record; the transaction
  // keeps a new password from being stored with the old flag.
  DansTransaction(this, [&] {
    Service->ModifierMotDePasseEnHexa(A, AMotDePasse);
    Service->ModifierMasquerMotDePasse(A, AMasquerLeMot);
  });
}

void TServiceProfesseur::ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasseInternet,
                                                    Boolean AMasquerLeMot) {
  TypeMotDePasseCrypte MotDePasse;
  // As for the login, the text is decoded and encoded again before it goes on.
  MotDePasse.DepuisHexa(AMotDePasseInternet);
  ModifierMotDePasseDeChamp(ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiant, MotDePasse.EnHexa(), AMasquerLeMot);
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                      const String& AMotDePasseInternet,
                                                                      Boolean AMasquerLeMot,
                                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauProfesseurs, AOption,
                         [&](Cardinal N) { ModifierMotDePasseInternet(N, AMotDePasseInternet, AMasquerLeMot); });
}

void TServiceProfesseur::ModifierAleatoirementMotDePasseInternet(Cardinal ANumeroProfesseur, Boolean AMasquerLeMot,
                                                                 Cardinal ATailleMotDePasse) {
  // The size is checked here first, so a wrong one raises before the teacher is read.
  const TypeMotDePasseCrypte MotDePasse = MotDePasseAleatoire(ATailleMotDePasse);
  ModifierMotDePasseDeChamp(ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiant, MotDePasse.EnHexa(), AMasquerLeMot);
}

TRef<IResultat> TServiceProfesseur::ModifierAleatoirementMotDePasseInternetTableau(
    const TCardinalDynArray& ATableauProfesseurs, Boolean AMasquerLeMot, Cardinal ATailleMotDePasse,
    TypeOptionOperationTableau AOption) {
  // One size applies to the whole array: refused here, it raises once instead of being recorded as
  // a failure for each teacher.
  MotDePasseAleatoire(ATailleMotDePasse);  // a size refused before anything runs
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) {
    // The password is drawn inside the single method, so two teachers of the array do not share
    // one draw.
    ModifierAleatoirementMotDePasseInternet(N, AMasquerLeMot, ATailleMotDePasse);
  });
}

// Replaces the content of the teacher's login record. When the date is to be brought up to date,
// the change counts as a new password and the running count of failed connections starts again
// from 0.
void TServiceProfesseur::ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                               Boolean AActualiserDate) {
  DansTransaction(this, [&] {
    TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    FAuthentifiants.Service()->Modifier(AuthentifiantRequis(P, &TypeProfesseur::NumeroAuthentifiant), AAuthentifiant,
                                        AActualiserDate);
    // Leaves the lambda normally, so the login change is kept; the teacher's own record needs no
    // writing when its counter does not move.
    if (!AActualiserDate) return;
    // Slot 10 alone is cleared. Slots 0 to 9 keep what they hold, as they are moved on by the
    // recording of failed attempts.
    Compteur(P.TentativeConnexionCompteAvecEchec, 10) = 0;
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

// Giving the teacher new workspace login data removes his CAS record, so that he does not keep
// both ways in.
void TServiceProfesseur::ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantENT,
                                                  Boolean AActualiserDate) {
  DansTransaction(this, [&] {
    const TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    // Required before the CAS record is deleted: a teacher without a workspace record is refused
    // while his CAS record is still there.
    const Cardinal ENT = AuthentifiantRequis(P, &TypeProfesseur::NumeroAuthentifiantENT);
    if (FAuthentifiants.Existe(P.NumeroAuthentifiantCAS)) FAuthentifiants.Service()->Supprimer(P.NumeroAuthentifiantCAS);
    FAuthentifiants.Service()->Modifier(ENT, AAuthentifiantENT, AActualiserDate);
  });
}

void TServiceProfesseur::ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantCAS,
                                                  Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiantCAS(ANumeroProfesseur, AAuthentifiantCAS, AActualiserDate);
}

void TServiceProfesseur::ModifierAuthentifiantDastrel(Cardinal ANumeroProfesseur,
                                                      const TypeAuthentifiant& AAuthentifiantDastrel,
                                                      Boolean AActualiserDate) {
  // The record's number is read inside the transaction, right before the change that uses it.
  DansTransaction(this, [&] {
    const Cardinal A = AuthentifiantRequis(FTable->Lire(ANumeroProfesseur), &TypeProfesseur::NumeroAuthentifiantDastrel);
    FAuthentifiants.Service()->Modifier(A, AAuthentifiantDastrel, AActualiserDate);
  });
}

// Unlike the Internet password, the text goes through as given, so the caller must already supply
// it in hexadecimal.
void TServiceProfesseur::ModifierMotDePasseDastrel(Cardinal ANumeroProfesseur, const String& AMotDePasse,
                                                   Boolean AMasquerLeMot) {
  ModifierMotDePasseDeChamp(ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiantDastrel, AMotDePasse, AMasquerLeMot);
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasseDastrelTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                     const String& AMotDePasse,
                                                                     TypeOptionOperationTableau AOption) {
  // The array form has no masking parameter and clears the flag for each teacher it reaches.
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) { ModifierMotDePasseDastrel(N, AMotDePasse, false); });
}

TRef<IResultat> TServiceProfesseur::AffecterMotDePasseDastrelAleatoireTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                              Cardinal ATailleMotDePasse,
                                                                              TypeOptionOperationTableau AOption) {
  // The drawn password is dropped; the call serves to refuse a size outside 1 to 12.
  MotDePasseAleatoire(ATailleMotDePasse);  // a size refused before anything runs
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) {
    // Drawn within the lambda, hence once per teacher, and encoded because
    // ModifierMotDePasseDastrel passes its text on as hexadecimal.
    ModifierMotDePasseDastrel(N, MotDePasseAleatoire(ATailleMotDePasse).EnHexa(), false);
  });
}

TRef<IResultat> TServiceProfesseur::InitialiserMotDePasseDastrelTableau(const TCardinalDynArray& ATableauProfesseurs) {
  TypeMotDePasseCrypte Vide;
  // The value goes through the password type and not straight into the call, since the array
  // setter expects the encoded form.
  Vide.SetValeur(String());
  return ModifierMotDePasseDastrelTableau(ATableauProfesseurs, Vide.EnHexa(), OOT_ContinuerSiErreur);
}

// Common end of the two ways to set the workspace login, typed or generated. It refuses a login
// held by someone else, drops the CAS record and then writes, all in one transaction.
void TServiceProfesseur::ModifierLoginENTCrypte(Cardinal ANumero, const TypeLoginCrypte& ALogin) {
  DansTransaction(this, [&] {
    const TypeProfesseur P = FTable->Lire(ANumero);
    const Cardinal ENT = AuthentifiantRequis(P, &TypeProfesseur::NumeroAuthentifiantENT);
    // The search is limited to the workspace genre and the group of staff and teachers, so the
    // same login under another genre is no obstacle.
    const Cardinal Porteur = FAuthentifiants.Logins()->ChercherParLogin(ALogin, GAut_ENT, GConnex_PersonnelProfs);
    // The teacher's own record is no conflict. With ENT at 31, a search giving 0 or 31 goes on,
    // while 52 is refused, so storing the login he already has succeeds.
    if (Porteur && Porteur != ENT) {
      const TRef<IResultat> Refus(Construire<TResultatBaseLoginDejaUtilise>(true));
      // Raises the refusal as an exception, which ends the transaction before the CAS record is
      // deleted.
      Refus->Lever();
    }
    if (FAuthentifiants.Existe(P.NumeroAuthentifiantCAS)) FAuthentifiants.Service()->Supprimer(P.NumeroAuthentifiantCAS);
    FAuthentifiants.Service()->ModifierLoginEnHexa(ENT, ALogin.EnHexa());
  });
}

void TServiceProfesseur::ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALogin) {
  TypeLoginCrypte Login;
  // The workspace login comes in clear text and is put in with SetValeur, where the Internet and
  // CAS setters decode hexadecimal. Mixing the two forms would store a different login.
  Login.SetValeur(ALogin);
  ModifierLoginENTCrypte(ANumeroProfesseur, Login);
}

void TServiceProfesseur::ModifierLoginENTSelonMode(Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  const TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
  // The generated login still goes through the search for another holder, so the rule is the same
  // whether the login is typed or computed.
  ModifierLoginENTCrypte(ANumeroProfesseur,
                         GenererLoginSelonMode(*FAuthentifiants.Logins(), P.Nom, P.Prenom, static_cast<Byte>(AModeLogin),
                                               GAut_ENT, GConnex_PersonnelProfs));
}

TRef<IResultat> TServiceProfesseur::ModifierLoginENTSelonModeTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                     TypeModeCalculLogin AModeLogin,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauProfesseurs, AOption, [&](Cardinal N) { ModifierLoginENTSelonMode(N, AModeLogin); });
}

void TServiceProfesseur::ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALoginCAS) {
  TypeLoginCrypte Login;
  // Given in hexadecimal like the Internet login, and written again by the type before it is
  // passed on.
  Login.DepuisHexa(ALoginCAS);
  FAuthentifiants.ModifierLoginCAS(ANumeroProfesseur, Login.EnHexa());
}

void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
  FAuthentifiants.AffecterInitialDeGenre(ANumeroProfesseur, AGenreAuthentifiant);
}

// ---- Connection records

void TServiceProfesseur::ModifierDateDerniereModificationMotDePasseInternet(Cardinal ANumeroProfesseur,
                                                                            TDateTime ADateDerniereModificationMotDePasse) {
  // Setting the date stands for a password change, so the running count of failures returns to 0
  // as in ModifierAuthentifiant, in the same transaction as the login record.
  DansTransaction(this, [&] {
    TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
    FAuthentifiants.Service()->ModifierDateModifMDP(P.NumeroAuthentifiant, ADateDerniereModificationMotDePasse);
    Compteur(P.TentativeConnexionCompteAvecEchec, 10) = 0;
    FTable->Modifier(ANumeroProfesseur, P);
  });
}

// The date of the last connection has no field of its own: it fills the first 19 characters of
// ParametresInternet, and what follows them belongs to other settings and must be kept in place.
void TServiceProfesseur::ModifierDateDerniereConnexionInternet(Cardinal ANumeroProfesseur, TDateTime ADate) {
  const TypeProfesseur P = FTable->Lire(ANumeroProfesseur);
  Word Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
  DecodeDateTime(ADate, Annee, Mois, Jour, Heure, Minute, Seconde, Milli);
  char Texte[32];
  int Longueur = std::snprintf(Texte, sizeof Texte, "%02u/%02u/%04u", unsigned(Jour), unsigned(Mois), unsigned(Annee));
  // A moment at exactly midnight is written without its time, which leaves 10 characters;
  // otherwise a space and 8 characters of time follow, making 19. Milliseconds alone are enough
  // for the time to be written, as 00:00:00.
  if (Heure || Minute || Seconde || Milli)
    Longueur += std::snprintf(Texte + Longueur, sizeof Texte - size_t(Longueur), " %02u:%02u:%02u", unsigned(Heure),
                              unsigned(Minute), unsigned(Seconde));
  String Date = Utf8VersString(std::string(Texte, size_t(Longueur)));
  // Fills up to the fixed width. A date without time is 10 characters long and receives 9 spaces;
  // without them the settings behind it would move 9 places to the left.
  if (Date.size() < 19) Date.append(19 - Date.size(), u' ');
  const String& Stocke = P.ParametresInternet;
  // The length test also protects substr, which raises when its start lies beyond the end. A
  // stored text of 19 characters or fewer has nothing behind the date, so the new date becomes the
  // whole value.
  ModifierParametresInternet(ANumeroProfesseur, Date + (Stocke.size() > 19 ? Stocke.substr(19) : String()));
}

void TServiceProfesseur::ModifierDateDerniereTentativeConnexionCompteAvecEchec(Cardinal ANumeroProfesseur,
                                                                               TDateTime ADateDerniereTentative) {
  // The whole days between now and the attempt, whichever comes first.
  const double Ecart = std::floor(std::fabs(Now() - ADateDerniereTentative));
  // The bound is applied before the conversion, so a very distant date cannot overflow the int. 10
  // is enough as a ceiling because the shift below covers ten slots: 2.7 days give 2, and 400 days
  // give 10.
  const int Jours = Ecart >= 10 ? 10 : static_cast<int>(Ecart);
  ModifierProfesseur(ANumeroProfesseur, [&](TypeProfesseur& P) {
    TypeTableauTentativeConnexionCompte& C = P.TentativeConnexionCompteAvecEchec;
    if (Jours > 0) {
      // Runs from the top down so that a slot is read before it is overwritten. With Jours at 3,
      // slot 9 takes slot 6, and so on until slot 3 takes slot 0; going upwards would copy the
      // same few values along the array. With 10 the loop does nothing.
      for (int K = 9; K >= Jours; --K) Compteur(C, K) = Compteur(C, K - Jours);
      // Clears the slots that the shift has left free: 0 to 2 for three days, and all of 0 to 9
      // when the gap reaches ten.
      for (int K = 0; K < std::min(Jours, 10); ++K) Compteur(C, K) = 0;
    }
    // Counted after the shift, or the new failure would be moved along with the older ones.
    Incrementer(Compteur(C, 0));
    // Slot 10 lies outside both loops: it grows with each recorded failure, whatever the gap,
    // until a password change sets it to 0.
    Incrementer(Compteur(C, 10));
    P.DateDerniereTentativeAuthentification = ADateDerniereTentative;
  });
}

QV_SERVICE_LOCAL(TServiceProfesseur)

}  // namespace qv
