// The students' absences of the current school base: lookups, lists, labels and counts
// (TAbsence, which raises EExceptionArticleInexistant for a missing absence, and
// TGestionAbsenceEleve, which answers its default), walks, creation and closing, the corrections
// after a load, the move to a new grid, and the wrappers of the absences' service (guarded
// calls: one nested level, rolled back and false, or 0 for a number, when anything raises).
//
// An absence runs over absolute places of the year grid; one whose PlaceFin is $FFFFFFFF is still
// open. "Now" is the installed clock (core/base/DateHeure.h). Every walk puts back the cursors
// it moves, also when its callback raises.
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

class TNetBase;
struct TypeAbsenceEleve;

struct TypeDatePeriode {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};
enum TypeChoixComptabilisation : Byte { HeuresDeCours, DemiJBrutes, DemiJCalculees, DemiJBulletin };
enum TypeReponse : Byte { OUI, NON };
// A set of answers: OUI accepts True, NON accepts False.
struct TypeEnsembleReponses {
  bool Oui = false;
  bool Non = false;
  bool Accepte(bool AValeur) const { return AValeur ? Oui : Non; }
};
// The extraction criterion of absences. NbRetardMin, SansCourrier and DateDuJour are not read
// here.
struct TypeCritereAbsence {
  TypeDatePeriode PeriodeNotation;
  bool QueCriterePeriode = false;
  TypeChoixComptabilisation ChoixUnite = HeuresDeCours;
  bool AvecDuree = false;
  TypeEnsembleReponses Recevabilite, RA, EstMotifSante, EstHorsEtab;
  Cardinal DureeMinAbs = 0;
  Integer NbRetardMin = 0;
  bool RechercheMotif = false;
  TypeEnsembleCardinal ListeMotif;
  bool SansCourrier = false, EnvoiUrgent = false, AvecMinEnvoi = false, AvecReponse = false;
  Integer NbMinEnvoi = 0;
  TDateTime DateDuJour = 0;
};

class TAbsence {
 public:
  TAbsence() = delete;
  // The absence of the same student starting at the same place in base A_IBase (the current one
  // when negative); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeAbsenceEleve& AAbsenceEleve);
  static Cardinal GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve) { return GetArticleNumero(-1, AAbsenceEleve); }
  // The student's absences by start place that meet the places (both included, an open one
  // meeting every later range), or whose dates meet the dates.
  static TCardinalDynArray ListeAbsencesDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                             Cardinal APlaceFin);
  static TCardinalDynArray ListeAbsencesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static bool AbsenceSurPeriode(Cardinal ANumero, const TypeDatePeriode& LaPeriode);
  static bool AbsenceDansCritereExtraction(Cardinal ANumero, const TypeCritereAbsence& ACritere);
  // The student's absences that meet the dates (one day is enough), whatever their flags.
  static Integer NombreDAbsencesDeLEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static String StrHeureDebut(Cardinal ANumero);
  static String StrHeureFin(Cardinal ANumero);
  static String StrDateJourDebut(Cardinal ANumero);
  static String StrDateJourFin(Cardinal ANumero);
  // The subjects of the student's courses from the absence's first place to its real last one
  // (cancelled courses too), first met first, each once, none for 0.
  static TCardinalDynArray ListeMatieresAbsence(Cardinal ANumero);
  // Their labels (each "," made a space, trimmed, the empty ones dropped), sorted without case,
  // joined by ","; a label holding a space or a control character is set between spaces, its own
  // spaces doubled.
  static String StrMatieresAbsence(Cardinal ANumero);
  // The last place: an open absence's is the last worked place at or before now, 0 when none.
  static Cardinal PlaceFinReelle(Cardinal ANumero);
  // "le 12/09 de 8h00 à 9h00", "du 12/09 à 8h00 au 13/09 à 9h00", "le 12/09 depuis 8h00"...;
  // ACourt leaves out the first word.
  static String StrDatesEtHeures(Cardinal ANumero, bool ACourt);
};

