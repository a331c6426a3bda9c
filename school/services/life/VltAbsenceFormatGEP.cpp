/*
 * Brings the imported absence lines into the current base in two stages: the week grid is set from
 * the absence sequences and the lines' start times, then each line within the school year becomes
 * an absence or a lateness. The new grid is worked out in full before anything is written, because
 * a different number of places per day means deleting every course. Grid changes are not guarded,
 * so an exception there stops the conversion before its first line; the lines go through guarded
 * calls, so a refused one does not stop the others. Places are computed from the hour labels,
 * hence the alignment first.
 */
#include "school/services/life/VltAbsenceFormatGEP.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/timetable/VltGrilleHoraire.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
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
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

// Raised before the copy is asked for and before any deletion, so a caller can catch it, ask the
// user, and call again with the confirmation set.
QV_DEFINIR_EXCEPTION(ESuppressionCoursNonConfirmee)

namespace {

// One slot shared by the installer, which assigns through the reference, and by the course
// deletion, which reads it. It is built on first use, so it can be filled during start-up whatever
// the order of static initialisation.
TCopieAvantSuppressionCours& CopieInstallee() {
  static TCopieAvantSuppressionCours LCopie;
  return LCopie;
}

// The grid the absences ask for, computed before anything changes.
struct TypeGrilleAbsences {
  // Starts as the grid's current value and changes only when an imported start time asks for
  // another division of the hour.
  Cardinal PlacesParSequence = 0;
  Cardinal SequencesParJour = 0;
  Cardinal PlaceDemiJournee = 0;
  // Compared with the grid's current count to decide whether the courses have to go.
  Integer PlacesParJour = 0;
  TDateTime Debut = 0;  // the first morning sequence's start, as a time of day
};

// An hour of the day, plus one when minutes are left over.
Integer HeureArrondieSuperieure(TDateTime AHeure) {
  // 17:30 is 1050 minutes: 1050 / 60 gives 17 and 30 are left over, so the answer is 18; 17:00
  // stays 17.
  const Integer M = MinutesDuJour(AHeure);
  return M / 60 + (M % 60 != 0 ? 1 : 0);
}

// From the sequences in the order of their kind then their start: T0 the first one's start when it
// is a morning one, T2 the end of the last morning one, T1 the end of the last evening one (0 when
// there is none).
void HeuresDesSequences(const TXiSequenceAbsence& ATable, TDateTime& AT0, TDateTime& AT1, TDateTime& AT2) {
  struct TSequence {
    TypeGenreSequence Genre;
    Integer Debut, Fin;
  };
  // Copied out of the table as whole minutes, so the sort and the comparisons work on integers and
  // not on fractions of a day.
  std::vector<TSequence> L;
  for (Cardinal N : ATable.ListeNumeros()) {
    const TypeSequenceAbsence S = ATable.Lire(N);
    L.push_back({S.GenreSequence, MinutesDuJour(S.HeureDebutSequence), MinutesDuJour(S.HeureFinSequence)});
  }
  // The sort makes "last" mean the last to start within its kind: the loop below overwrites AT2
  // and AT1 at each match, so the final write comes from the sequence with the latest start, not
  // from the one with the latest end.
  std::stable_sort(L.begin(), L.end(), [](const TSequence& A, const TSequence& B) {
    return std::tie(A.Genre, A.Debut) < std::tie(B.Genre, B.Debut);
  });
  AT0 = AT1 = AT2 = 0;
  // Minutes over 1440 give back a fraction of a day: 8:00 is 480 / 1440, a third. When the first
  // sequence is not a morning one the start stays at midnight.
  if (!L.empty() && L.front().Genre == SeqMatin) AT0 = L.front().Debut / 1440.0;
  for (const TSequence& S : L) {
    if (S.Genre == SeqMatin) AT2 = S.Fin / 1440.0;
    if (S.Genre == SeqSoir) AT1 = S.Fin / 1440.0;
  }
}

// Only reads: the result is handed back for the caller to compare with the present grid and apply.
// Worked example with 4 places per sequence, mornings from 8:00 to 12:00 and a last evening end at
// 17:30: H0 = 8, H1 = 18, H2 = 12, so 10 sequences, 40 places per day and the half-day at place
// 16.
TypeGrilleAbsences GrilleDesAbsences(TBaseXiDor& ABase, const TParametresGrille& AGrille) {
  TypeGrilleAbsences R;
  TDateTime T0 = 0, T1 = 0, T2 = 0;
  if (const TXiSequenceAbsence* Sequences = ABase.ChercherTable<TXiSequenceAbsence>())
    HeuresDesSequences(*Sequences, T0, T1, T2);
  // The labels keep the exact start, minutes included, while the counts below use whole hours.
  R.Debut = T0;
  // A start off the half hour asks for quarters, or for places of ten minutes; the walk ends once
  // the finest grid is reached.
  R.PlacesParSequence = AGrille.GetPlacesParSequence();
  // A grid that already has 6 places or more per sequence is kept without reading the lines.
  const TXiAbsenceFormatGEP* Absences = ABase.ChercherTable<TXiAbsenceFormatGEP>();
  if (Absences && R.PlacesParSequence <= 5)
    ParcourirAbsencesFormatGEP([&] {
      // Only the minutes within the hour matter, and only those of the start; the end time has no
      // say in the grid.
      const Integer M = MinutesDuJour(Absences->Courant().Contenu.DateHeureDebut) % 60;
      // 8:45 leaves 45, which is off the half hour but on a quarter: 4 places. 8:10 leaves 10, on
      // neither: 6 places, which ends the walk, so a later quarter hour cannot bring the value
      // back to 4.
      if (M % 30 != 0) R.PlacesParSequence = M % 15 == 0 ? 4 : 6;
      return R.PlacesParSequence > 5;
    });
  // The start is rounded down and both ends up, so that a sequence begun or ended within an hour
  // has that whole hour in the day.
  const Integer H0 = MinutesDuJour(T0) / 60, H1 = HeureArrondieSuperieure(T1), H2 = HeureArrondieSuperieure(T2);
  // Without an evening sequence T1 is 0, so H1 is not after H0 and the day takes 10 sequences.
  R.SequencesParJour = static_cast<Cardinal>(H0 < H1 ? H1 - H0 : 10);
  // As the grid counts them: unchanged while a count is 0.
  R.PlacesParJour = R.PlacesParSequence == 0 ? AGrille.PlacesParJour()
                                             : static_cast<Integer>(R.SequencesParJour * R.PlacesParSequence);
  // The middle of the day serves when no morning end lies after the start.
  Integer Demi = R.PlacesParJour / 2;
  if (H0 < H2) {
    Demi = (H2 - H0) * static_cast<Integer>(R.PlacesParSequence);
    // The half-day must be a place of the day, numbered from 0: with mornings filling all 40
    // places the product is 40 and is brought back to 39.
    if (Demi >= R.PlacesParJour) Demi = R.PlacesParJour - 1;
  }
  // With no places in the day the line above can give -1, which would become a huge number once
  // unsigned.
  R.PlaceDemiJournee = static_cast<Cardinal>(std::max<Integer>(Demi, 0));
  return R;
}

// Every course deleted before the places per day change: only when confirmed and once the base
// is copied; the count journalled; a course left raises (the caller's transaction undoes it all).
void SupprimerCoursPourNouvelleGrille(TBaseXiDor& ABase, Integer AAnciennes, Integer ANouvelles, bool AConfirme) {
  // A base without courses needs neither confirmation nor copy, so this test comes first.
  const TXiCours* Table = ABase.ChercherTable<TXiCours>();
  const TCardinalDynArray Cours = Table ? Table->ListeNumeros() : TCardinalDynArray{};
  if (Cours.empty()) return;
  const String Places = IntToStr(AAnciennes) + u" à " + IntToStr(ANouvelles);
  if (!AConfirme)
    throw ESuppressionCoursNonConfirmee(u"La grille passerait de " + Places + u" places par jour : les " +
                                        IntToStr(static_cast<Integer>(Cours.size())) +
                                        u" cours existants seraient supprimés. Rien n'a été modifié.");
  // The first call checks that a copy function is installed, the second runs it; calling an empty
  // std::function would raise a different exception.
  if (!CopieInstallee() || !CopieInstallee()())
    throw Exception(u"La copie de la base n'a pu être faite : les cours ne sont pas supprimés.");
  SupprimerListeCours(Cours);
  // Counted again in the table and not taken from the deletion call: if 3 of 120 courses remain,
  // 117 are journalled and then the exception is raised.
  const Integer Restants = Table->NombreArticles();
  AjouterEvenementSiPublie(u"Base", u"Information",
                           u"Cours supprimés : " + IntToStr(static_cast<Integer>(Cours.size()) - Restants),
                           u"grille alignée sur les absences importées, de " + Places + u" places par jour", 1);
  if (Restants > 0)
    throw Exception(IntToStr(Restants) + u" cours n'ont pu être supprimés : la grille n'est pas modifiée.");
}

// The half-days of the report in hundredths: |adjusted half-days| x 100, rounded; 0 for a value
// that is not a finite number, the largest count beyond it.
Cardinal DemiJourneesEnCentiemes(Single ADemiJournees) {
  // Tested first because a NaN would pass the comparison below as false and reach the cast.
  if (!std::isfinite(ADemiJournees)) return 0;
  // The sign is dropped: -1.5 and 1.5 both give 150. The work is done in double so that the limit
  // can be compared exactly before the cast; converting an out-of-range value to an unsigned
  // integer is undefined.
  const double C = std::round(std::fabs(static_cast<double>(ADemiJournees)) * 100.0);
  return C >= 4294967295.0 ? 4294967295u : static_cast<Cardinal>(C);
}

// One imported line made a lateness or an absence; true when the service took it.
bool ConvertirAbsence(const TypeAbsenceFormatGEP& A, const TRequetesPlaces& APlaces, TDateTime AFin, TDateTime ADebut) {
  // An annual place is the first place of the date plus the place within the day. The day's end is
  // passed before its start, here as in this function's own parameters.
  const Integer Debut = APlaces.PremierePlaceDeDate(A.DateHeureDebut) + PlaceDuJourDeHeure(AFin, ADebut, A.DateHeureDebut);
  // A lateness has a start place only, so it leaves before the end place is computed and tested.
  if (A.Genre == T_Retard)
    return AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) {
      Cardinal Cree = 0;
      S.Creer(A.NumeroEleve, static_cast<Cardinal>(Debut), A.NumeroMotif, A.NbRetards, 0, Cree);
    });
  // The end time is the first moment no longer covered, hence the minus one: if the start falls on
  // place 0 and the end on place 4 of the same day, the absence covers places 0 to 3.
  const Integer Fin = APlaces.PremierePlaceDeDate(A.DateHeureFin) + PlaceDuJourDeHeure(AFin, ADebut, A.DateHeureFin) - 1;
  // A line ending before it starts would give places that do not exist.
  if (Fin < Debut) return false;
  // Zeroed first, so the fields the import does not supply reach the service as 0.
  TypeAbsenceEleve X{};
  X.PlaceDebut = static_cast<Cardinal>(Debut);
  X.PlaceFin = static_cast<Cardinal>(Fin);
  X.NumeroEleve = A.NumeroEleve;
  X.NumeroMotif = A.NumeroMotif;
  X.DemiJourneesBulletin = DemiJourneesEnCentiemes(A.DjAjustees);
  // The created number is not needed: the caller only wants to know whether it may delete the
  // imported line.
  return AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) {
    Cardinal Cree = 0;
    S.Creer(X, true, Cree);
  });
}

}  // namespace

