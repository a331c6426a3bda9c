// A teacher's deletion: what names him is deleted or detached table by table through each
// table's service, his history goes to a new former teacher, then the teacher goes with his
// constraints, address and login records.
#include <algorithm>

#include "core/base/Exception.h"
#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/life/I_ServiceRelationStageProfesseur.h"
#include "school/services/teaching/I_ServiceClasse.h"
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
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"

namespace qv {

// Gives the numbers of the records of one table that are tied to teacher N, with one case per kind
// of record; Supprimer below takes these lists and has the matching service delete or detach what
// they number. Nothing is stored between calls, so a list shows the tables as they stand when it
// is asked for, including what earlier steps have already changed. Most cases select by N; the two
// progression lookups and the two DeLAncien lists ignore N and use AAutre instead.
// SupprimerTableau and SupprimerTous both end in Supprimer, one teacher at a time.
TCardinalDynArray TServiceProfesseur::Liste(TypeListeProfesseur AListe, Cardinal N, Cardinal AAutre) {
  using L = TypeListeProfesseur;
  // Fetched once for the whole switch; each case then asks TableDeBase for its own table in this
  // base, so no table pointer is kept in the class for these lookups.
  TBaseXi* Base = BaseXi();
  switch (AListe) {
    // The two head-teacher posts are separate fields of the class record, so they need separate
    // lists: a class where he holds both posts appears in both, and Supprimer clears each post
    // with its own call. With N equal to 0 the test would match the classes whose post is empty.
    case L::ClassesProfPrincipal2:
      return NumerosArticlesTels(*TableDeBase<TXiClasse>(Base),
                                 [&](const TypeClasse& C) { return C.NumeroProfPrincipal2 == N; });
    case L::ClassesProfPrincipal:
      return NumerosArticlesTels(*TableDeBase<TXiClasse>(Base),
                                 [&](const TypeClasse& C) { return C.NumeroProfPrincipal == N; });
    case L::RelationsPersonnelRessource:
      return NumerosArticlesTels(*TableDeBase<TXiRelationPersonnelRessource>(Base),
                                 [&](const TypeRelationPersonnelRessource& R) {
                                   // The number alone does not identify a resource, since the
                                   // genre says which table it belongs to: for teacher 12, a row
                                   // of another genre with NumeroRessource 12 must not match, or
                                   // Supprimer would delete a link that is not his.
                                   return R.GenreRessource == TypeGenreRessource::Professeur && R.NumeroRessource == N;
                                 });
    case L::Historiques:
      // The genre goes with the number because history lines can name either a teacher or a former
      // teacher. Once Supprimer has moved a line to PH_ProfesseurHistorique, this list no longer
      // returns it.
      return TableDeBase<TXiHistorique>(Base)->GetListeHistoriquesDeProfesseur(N, PH_Professeur);
    case L::AbsencesEleve: return TableDeBase<TXiAbsenceEleve>(Base)->GetListeAbsencesDeProfesseur(N);
    case L::AbsencesRessource:
      return TableDeBase<TXiAbsenceRessource>(Base)->GetListeAbsencesDeRessource(N, TypeGenreRessource::Professeur);
    case L::RelationsAbsenceRessource:
      return TableDeBase<TXiRelationAbsenceRessourceProf>(Base)->GetListeRelationsDeProfesseur(N);
    case L::Dossiers: return TableDeBase<TXiDossier>(Base)->GetListeDossiersDeProfesseur(N);
    case L::PunitionsDemandees: return TableDeBase<TXiPunition>(Base)->GetListePunitionsDeProfesseurDemandeur(N);
    case L::ProgrammationsPunition:
      return TableDeBase<TXiProgrammationPunition>(Base)->GetListeProgrammationsDeProfesseurSurveillant(N);
    case L::ReportsPunition: return TableDeBase<TXiReportPunition>(Base)->GetListeReportsDeProfesseurSurveillant(N);
    case L::Retards: return TableDeBase<TXiRetard>(Base)->GetListeRetardsDeProfesseur(N);
    case L::RelationsStage: return TableDeBase<TXiRelationStageProfesseur>(Base)->GetListeNumerosParProfesseur(N);
    case L::DocumentsJoints: return TableDeBase<TXiDocumentJoint>(Base)->NumerosDocumentsDeProfesseur(N);
    case L::IndisponibilitesConseil:
      return TableDeBase<TXiIndisponibiliteParticipantConseil>(Base)->GetListeIndisponibilitesDeParticipant(
          N, PC_Professeur);
    case L::PrecisionsDroit:
      return TableDeBase<TXiPrecisionDroit>(Base)->GetListePrecisionsPour(GPDP_Professeur, N);
    case L::PolesCoordonnes: return TableDeBase<TXiPoleDisciplinaire>(Base)->NumerosPolesDeCoordinateur(N);
    case L::InfosDemandeRemplacement:
      return TableDeBase<TXiInfosDemandeRemplacement>(Base)->DemandesDeProfesseur(N);
    case L::InternetEvenements: return EvenementsInternetDIndividu(Base, tGI_Professeur, N);
    // The public relations of news and of events sit in two tables but are searched by the same
    // helper, which takes the table, the kind of public and the number. A change to how a public
    // is matched therefore affects both lists.
    case L::RelationsActualitePublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(Base), InternetPublic_Professeur, N);
    case L::RelationsEvenementPublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationEvenementPublic>(Base), InternetPublic_Professeur, N);
    // Wished-for and proposed teacher are two separate links of a forecast record, so one record
    // can come back from both lists. Supprimer sets each link to 0 and keeps the record.
    case L::PrevisionnelsSouhaite: return TableDeBase<TXiProfesseurPrevisionnel>(Base)->NumerosDeProfSouhaite(N);
    case L::PrevisionnelsPropose: return TableDeBase<TXiProfesseurPrevisionnel>(Base)->NumerosDeProfPropose(N);
    case L::RelationsAHE: return TableDeBase<TXiRelationProfAHE>(Base)->AHEsDeProfesseur(N);
    case L::RelationsFamille: return TableDeBase<TXiRelationFamille>(Base)->RelationsDElement(N, FAM_Professeur);
    case L::RelationsProfesseurGEP:
      return TableDeBase<TXiRelationProfesseurProfesseurGEP>(Base)->ProfesseursGEPDeProfesseur(N);
    case L::ModificationsRessource:
      return TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(N, ProfesseurEx);
    case L::RelationsNiveau: return TableDeBase<TXiRelationProfNiveau>(Base)->NiveauxDeProfesseur(N);
    case L::RelationsMatiere: return TableDeBase<TXiRelationProfMatiere>(Base)->MatieresDuProfesseur(N);
    case L::RelationsPole: return TableDeBase<TXiRelationProfPoleDisciplinaire>(Base)->NumerosRelationsDeProfesseur(N);
    case L::RelationsMetaMatiere: return TableDeBase<TXiRelationProfMetaMatiere>(Base)->NumerosRelationsDeProfesseur(N);
    case L::RelationsIncompatibles: {
      // A row pairing him with himself is listed on both sides: deleted once.
      TCardinalDynArray R = TableDeBase<TXiRelationProfsIncompatibles>(Base)->RelationsDeProfesseur(N);
      // std::unique drops equal neighbours and nothing else, so the sort has to come first: 8, 3,
      // 8 becomes 3, 8, 8 and then 3, 8. Without the sort the second 8 would stay and the same row
      // would be handed over for deletion twice.
      std::sort(R.begin(), R.end());
      R.erase(std::unique(R.begin(), R.end()), R.end());
      return R;
    }
    case L::RelationsRemplacant: return TableDeBase<TXiRelationRemplacantMatiere>(Base)->MatieresDeRemplacant(N);
    case L::Correspondances: {
      // The timetabling product's rows name the teacher by his ident.
      const Cardinal Ident = TableDeBase<TXiProfesseur>(Base)->IdentDeNumero(N);
      // A teacher without an ident gives an empty list rather than a search for ident 0, which
      // would not designate him.
      return Ident ? TableDeBase<TXiCorrespondance>(Base)->CorrespondancesDeRessource(ProfKrT, Ident) : TCardinalDynArray{};
    }
    case L::PrefsOptim: return TableDeBase<TXiPrefsOptim>(Base)->PrefsDeRessource(N, TypeGenreRessource::Professeur);
    case L::Disponibilites: return TableDeBase<TXiDisponibilite>(Base)->NumerosDisponibilitesDeArticle(N, GA_Professeur);
    case L::PrioritesGroupeDeSalles:
      return TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(Base)->PrioritesDeRessource(N, TypeGenreRessource::Professeur);
    case L::Rencontres: return TableDeBase<TXiRencontre>(Base)->GetListeRencontresDeProfesseur(N);
    case L::DisponibilitesRencontre:
      return TableDeBase<TXiDisponibiliteRencontre>(Base)->GetListeDisponibilitesDElement(N, GR_Professeur);
    case L::RelationsSessionRencontre:
      return TableDeBase<TXiRelationSessionRencontreProfSalle>(Base)->GetListeRelationsProfSalleDeProfesseur(N);
    case L::Violations:
      return TableDeBase<TXiViolation>(Base)->GetListeViolationsDeRessource(N, TypeGenreRessource::Professeur);
    case L::ModelesTravailAFaire: return TableDeBase<TXiModeleTravailAFaire>(Base)->NumerosModelesDeProfesseur(N);
    case L::RelationsProgression:
      return TableDeBase<TXiRelationProgressionProfesseur>(Base)->NumerosRelationsDeProfesseur(N);
    // Takes a relation number in AAutre and returns the progression it points to, as a list of one
    // element or none, so that it fits the common return type of this method.
    case L::ProgressionDeRelation: {
      // The braces set the record to zero before the read, so a relation that cannot be read
      // leaves NumeroProgression at 0 and gives an empty list instead of a number left over in
      // memory.
      TypeRelationProgressionProfesseur Lien{};
      TableDeBase<TXiRelationProgressionProfesseur>(Base)->LireArticle(AAutre, Lien);
      return Lien.NumeroProgression ? TCardinalDynArray{Lien.NumeroProgression} : TCardinalDynArray{};
    }
    case L::AppreciationsGeneriques:
      return TableDeBase<TXiAppreciationGenerique>(Base)->GetListeAppreciationsDeProfesseur(N);
    case L::FamillesGeneriques: return TableDeBase<TXiFamilleGenerique>(Base)->GetListeFamillesDeProfesseur(N);
    // Here AAutre is a progression, and the result covers the relations of every teacher attached
    // to it, not just those of N. Supprimer relies on that to tell whether the progression is
    // shared.
    case L::RelationsDeProgression:
      return TableDeBase<TXiRelationProgressionProfesseur>(Base)->NumerosRelationsDeProgression(AAutre);
    case L::ResultatsCompetence:
      return TableDeBase<TXiRelationEleveCompetence>(Base)->GetListeRelationsDIndividu(N, tGI_Professeur);
    case L::ResultatsSousItem:
      return TableDeBase<TXiRelationEleveSousItem>(Base)->GetListeRelationsDIndividu(N, tGI_Professeur);
    // This list and the next one search for a former teacher, whose number comes in AAutre. The
    // genre differs from the two lists above, so results still held by a teacher with the same
    // number are not mixed in.
    case L::ResultatsCompetenceDeLAncien:
      return TableDeBase<TXiRelationEleveCompetence>(Base)->GetListeRelationsDIndividu(AAutre, tGI_ProfesseurHistorique);
    case L::ResultatsSousItemDeLAncien:
      return TableDeBase<TXiRelationEleveSousItem>(Base)->GetListeRelationsDIndividu(AAutre, tGI_ProfesseurHistorique);
    case L::Publications: return TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(N, ProfesseurEx);
    // Usage statistics are kept per space, and the web space and the mobile one are asked for
    // separately. Both lists are needed to cover what one teacher has in this table.
    case L::StatsEspaceProfesseur:
      return TableDeBase<TXiStatsUtilisateurInternet>(Base)->GetListeNumerosParUtilisateur(Espace_Professeur, N);
    case L::StatsMobileProfesseur:
      return TableDeBase<TXiStatsUtilisateurInternet>(Base)->GetListeNumerosParUtilisateur(Mobile_Professeur, N);
    case L::BasesProfesseurs: return TableDeBase<TXiBasesProfesseurs>(Base)->ListeBasesDuProfesseur(N);
    case L::RelationsCoursRessource:
      // This lookup takes the genre first and the number second, the reverse of several
      // neighbouring calls such as PrefsDeRessource; mind the order when copying a case.
      return TableDeBase<TXiRelationCoursRessource>(Base)->NumerosRelationsDeRessource(TypeGenreRessource::Professeur, N);
    case L::Services: return TableDeBase<TXiService>(Base)->GetListeServicesDeProfesseur(N);
    case L::Simulations: return TableDeBase<TXiSimulation>(Base)->GetListeSimulationsDeProfesseur(N);
    // Evaluations and EvaluationsHistorique use the same kind of search on two tables, but their
    // fate in Supprimer differs: the first are deleted, the second are kept and reassigned to the
    // former teacher.
    case L::Evaluations: return TableDeBase<TXiEvaluation>(Base)->GetListeEvaluationsDIndividu(N, tGI_Professeur);
    case L::EvaluationsHistorique:
      return TableDeBase<TXiEvaluationHistorique>(Base)->GetListeEvaluationsDIndividu(N, tGI_Professeur);
    case L::InternetInfosDiverses:
      return TableDeBase<TXiInternetInfosDiverses>(Base)->GetListeNumerosParIndividu(N, tGI_Professeur);
  }
  // Reached for a value that has no case above. Supprimer then finds nothing to do for that list
  // and goes on without an error, so a new enumerator needs its own case here. The switch has no
  // default, which lets a compiler that checks enumerations point out the missing one.
  return {};
}

