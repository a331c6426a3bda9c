// The teachers' service over the school base's teachers table: every operation of
// IServiceProfesseur.
//
// A new teacher gets an own login record (a login made unique from the surname, six characters
// of password from the cryptographic source, upper-cased), a digital-workspace one (16 random
// characters, empty password) and a teacher-edition one (empty password), no CAS record. Logins
// and passwords are handled ciphered or as the hexadecimal text of the ciphered buffer; the one
// clear login received (ModifierLoginENT) is ciphered at once, and no clear login or password
// reaches a message, a journal or a trace.
#pragma once

#include <functional>

#include "services/ServicesBase.h"
#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/PhotosExistantes.h"
#include "school/services/people/ServiceProfesseur.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

// The lists of records that the deletion of a teacher goes through, each read from the index of
// its table (AAutre: the link or progression the list is about).
enum class TypeListeProfesseur : Byte {
  AbsencesRessource, ClassesProfPrincipal2, ClassesProfPrincipal, Disponibilites, IndisponibilitesConseil,
  RelationsFamille, PrevisionnelsSouhaite, PrevisionnelsPropose, RelationsCoursRessource, RelationsAHE,
  RelationsNiveau, RelationsMatiere, RelationsIncompatibles, RelationsRemplacant, DisponibilitesRencontre, Rencontres,
  RelationsSessionRencontre, Violations, RelationsProfesseurGEP, RelationsPole, PolesCoordonnes,
  ModificationsRessource, Publications, Dossiers, PrioritesGroupeDeSalles, PrefsOptim, RelationsAbsenceRessource,
  RelationsPersonnelRessource, StatsEspaceProfesseur, StatsMobileProfesseur, Services, BasesProfesseurs,
  Correspondances, PunitionsDemandees, ProgrammationsPunition, ReportsPunition, RelationsActualitePublic,
  RelationsEvenementPublic, AbsencesEleve, DocumentsJoints, ModelesTravailAFaire, RelationsProgression,
  RelationsMetaMatiere, RelationsStage, Retards, AppreciationsGeneriques, FamillesGeneriques, Simulations,
  EvaluationsHistorique, Historiques, ResultatsCompetence, ResultatsSousItem, Evaluations, InternetEvenements,
  PrecisionsDroit, InfosDemandeRemplacement, InternetInfosDiverses,
  // The progression of the link AAutre; the teachers' links of the progression AAutre.
  ProgressionDeRelation, RelationsDeProgression,
  // The students' competence and sub-item results given by the former teacher AAutre.
  ResultatsCompetenceDeLAncien, ResultatsSousItemDeLAncien
};