void InstallerCopieAvantSuppressionCours(TCopieAvantSuppressionCours ACopie) { CopieInstallee() = std::move(ACopie); }

// Adapts a callback without argument to the table walk, whose data pointer is unused here. The
// grid computation stops it early by answering true; the conversion always answers false to see
// every line.
bool ParcourirAbsencesFormatGEP(const std::function<bool()>& ARappel) {
  return ParcourirTableCourante<TXiAbsenceFormatGEP>([&](void*) { return ARappel(); }, nullptr);
}

void AlignerGrilleSurAbsencesFormatGEP(bool AConfirmerSuppressionCours) {
  TBaseXiDor& B = BaseXiDorCourante();
  TParametresGrille& Grille = *B.Parametres<TParametresGrille>();
  // Computed before the first change, so a refused deletion leaves the grid untouched.
  const TypeGrilleAbsences N = GrilleDesAbsences(B, Grille);
  const Integer P = Grille.PlacesParJour();
  // The courses go while the old grid is still in force, before any service below changes it.
  if (N.PlacesParJour != P) SupprimerCoursPourNouvelleGrille(B, P, N.PlacesParJour, AConfirmerSuppressionCours);
  const TRef<IServiceParametresGrille> Service = GetServiceParametresGrille(B.Services());
  if (N.PlacesParSequence != Grille.GetPlacesParSequence()) Service->ModifierPlacesParSequence(N.PlacesParSequence);
  Service->ModifierSequencesParJour(N.SequencesParJour);
  Service->ModifierPlaceDemiJourneeAbsence(N.PlaceDemiJournee);
  if (N.PlacesParJour != P) Service->ModifierGrilleImposeeparKRT(false);
  // Grille is a reference to the live parameters, so this reads the flag after the call above.
  if (Grille.GetGrilleImposeeParKRT()) return;
  // The label lists take the new places per day before they are filled again.
  B.Parametres<TParametresLibelle>()->ReinitialiserLibellesHoraires();
  const TRef<IServiceParametresLibelle> Libelles = GetServiceParametresLibelle(B.Services());
  Libelles->RemplirSequencesParDefaut();
  Libelles->RemplirLibelleHeures(0, H_Debut, false, false, N.Debut);
}