class TGestionAbsenceEleve : public TAbsence {
 public:
  static bool EstUneAbsenceOuverte(Cardinal ANumero);
  static bool EstUneAbsenceOuverte(const TypeAbsenceEleve& AArticle);
  static bool EstReglee(Cardinal ANumero);
  static bool MotifEstRecevable(Cardinal ANumero);
  static Integer GetCouleurMotif(Cardinal ANumero);
  static Integer GetCouleurMotif(const TypeAbsenceEleve& AArticle);
  static bool AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables);
  static bool AUnSMSEnvoye(Cardinal ANumero);
  static bool EstDuJour(Cardinal ANumero, TDateTime ADate);
  // The last place: an open absence's is the last worked place strictly before now, 0 when none.
  static Cardinal GetPlaceFinReelle(Cardinal ANumero);
  static Cardinal GetPlaceFinReelle(const TypeAbsenceEleve& AArticle);
};

using TRappelAbsence = std::function<bool(void* AData)>;
bool ParcourirAbsences(const TRappelAbsence& ARappel, void* AData);
bool ParcourirAbsencesDeLEleveCourant(const TRappelAbsence& ARappel, void* AData);
// The student made current (put back after, also when the walk raises); false for a missing one.
bool ParcourirAbsencesDEleve(Cardinal ANumeroEleve, const TRappelAbsence& ARappel, void* AData);

// An absence from the table's empty record (its report-card count left to the service), made
// current.
bool CreerAbsence(Cardinal ANumeroEleve, Cardinal ANumeroMotif, Cardinal APlaceDebut, Cardinal APlaceFin,
                  Cardinal ANumeroProfesseur);
// The current open absence closed at APlace (not before its start) on its table, then its
// report-card count set; nothing otherwise.
void FermerAbsenceCourante(Cardinal APlace);
bool ActualiserDJBulletinAbsence(Cardinal ANumero);

// After a load: open absences closed at the year's end once it is past, open absences' counts
// brought up to date, overlaps removed (an open absence followed by a later one of its student is
// closed at the place before that one starts; a later absence inside a closed one is deleted;
// each change journalled, after one copy of the file as read). False.
bool CorrigerAbsencesSelonVersion(TNetBase& ABase, const TypeVersion& AVersion);
// The dispensations' absences that count half-days get their duration over the year again (the
// load's step for a base read below 11.0.0.12 or converted).
void RecalculerDureesDispenses();
// The load's corrections of absences and follow-ups installed at their steps.
void InstallerCorrectionsAbsencesApresChargement();

// Every absence moved from a grid of AAncienNbPlacesParJour places of AAncienneDureePlace
// minutes to the current one. An absence the service refuses to move is deleted and created
// again with its follow-ups in one nested level; refused again, it stays as it was (journalled).
void ConvertirPlacesAbsences(Integer AAncienNbPlacesParJour, Integer AAncienneDureePlace);

// The absence's places during which its student had a course (distinct places); 0 for a missing
// absence.
Cardinal NombrePlacesDeCoursDAbsence(Cardinal ANumero);
// The report-card half-days (hundredths) of the absence inside the places; 0 for a missing one.
Integer DemiJourneesBulletinDAbsenceEntre(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin);
bool AbsenceAtteintDureeMin(Cardinal ANumero, const TypeDatePeriode& APeriode, Cardinal ADureeMin,
                            TypeChoixComptabilisation AUnite);

// The wrappers of the absences' service.
bool CreerAbsenceEleveEtAcceder(const TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif);
bool CreerAbsenceEleve(const TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif, Cardinal& ANumeroCree);
bool ModifierAbsenceEleve(Cardinal ANumero, const TypeAbsenceEleve& AAbsence);
bool ModifierAbsenceEleveCourante(const TypeAbsenceEleve& AAbsence);
bool ModifierPlaceFinAbsenceEleve(Cardinal ANumero, Cardinal APlaceFin);
bool ModifierPlaceFinAbsenceEleveCourante(Cardinal APlaceFin);
bool ModifierDJBulletinAbsenceEleve(Cardinal ANumero, Integer ADJBulletin);
bool ModifierDJBulletinAbsenceEleveCourante(Integer ADJBulletin);
bool ModifierLettreTypeAbsenceEleve(Cardinal ANumero, Cardinal ANumeroLettreType);
bool ModifierSMSTypeAbsenceEleve(Cardinal ANumero, Cardinal ANumeroSMSType);
bool ModifierDateEcheanceAbsenceEleve(Cardinal ANumero, TDateTime ADateEcheance);
bool ConvertirAbsencesSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin);
bool SupprimerAbsenceEleve(Cardinal ANumero);
bool SupprimerAbsenceEleveCourante();
bool SupprimerAbsencesEleve(const TCardinalDynArray& ATableau);
bool RegrouperAbsencesContinues(Cardinal ANumeroEleve);

}  // namespace qv