// Works in three stages: the records that name the teacher are deleted, set to 0 or given to
// someone else; then his own row goes; then the records that his row names go. The order matters
// because several lists and the former teacher's creation still need his row or a copy of it.
void TServiceProfesseur::Supprimer(Cardinal N) {
  using L = TypeListeProfesseur;
  // Checked before the transaction is opened, so a refusal comes before any table has been
  // touched. No return value is used here, so a refusal has to arrive as an exception.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TypeProfesseur P;
    // P is a local copy of his record, read at the start because its contents are needed late: the
    // names and civility for the former teacher, and the constraints, address and login numbers
    // after his row has been deleted.
    FTable->LireArticleExistant(N, P);
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // A asks a table operation to cancel on an error, C to carry on with the remaining rows. The
    // results these calls return are not looked at here, so the option passed is the whole of the
    // error choice made for each step.
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur, C = OOT_ContinuerSiErreur;
    // Runs the query at each call instead of preparing all the lists in advance, so a step does
    // not work from numbers that an earlier step has removed. AAutre is fixed at 0, which is why
    // the progression lookups further down call Liste directly.
    const auto Liste_ = [&](L AListe) { return Liste(AListe, N, 0); };
    const auto Chacun = [&](L AListe, const std::function<void(Cardinal)>& AOperation) {
      // The range-based loop evaluates the list once and keeps that array until the end. The
      // operation can therefore delete or change rows of the same table without disturbing the
      // iteration.
      for (const Cardinal R : Liste_(AListe)) AOperation(R);
    };
    ServiceRecense<IServiceAbsenceRessource>(S)->SupprimerTableau(Liste_(L::AbsencesRessource), A);
    const TRef<IServiceClasse> Classes = ServiceRecense<IServiceClasse>(S);
    // Classes outlive their head teacher: both posts are set to 0 and the class records stay. The
    // two calls are independent, so a class that names him twice is cleared by the pair of them.
    Classes->ModifierProfPrincipal2Tableau(Liste_(L::ClassesProfPrincipal2), 0, A);
    Classes->ModifierProfPrincipalTableau(Liste_(L::ClassesProfPrincipal), 0, A);
    ServiceRecense<IServiceDisponibilite>(S)->SupprimerTableau(Liste_(L::Disponibilites), A);
    ServiceRecense<IServiceIndisponibiliteParticipantConseil>(S)->SupprimerTableau(Liste_(L::IndisponibilitesConseil), A);
    ServiceRecense<IServiceRelationFamille>(S)->SupprimerTableau(Liste_(L::RelationsFamille), A);
    const TRef<IServiceProfesseurPrevisionnel> Previsionnels = ServiceRecense<IServiceProfesseurPrevisionnel>(S);
    Previsionnels->ModifierProfSouhaiteTableau(Liste_(L::PrevisionnelsSouhaite), 0, A);
    Previsionnels->ModifierProfProposeTableau(Liste_(L::PrevisionnelsPropose), 0, A);
    // C is passed here, unlike most of the deletions around it: a course link that cannot be
    // removed does not cancel the removal of the others in the list.
    ServiceRecense<IServiceRelationCoursRessource>(S)->SupprimerTableau(Liste_(L::RelationsCoursRessource), C);
    ServiceRecense<IServiceRelationProfAHE>(S)->SupprimerTableau(Liste_(L::RelationsAHE), A);
    ServiceRecense<IServiceRelationProfNiveau>(S)->SupprimerTableau(Liste_(L::RelationsNiveau), A);
    ServiceRecense<IServiceRelationProfMatiere>(S)->SupprimerTableau(Liste_(L::RelationsMatiere), A);
    ServiceRecense<IServiceRelationProfsIncompatibles>(S)->SupprimerTableau(Liste_(L::RelationsIncompatibles), A);
    ServiceRecense<IServiceRelationRemplacantMatiere>(S)->SupprimerTableau(Liste_(L::RelationsRemplacant), A);
    ServiceRecense<IServiceDisponibiliteRencontre>(S)->SupprimerTableau(Liste_(L::DisponibilitesRencontre), A);
    ServiceRecense<IServiceRencontre>(S)->SupprimerTableau(Liste_(L::Rencontres), A);
    ServiceRecense<IServiceRelationSessionRencontreProfSalle>(S)->SupprimerTableau(Liste_(L::RelationsSessionRencontre), A);
    const TRef<IServiceViolation> Violations = ServiceRecense<IServiceViolation>(S);
    // These go one at a time through the service's Supprimer, with no table option, so neither A
    // nor C applies and an exception from one of them leaves the loop at once.
    Chacun(L::Violations, [&](Cardinal R) { Violations->Supprimer(R); });
    ServiceRecense<IServiceRelationProfesseurProfesseurGEP>(S)->SupprimerTableau(Liste_(L::RelationsProfesseurGEP), A);
    ServiceRecense<IServiceRelationProfPoleDisciplinaire>(S)->SupprimerTableau(Liste_(L::RelationsPole), A);
    // A discipline group keeps existing without him. Its coordinator is replaced by the number the
    // teachers' table gives for the empty teacher, not by the literal 0 used for the other
    // detached links.
    ServiceRecense<IServicePoleDisciplinaire>(S)->ModifierCoordinateurTableau(Liste_(L::PolesCoordonnes),
                                                                               FTable->NumeroProfesseurVide(), A);
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(Liste_(L::ModificationsRessource), A);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(Liste_(L::Publications), A);
    const TRef<IServiceDossier> Dossiers = ServiceRecense<IServiceDossier>(S);
    Chacun(L::Dossiers, [&](Cardinal R) { Dossiers->ModifierProfesseur(R, 0); });
    ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(S)->SupprimerTableau(Liste_(L::PrioritesGroupeDeSalles), A);
    ServiceRecense<IServicePrefsOptim>(S)->SupprimerTableau(Liste_(L::PrefsOptim), A);
    // The list is read after his absences were deleted in the first step, so a relation that went
    // with one of them is not asked for again; what is left is removed here.
    ServiceRecense<IServiceRelationAbsenceRessourceProf>(S)->SupprimerTableau(Liste_(L::RelationsAbsenceRessource), A);
    ServiceRecense<IServiceRelationPersonnelRessource>(S)->SupprimerTableau(Liste_(L::RelationsPersonnelRessource), A);
    const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(S);
    Chacun(L::StatsEspaceProfesseur, [&](Cardinal R) { Stats->Supprimer(R); });
    Chacun(L::StatsMobileProfesseur, [&](Cardinal R) { Stats->Supprimer(R); });
    ServiceRecense<IServiceService>(S)->SupprimerTableau(Liste_(L::Services), C);
    ServiceRecense<IServiceBasesProfesseurs>(S)->SupprimerTableauInfosBaseProf(Liste_(L::BasesProfesseurs), A);
    // This list depends on his row: Liste looks up his ident in the teachers' table first. After
    // FTable->Supprimer the ident could no longer be found that way, so this step has to stay
    // ahead of it.
    ServiceRecense<IServiceCorrespondance>(S)->SupprimerTableau(Liste_(L::Correspondances), A);
    const TRef<IServicePunition> Punitions = ServiceRecense<IServicePunition>(S);
    // The punishment itself is kept and both requester numbers are set to 0 in one call. The
    // scheduled and postponed punishments that follow have their two supervisor numbers cleared in
    // the same way, but through a table call.
    Chacun(L::PunitionsDemandees, [&](Cardinal R) { Punitions->ModifierDemandeurs(R, 0, 0); });
    ServiceRecense<IServiceProgrammationPunition>(S)->ModifierSurveillantsTableau(Liste_(L::ProgrammationsPunition), 0, 0, C);
    ServiceRecense<IServiceReportPunition>(S)->ModifierSurveillantsTableau(Liste_(L::ReportsPunition), 0, 0, C);
    ServiceRecense<IServiceInternetRelationActualitePublic>(S)->SupprimerTableau(Liste_(L::RelationsActualitePublic), A);
    ServiceRecense<IServiceInternetRelationEvenementPublic>(S)->SupprimerTableau(Liste_(L::RelationsEvenementPublic), A);
    const TRef<IServiceAbsenceEleve> Absences = ServiceRecense<IServiceAbsenceEleve>(S);
    // The pupil's absence is a record of the pupil and stays; just the link to the teacher is set
    // to 0.
    Chacun(L::AbsencesEleve, [&](Cardinal R) { Absences->ModifierProfesseur(R, 0); });
    ServiceRecense<IServiceDocumentJoint>(S)->SupprimerTableau(Liste_(L::DocumentsJoints), true, true, A);
    ServiceRecense<IServiceModeleTravailAFaire>(S)->SupprimerTableau(Liste_(L::ModelesTravailAFaire), A);
    // A progression of this teacher alone goes with its files; a shared one loses his link.
    TCardinalDynArray Progressions, Liens;
    // Sorts his relations into two lists without deleting anything yet, so that each count below
    // is taken on the complete table. Progressions receives progression numbers and Liens relation
    // numbers, and they go to different services.
    for (const Cardinal R : Liste_(L::RelationsProgression)) {
      const TCardinalDynArray Progression = Liste(L::ProgressionDeRelation, N, R);
      // A relation that could not be read or that points to no progression goes into neither list;
      // the calls to front() below need an element to be there.
      if (Progression.empty()) continue;
      // A count of 1 means that R is the sole relation of the progression. For example, if
      // relation 5 leads to progression 40 with one relation, 40 goes into Progressions; if
      // relation 6 leads to progression 41 with two, 6 goes into Liens and 41 survives. A
      // progression with a single relation is met once, so Progressions holds no duplicates.
      if (Liste(L::RelationsDeProgression, N, Progression.front()).size() == 1)
        Progressions.push_back(Progression.front());
      else
        Liens.push_back(R);
    }
    // The emptiness tests avoid looking up a service when there is nothing to give it; a teacher
    // without progressions passes straight through both lines.
    if (!Progressions.empty()) ServiceRecense<IServiceProgression>(S)->SupprimerTableau(Progressions, true, A);
    if (!Liens.empty()) ServiceRecense<IServiceRelationProgressionProfesseur>(S)->SupprimerTableau(Liens, A);
    ServiceRecense<IServiceRelationProfMetaMatiere>(S)->SupprimerTableau(Liste_(L::RelationsMetaMatiere), C);
    GetServiceRelationStageProfesseur(S)->SupprimerTableau(Liste_(L::RelationsStage), A);
    const TRef<IServiceRetard> Retards = ServiceRecense<IServiceRetard>(S);
    auto* TableRetards = TableDeBase<TXiRetard>(BaseXi());
    Chacun(L::Retards, [&](Cardinal R) {
      // The service refuses a lateness that is not there.
      TypeRetard Retard{};
      // Modifier takes a complete record, so the existing row is read first and just the teacher
      // is changed. Sending a fresh record with the teacher at 0 would erase the other fields of
      // the lateness.
      TableRetards->LireArticle(R, Retard);
      Retard.NumeroProfesseur = 0;
      Retards->Modifier(R, Retard);
    });
    ServiceRecense<IServiceAppreciationGenerique>(S)->SupprimerTableau(Liste_(L::AppreciationsGeneriques), A);
    const TRef<IServiceFamilleGenerique> Familles = ServiceRecense<IServiceFamilleGenerique>(S);
    Chacun(L::FamillesGeneriques, [&](Cardinal R) { Familles->Supprimer(R); });
    ServiceRecense<IServiceSimulation>(S)->SupprimerTableau(Liste_(L::Simulations), A);
    ServiceRecense<IServicePhotos>(S)->SupprimerPhoto(PHOTO_Professeur, N);
    // The history to a new former teacher of the teacher's names and civility.
    const TCardinalDynArray EvaluationsHistorique = Liste_(L::EvaluationsHistorique);
    // Both lists are taken before the former teacher exists, because together they decide whether
    // one is needed. With no history line and no past evaluation none is created, and the deletion
    // leaves no trace of his names through this step.
    const TCardinalDynArray Historiques = Liste_(L::Historiques);
    if (!Historiques.empty() || !EvaluationsHistorique.empty()) {
      Cardinal Ancien = 0;
      // Creer returns the new number through Ancien, and both loops below use that one number, so
      // history lines and past evaluations end up under the same former teacher. The names come
      // from P, the copy read at the start.
      ServiceRecense<IServiceProfesseurHistorique>(S)->Creer(P.Nom, P.Prenom, P.NumeroCivilite, Ancien);
      const TRef<IServiceHistorique> Historique = ServiceRecense<IServiceHistorique>(S);
      // Genre and number are changed in the same call. The line must not keep the teacher genre
      // with the new number, which belongs to the former teachers' table and could match an
      // unrelated teacher.
      for (const Cardinal H : Historiques) Historique->ModifierNumeroProfesseur(H, PH_ProfesseurHistorique, Ancien);
      const TRef<IServiceEvaluationHistorique> Evaluations = ServiceRecense<IServiceEvaluationHistorique>(S);
      // Each past-year evaluation of his, read, made the former teacher's and written back whole.
      const auto* Tables = TableDeBase<TXiEvaluationHistorique>(BaseXi());
      for (const Cardinal E : EvaluationsHistorique) {
        TypeEvaluationHistorique R;
        // R has not been given values at its declaration, so it is usable only after a successful
        // read; a row that cannot be read is skipped rather than written back with undefined
        // contents.
        if (!Tables->LireArticle(E, R)) continue;
        R.GenreIndividu = tGI_ProfesseurHistorique;
        R.NumeroIndividu = Ancien;
        Evaluations->ModifierSurModele(E, R);
      }
    }
    // Letters and text messages get no list from Liste: these two services receive the genre and
    // the number, and find for themselves where he is the target or the recipient.
    ServiceRecense<IServiceLettreEnvoyee>(S)->GererSuppressionCibleOuDestinataire(GIM_Professeur, N);
    ServiceRecense<IServiceSMSEnvoye>(S)->GererSuppressionCibleOuDestinataire(GIM_Professeur, N);
    // Results go to the administration genre with number 0, whether or not a former teacher was
    // created above. This is done before his evaluations are deleted further down, so by then the
    // listed results have already been through reassignment.
    ServiceRecense<IServiceRelationEleveCompetence>(S)->ModifierIndividuTableau(Liste_(L::ResultatsCompetence),
                                                                                 tGI_Administratif, 0, C);
    ServiceRecense<IServiceRelationEleveSousItem>(S)->ModifierIndividuTableau(Liste_(L::ResultatsSousItem),
                                                                               tGI_Administratif, 0, C);
    ServiceRecense<IServiceEvaluation>(S)->SupprimerTableau(Liste_(L::Evaluations), C);
    const TRef<IServiceInternetEvenement> Evenements = ServiceRecense<IServiceInternetEvenement>(S);
    // The event is kept and handed to the administration. Genre and number are replaced together,
    // since 0 under the teacher genre would still describe a teacher. The miscellaneous
    // information below is treated in the same manner.
    Chacun(L::InternetEvenements, [&](Cardinal R) { Evenements->ModifierIndividu(R, tGI_Administratif, 0); });
    ServiceRecense<IServicePrecisionDroit>(S)->SupprimerTableau(Liste_(L::PrecisionsDroit), A);
    ServiceRecense<IServiceInfosDemandeRemplacement>(S)->SupprimerTableau(Liste_(L::InfosDemandeRemplacement), C);
    const TRef<IServiceInternetInfosDiverses> Infos = ServiceRecense<IServiceInternetInfosDiverses>(S);
    Chacun(L::InternetInfosDiverses, [&](Cardinal R) { Infos->ModifierNumeroIndividu(R, tGI_Administratif, 0); });
    // Deletes the row through the table itself, after the links to him have been dealt with and
    // before the records it names. From here on N can no longer be read, and the remaining steps
    // rely on P.
    FTable->Supprimer(N);
    auto* Contraintes = TableDeBase<TXiContraintesProfesseur>(BaseXi());
    // Zero means that no constraints record is attached, and the existence test covers a number
    // whose record is already gone, so neither case makes the deletion fail. The address below
    // follows the same rule.
    if (P.NumeroContraintes && Contraintes->ArticleExiste(P.NumeroContraintes)) Contraintes->Supprimer(P.NumeroContraintes);
    auto* Adresses = TableDeBase<TXiCoordonnees>(BaseXi());
    if (P.NumeroCoordonnees && Adresses->ArticleExiste(P.NumeroCoordonnees)) Adresses->Supprimer(P.NumeroCoordonnees);
    auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
    // The four login numbers can be zero or repeated, and existence is tested again at each turn.
    // With 7, 7, 0, 9 the first 7 is deleted, the second is found missing, 0 is skipped and 9 is
    // deleted.
    for (const Cardinal Login : {P.NumeroAuthentifiant, P.NumeroAuthentifiantCAS, P.NumeroAuthentifiantENT,
                                 P.NumeroAuthentifiantDastrel})
      if (Login && Logins->ArticleExiste(Login)) Logins->Supprimer(Login);
  });
}

// The shared helper walks the numbers and applies AOption, while the lambda sends each one through
// the full Supprimer above. A teacher deleted from a list thus gets the same treatment as one
// deleted alone, including his own check and former teacher.
TRef<IResultat> TServiceProfesseur::SupprimerTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauProfesseurs, AOption, [&](Cardinal N) { Supprimer(N); });
}

// Builds the list of all teachers first and then hands it to SupprimerTableau, so the table is not
// being scanned while its rows disappear.
TRef<IResultat> TServiceProfesseur::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The two built-in teachers cannot be deleted: left out rather than failing the call.
  TCardinalDynArray Tous = NumerosArticlesTels(*FTable, [](const TypeProfesseur&) { return true; });
  // Keeps the numbers for which EstProfesseurUtilisateur is true. If none is left,
  // SupprimerTableau is still called, with an empty list, and its result is returned.
  std::erase_if(Tous, [&](Cardinal N) { return !FTable->EstProfesseurUtilisateur(N); });
  return SupprimerTableau(Tous, AOption);
}

}  // namespace qv