// Can be run again: converted lines are deleted from the import table, and those left are tried
// anew.
void ConvertirAbsencesFormatGEP(bool AConfirmerSuppressionCours) {
  // Hours, places and labels read below must be those of the new grid.
  AlignerGrilleSurAbsencesFormatGEP(AConfirmerSuppressionCours);
  TBaseXiDor& B = BaseXiDorCourante();
  const TParametresGrille& Grille = *B.Parametres<TParametresGrille>();
  const TParametresLibelle& Libelles = *B.Parametres<TParametresLibelle>();
  const TRequetesPlaces& Places = *B.Requetes<TRequetesPlaces>();
  const TDateTime PremierJour = std::floor(B.Parametres<TParametresAnnee>()->GetPremiereDate());
  const TDateTime S = Libelles.GetHeure(H_Debut, 0);
  // The label just after the last place marks the end of the day: 10 sequences of 4 places use 0
  // to 39, so index 40 is read.
  const TDateTime E = Libelles.GetHeure(H_Debut, Grille.GetSequencesParJour() * Grille.GetPlacesParSequence());
  const TXiAbsenceFormatGEP* Absences = B.ChercherTable<TXiAbsenceFormatGEP>();
  if (Absences)
    ParcourirAbsencesFormatGEP([&] {
      // A copy, as is the number below: both are still needed after the services have been called.
      const TypeAbsenceFormatGEP A = Absences->Courant().Contenu;
      const Cardinal N = Absences->Courant().NumeroArticleCourant();
      // A NaN makes every comparison false, so it would pass the year test that follows.
      if (!std::isfinite(A.DateHeureDebut) || !std::isfinite(A.DateHeureFin)) return false;
      // Whole days are compared. The first day counts as 0 and day 364 is still accepted, which
      // makes 365 days; a line starting the day before the first is left even if it ends inside
      // the year.
      if (std::floor(A.DateHeureDebut) < PremierJour || std::floor(A.DateHeureFin) - PremierJour > 364) return false;
      if (ConvertirAbsence(A, Places, E, S))
        AppelGarde(&GetServiceAbsenceFormatGEP, [&](IServiceAbsenceFormatGEP& X) { X.Supprimer(N); });
      // False means go on to the next line, whatever became of this one.
      return false;
    });
  // Run once after the walk, and also when there was nothing to import, so it covers the absences
  // already in the base. Each call has its own guard: a failure of the first does not prevent the
  // second.
  AppelGarde(&GetServiceAbsenceEleve, [](IServiceAbsenceEleve& X) { X.ConvertirSuivantJoursOuvresEtFeries(false); });
  AppelGarde(&GetServiceRetard, [](IServiceRetard& X) { X.ConvertirSuivantJoursOuvresEtFeries(); });
}

}  // namespace qv