class TServiceProfesseur : public TServicesBaseTransactionnel, public virtual IServiceProfesseur {
  QV_CLASSE(TServiceProfesseur)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfesseur)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // Creation. Every field given, in one transaction: the default constraints record, the
  // initial login records, the teacher (references and unique names checked by the table).
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const String& ANom, const String& APrenom, const String& AAbreviationNom, const String& AInfos,
      Integer ANombreDoccurences, Cardinal ANumeroCivilite, Cardinal ANumeroDiscipline, const String& ANumeroIndividu,
      Cardinal ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService,
      const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, Boolean ARemplacantPotentiel,
      Cardinal ANombreHeuresP1, Cardinal ADemiJourneesAbsence, TDateTime ADateNaissance, Cardinal ANumeroVilleNaissance,
      const String& ADiplome, Cardinal ANumeroEtablissementVS, const String& ACommentaire, const String& ANumeroInsee,
      TDateTime ADateEntreeEchelon, Double ANoteInspection, Cardinal ANumeroInspecteur, Cardinal ANumeroMatierePref,
      Cardinal ANumeroAutorisation, Cardinal ANumeroCoordonnees, const String& ANomJeuneFille, Cardinal ANumeroGrade,
      Cardinal AEchelonGrade, Cardinal ANumeroModaliteAffectation, Cardinal ANumeroModaliteService,
      Cardinal ANumeroFonctionProf, Cardinal ANumeroNatureSupport, Cardinal ANumeroDisciplineRecrut,
      TypeSupport ASupport, TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection,
      Cardinal ANumeroGeneration, const String& ANUMEN, const String& AParametresInternet,
      Boolean AConsultationCDTAutorisee, const String& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification,
      const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec,
      Boolean ADestinataireInfosGenerales, Boolean ADestinataireInfosParent, Cardinal& ANumeroCree) override;
  // In one transaction: the former teacher of those names looked for (trimmed, ignoring case
  // and accents), the default constraints record, the table's default record with the names,
  // the initial login records, the teacher (references checked), the first built-in teacher's
  // availabilities copied, the default level links, the former teacher's history and results
  // given to the new teacher and the former teacher deleted, the photo of the new number
  // deleted.
  void Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  // The full creation from a whole record: Ident, the durations this service never sets, the
  // online account, the constraints and the four login numbers take the table's defaults, every
  // other field the record's; EstExtrait too unless AGarderEstExtrait (a stored teacher read
  // back keeps his).
  Cardinal CreerDepuisEnregistrement(const TypeProfesseur& AProfesseur, bool AGarderEstExtrait);

  // The record given with the stored Ident (every other field as given); built-in teachers
  // refused.
  void ModifierSurModele(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                         Boolean ATenterDeRestaurer) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                                                       const TypeCoordonnees& ACoordonnees,
                                                       const TypeAuthentifiant& AAuthentifiant,
                                                       Boolean AActualiserDateAuthentifiant) override;
  void ModifierSurModeleAvecAuthentifiant(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                                          const TypeAuthentifiant& AAuthentifiant,
                                          Boolean AActualiserDateAuthentifiant) override;
  void ModifierNom(Cardinal ANumeroProfesseur, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumeroProfesseur, const String& APrenom) override;

  // The operations the declaration lists (ServiceProfesseur.service): the setters of one field
  // and their array forms, their checks (a reference, the teacher modifiable), then the field,
  // without a transaction of their own, the array forms with the modification's partial result;
  // and the setters of one value with more behaviour (another table, the address on demand),
  // defined by hand, whose array forms the declaration writes.
  QV_OPERATIONS_DECLAREES_TServiceProfesseur
  // The quota of service given never above the service quota.
  void ModifierQuotiteServiceRendu(Cardinal ANumeroProfesseur, const TypeDuree& AQuotiteServiceRendu) override;

  // The address on demand: on the teacher's address when he has one, else on a new address
  // (the table's default record with that field) created and linked in one transaction.
  void ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees,
                                 Boolean AAvecSuppression) override;
  void ModifierCoordonnees(Cardinal ANumeroProfesseur, const TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse2(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse3(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse4(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierCodePostal(Cardinal ANumeroProfesseur, const String& ACodePostal) override;
  void ModifierTelephoneFixe(Cardinal ANumeroProfesseur, const String& ATelephoneFixe) override;
  void ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& ATelephonePortable) override;
  void ModifierIndicatif(Cardinal ANumeroProfesseur, const String& AAIndicatif) override;
  void ModifierEmail(Cardinal ANumeroProfesseur, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  TRef<IResultat> ModifierEmailTableau(const TCardinalDynArray& ATableauProfesseurs, const String& AEmail,
                                       Boolean ACorrDefautEmailAutorise, TypeOptionOperationTableau AOption) override;

  // The timetable constraints are declared (see above), on the record the teacher designates
  // ("Modification impossible" when it designates none): the single setters refuse the built-in
  // teachers and a constraints record the table will not have changed; the daily maximum caps
  // the half-day ones, the shortened days are capped by the grid's open days and the places cut
  // below a day's places.
  // The half-board days: only the first built-in teacher is refused, the record is not checked.
  void ModifierJoursConcernesDemiPension(Cardinal ANumeroProfesseur,
                                         const TypeJoursSemaine& AJoursConcernesDemiPension) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(Cardinal ANumeroProfesseur, const TypeJoursSemaine& AJours,
                                                         Boolean AAjout) override;
  TRef<IResultat> ModifierJoursConcernesDemiPensionTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                           const TypeJoursSemaine& AJoursConcernesDemiPension,
                                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                           const TypeJoursSemaine& AJours, Boolean AAjout,
                                                                           TypeOptionOperationTableau AOption) override;
  // A new constraints record of the defaults designated by the teacher; the former one is kept.
  void AffecterContraintesInitiales(Cardinal ANumeroProfesseur) override;
  // Each teacher once, every constraint back to its default in thirteen steps (each an array
  // operation that never raises for an element); a teacher failing a step is left out of the
  // following ones. The result holds the thirteen step results. Any other failure undoes the
  // whole call and gives an error result naming the step, never nothing.
  TRef<IResultat> ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                  TypeOptionOperationTableau AOption) override;

  // Logins and passwords. None checks that the teacher is modifiable but ModifierLoginCAS; a
  // login record required and missing raises "Modification impossible".
  void ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginInternetSelonMode(Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  TRef<IResultat> ModifierLoginInternetSelonModeTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                        TypeModeCalculLogin AModeLogin,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasseInternet,
                                  Boolean AMasquerLeMot) override;
  TRef<IResultat> ModifierMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                    const String& AMotDePasseInternet, Boolean AMasquerLeMot,
                                                    TypeOptionOperationTableau AOption) override;
  // ATailleMotDePasse from 1 to 12 (what the record holds), else ERangeError and nothing changed.
  void ModifierAleatoirementMotDePasseInternet(Cardinal ANumeroProfesseur, Boolean AMasquerLeMot,
                                               Cardinal ATailleMotDePasse) override;
  TRef<IResultat> ModifierAleatoirementMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                 Boolean AMasquerLeMot, Cardinal ATailleMotDePasse,
                                                                 TypeOptionOperationTableau AOption) override;
  // With AActualiserDate the failed-attempt total (counter 10) is cleared.
  void ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  // The CAS record is deleted first.
  void ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantENT,
                                Boolean AActualiserDate) override;
  // Created when the teacher has none.
  void ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantCAS,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantDastrel(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantDastrel,
                                    Boolean AActualiserDate) override;
  void ModifierMotDePasseDastrel(Cardinal ANumeroProfesseur, const String& AMotDePasse, Boolean AMasquerLeMot) override;
  TRef<IResultat> ModifierMotDePasseDastrelTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                   const String& AMotDePasse, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseDastrelAleatoireTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                            Cardinal ATailleMotDePasse,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> InitialiserMotDePasseDastrelTableau(const TCardinalDynArray& ATableauProfesseurs) override;
  // ALogin is the clear login, ciphered at once (trimmed, upper-cased); one that another
  // workspace record holds is refused ("Cet identifiant est déjà utilisé !"). The CAS record
  // is deleted.
  void ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginENTSelonMode(Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override;
  TRef<IResultat> ModifierLoginENTSelonModeTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                   TypeModeCalculLogin AModeLogin,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALoginCAS) override;
  // GAut_CAS sets the CAS number to 0 and creates nothing; out of the enumeration: ERangeError.
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  // The connection records.
  void ModifierDateDerniereModificationMotDePasseInternet(Cardinal ANumeroProfesseur,
                                                          TDateTime ADateDerniereModificationMotDePasse) override;
  void ModifierDateDerniereConnexionInternet(Cardinal ANumeroProfesseur, TDateTime ADate) override;
  // Counters 0 to 9 by day, counter 10 the total; a counter at 65535 stays there.
  void ModifierDateDerniereTentativeConnexionCompteAvecEchec(Cardinal ANumeroProfesseur,
                                                             TDateTime ADateDerniereTentative) override;

  // The teachers, in number order, whose photo file does not exist (every teacher while the
  // application has installed no test).
  void RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) override;

  // In one transaction: what names the teacher is deleted or detached through its service, each
  // list in turn, his history given to a new former teacher, then the teacher, his constraints,
  // address and four login records. Any failure undoes everything; a built-in teacher is refused.
  void Supprimer(Cardinal ANumeroProfesseur) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauProfesseurs,
                                   TypeOptionOperationTableau AOption) override;
  // Every teacher but the two built-in ones, in number order.
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  // The numbers of the list AListe for the teacher (or the record AAutre names).
  virtual TCardinalDynArray Liste(TypeListeProfesseur AListe, Cardinal ANumeroProfesseur, Cardinal AAutre);

 private:
  // The teacher's record read, changed by AChanger and written back (no check of its own).
  void ModifierProfesseur(Cardinal ANumero, const std::function<void(TypeProfesseur&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
  // The teacher's initial login records that designate no record: own, workspace, teacher
  // edition (not written).
  void CreerAuthentifiantsInitiaux(TypeProfesseur& AProfesseur) const;
  // A new constraints record of the table's defaults.
  Cardinal CreerContraintesDefaut();
  // The constraints record the teacher designates, read, changed by AChanger and written back
  // in a transaction; with AVerifier the built-in teachers and a record the table will not have
  // changed are refused first.
  void ModifierContraintes(Cardinal ANumero, bool AVerifier,
                           const std::function<void(TypeContraintesProfesseur&)>& AChanger);
  // The declared setters' helper (the same with the checks) and the constraints' rule by the
  // school's grid.
  QV_AIDES_DECLAREES_TServiceProfesseur
  // The half-board days' operations: the first built-in teacher refused, then the change.
  void ModifierJoursDemiPension(Cardinal ANumero, const std::function<void(TypeJoursSemaine&)>& AChanger);
  // The teacher's login record of that field; "Modification impossible" when it does not exist.
  Cardinal AuthentifiantRequis(const TypeProfesseur& AProfesseur, Cardinal TypeProfesseur::*AChamp) const;
  // The own password step and the teacher-edition one, ciphered password given in hexadecimal.
  void ModifierMotDePasseDeChamp(Cardinal ANumero, Cardinal TypeProfesseur::*AChamp, const String& AMotDePasse,
                                 Boolean AMasquerLeMot);
  // The workspace login step: the ciphered login, refused when taken.
  void ModifierLoginENTCrypte(Cardinal ANumero, const TypeLoginCrypte& ALogin);
  // The identity's change of names: the former teacher of those names gives his history back,
  // a line the teacher already has for the same year, level, student, subjects and class
  // deleted rather than moved.
  void RestaurerDepuisHistorique(Cardinal ANumero, const String& ANom, const String& APrenom);
  // The former teacher AAncien's history lines (those the teacher already has deleted when
  // ASansDoublon), then his results, given to the teacher; then the former teacher deleted.
  void RendreHistorique(Cardinal ANumero, Cardinal AAncien, bool ASansDoublon);
  // The address on demand (see above).
  void ModifierAdresseSurDemande(Cardinal ANumero,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                 const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation = nullptr);

  TXiProfesseur* FTable;
  TAuthentifiantsPersonne<TXiProfesseur> FAuthentifiants;
};

}  // namespace qv
