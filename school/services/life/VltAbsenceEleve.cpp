/*
 * Answers questions about students' absences (dates, labels, subjects, durations, criteria) and
 * changes them, with the current base as the state its functions share. Reads go to the tables and
 * request objects; writes mostly go through guarded calls to the absences' service, wrapped near
 * the end and reused by the corrections after a load and by the move to a new grid. An absence is
 * a range of annual places, both ends included, whose end may be an open marker, so code that
 * needs a true end first resolves it against the present moment.
 */
#include "school/services/life/VltAbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/life/VltMotifAbsenceEleve.h"
#include "school/services/life/VltSuiviAbsenceRetard.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/I_ServiceAbsenceEleve.h"
#include "school/services/life/I_ServiceSuiviAbsenceRetard.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/life/Requetes_Dispense.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SAbsenceDu, u"du")
QV_RESOURCESTRING(SAbsenceAu, u"au")
QV_RESOURCESTRING(SAbsenceLe, u"le")
QV_RESOURCESTRING(SAbsenceA, u"à")
QV_RESOURCESTRING(SAbsenceDe, u"de")
QV_RESOURCESTRING(SAbsenceDepuis, u"depuis")

namespace {

// Value of PlaceFin for an absence that has not ended. It is a marker and no place, so it has to
// be tested before a date, a day or a remainder is worked out from PlaceFin.
constexpr Cardinal cOuverte = TXiAbsenceEleve::cPlaceFinOuverte;
const String cTableAbsences = u"ABSENCEELEVE";

TXiAbsenceEleve* Absences(Integer ABase = -1) { return TableCourante<TXiAbsenceEleve>(ABase); }
const TRequetesPlaces* Places() { return RequetesCourantes<TRequetesPlaces>(); }
const TRequetesAbsenceEleve* RequetesAbsences() { return RequetesCourantes<TRequetesAbsenceEleve>(); }
// Gives 0 without a base or grid parameters. Callers divide by this number or take remainders with
// it, so they test it first.
Integer PlacesParJour() {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  return G ? G->PlacesParJour() : 0;
}

// The absence's record; EExceptionArticleInexistant for a missing one.
TypeAbsenceEleve LireAbsence(Cardinal ANumero) {
  TXiAbsenceEleve* T = Absences();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero);
}

// An open absence's real end: the last worked place at or before now (strictly before with
// AAvantMaintenant); 0 when none.
Cardinal FinReelle(const TypeAbsenceEleve& A, bool AAvantMaintenant) {
  // A closed absence gives its stored end untouched, even when that end lies in the future.
  if (A.PlaceFin != cOuverte) return A.PlaceFin;
  const TRequetesPlaces* P = Places();
  if (!P || PlacesParJour() <= 0) return 0;
  const std::optional<Integer> Maintenant = P->PlaceDeDateHeure(Now());
  if (!Maintenant || *Maintenant <= 0) return 0;
  // The walk goes back over places that are not worked. With now at place 205 and 201 to 205 not
  // worked, the result is 200; with now at 205, worked like 204, it is 205, or 204 under
  // AAvantMaintenant. Place 0 is not a possible answer, because 0 means none.
  Int64 p = Int64{*Maintenant} - (AAvantMaintenant ? 1 : 0);
  while (p > 0 && !P->EstPlaceTravaillee(Integer(p))) --p;
  return p <= 0 ? 0 : Cardinal(p);
}

TDateTime DateDePlaceAbsence(Cardinal APlace) {
  const TRequetesPlaces* P = Places();
  // A place too large for Integer would change value in the cast below, so it gives date 0
  // instead.
  if (!P || APlace > Cardinal(std::numeric_limits<Integer>::max())) return 0;
  return P->DateDePlace(Integer(APlace));
}

String BornePlace(Cardinal APlace) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresLibelle* L = B ? B->Parametres<TParametresLibelle>() : nullptr;
  return L ? L->GetLibelleBornePlace(APlace) : String();
}

void Journaliser(const String& ATitre, const String& ADetail) {
  // The event is only added if the journal is published, so nothing may depend on its being
  // written.
  AjouterEvenementSiPublie(u"Base", u"Information", ATitre, ADetail, 1);
}

String DecrireAbsence(const TypeAbsenceEleve& A) {
  return u"élève " + IntToStr(Integer(A.NumeroEleve)) + u", places " + IntToStr(Int64(A.PlaceDebut)) + u" à " +
         IntToStr(Int64(A.PlaceFin));
}

}  // namespace

// Lookups.

Cardinal TAbsence::GetArticleNumero(Integer A_IBase, const TypeAbsenceEleve& AAbsenceEleve) {
  const TXiAbsenceEleve* T = Absences(A_IBase);
  if (!T) return 0;
  TypeParcoursXi P;
  // The walk is set on the first two fields of the student and place index. The record it reaches
  // is still compared on both fields, so a neighbour in the index gives 0 and not a wrong number.
  T->InitialiserParcoursSurCle(T->FIndexElevePlace, AAbsenceEleve, 2, P);
  if (!T->Suivant(P)) return 0;
  const TypeAbsenceEleve& A = T->ArticleParcours(P)->FContenu;
  return A.NumeroEleve == AAbsenceEleve.NumeroEleve && A.PlaceDebut == AAbsenceEleve.PlaceDebut ? P.FNumero : 0;
}

TCardinalDynArray TAbsence::ListeAbsencesDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                              Cardinal APlaceFin) {
  TCardinalDynArray R;
  const TXiAbsenceEleve* T = Absences();
  if (!T) return R;
  for (const Cardinal N : T->GetListeAbsencesDEleve(ANumeroEleve)) {
    const TypeAbsenceEleve& A = T->Lire(N);
    // Two ranges meet when each starts no later than the other ends. Bounds count as inside: an
    // absence on places 10 to 20 is listed for a request on 20 to 30. The stored end is used here,
    // not the real end of an open absence.
    if (A.PlaceDebut <= APlaceFin && A.PlaceFin >= APlaceDebut) R.push_back(N);
  }
  return R;
}

TCardinalDynArray TAbsence::ListeAbsencesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray R;
  const TXiAbsenceEleve* T = Absences();
  if (!T) return R;
  for (const Cardinal N : T->GetListeAbsencesDEleve(ANumeroEleve))
    if (AbsenceSurPeriode(N, {ADateDebut, ADateFin})) R.push_back(N);
  return R;
}

// Compares days, not places: the period's start is cut to its date and the absence's places are
// turned into dates. An absence that only touches the first or last day of the period is on it. A
// missing number raises the exception of LireAbsence.
bool TAbsence::AbsenceSurPeriode(Cardinal ANumero, const TypeDatePeriode& LaPeriode) {
  const TypeAbsenceEleve A = LireAbsence(ANumero);
  // An open absence lasts: its end is after every date.
  const bool FinApresDebut = A.PlaceFin == cOuverte || DateDePlaceAbsence(A.PlaceFin) >= DateOf(LaPeriode.Debut);
  return FinApresDebut && DateDePlaceAbsence(A.PlaceDebut) <= LaPeriode.Fin;
}

// Applies the cheap period test first, then the filters, and stops at the first refusal. The order
// does not change the answer, only how much is read.
bool TAbsence::AbsenceDansCritereExtraction(Cardinal ANumero, const TypeCritereAbsence& C) {
  if (!AbsenceSurPeriode(ANumero, C.PeriodeNotation)) return false;
  const TypeAbsenceEleve A = LireAbsence(ANumero);
  // QueCriterePeriode skips the tests on reason, duration, admissibility, health, place, letters
  // and answers. The settled filter and the urgent filter below still apply.
  if (!C.QueCriterePeriode) {
    if (C.RechercheMotif && !C.ListeMotif.Contient(A.NumeroMotif)) return false;
    if (C.AvecDuree && !AbsenceAtteintDureeMin(ANumero, C.PeriodeNotation, C.DureeMinAbs, C.ChoixUnite)) return false;
    if (!C.Recevabilite.Accepte(A.MotifRecevable) || !C.EstMotifSante.Accepte(A.CauseSante) ||
        !C.EstHorsEtab.Accepte(A.HorsEtablissement))
      return false;
    if (C.AvecMinEnvoi && NombreLettresEnvoyees(GAR_Absence, ANumero, true) < C.NbMinEnvoi) return false;
    if (C.AvecReponse && AbsenceAUneReponse(ANumero)) return false;
  }
  if (!C.RA.Accepte(A.Reglee)) return false;
  // An urgent search keeps an absence from the day of its due date onwards: due on the 10th, it is
  // refused on the 9th and kept on the 10th. A due date of 0 means none and is refused.
  if (C.EnvoiUrgent && (A.DateEcheance == 0 || DateOf(Date()) < A.DateEcheance)) return false;
  return true;
}

Integer TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TypeCritereAbsence C;
  C.PeriodeNotation = {ADateDebut, ADateFin};
  // The four two-way filters accept both values, so settled or unsettled, admissible or not, each
  // absence passes them and the period decides.
  C.RA = C.Recevabilite = C.EstMotifSante = C.EstHorsEtab = {true, true};
  Integer N = 0;
  for (const Cardinal A : ListeAbsencesDEleve(ANumeroEleve, ADateDebut, ADateFin))
    if (AbsenceDansCritereExtraction(A, C)) ++N;
  return N;
}

// Labels.

String TAbsence::StrHeureDebut(Cardinal ANumero) {
  const Integer P = PlacesParJour();
  // The remainder is the place's rank in its day: with 20 places a day, place 45 starts at bound
  // 5.
  return P > 0 ? BornePlace(LireAbsence(ANumero).PlaceDebut % Cardinal(P)) : String();
}

String TAbsence::StrHeureFin(Cardinal ANumero) {
  const Integer P = PlacesParJour();
  if (P <= 0) return {};
  const Cardinal F = PlaceFinReelle(ANumero);
  // The hour shown is the end of the last place, so the bound after it is needed. With 20 places a
  // day, place 25 gives bound 6. Place 39 is the last of its day and gives bound 20, the day's
  // end; the plain remainder would give 0, the day's beginning.
  return F % Cardinal(P) + 1 == Cardinal(P) ? BornePlace(Cardinal(P)) : BornePlace((F + 1) % Cardinal(P));
}

String TAbsence::StrDateJourDebut(Cardinal ANumero) { return JourMois(DateDePlaceAbsence(LireAbsence(ANumero).PlaceDebut)); }
String TAbsence::StrDateJourFin(Cardinal ANumero) { return JourMois(DateDePlaceAbsence(PlaceFinReelle(ANumero))); }

TCardinalDynArray TAbsence::ListeMatieresAbsence(Cardinal ANumero) {
  const TypeAbsenceEleve A = LireAbsence(ANumero);
  const TXiCours* Cours = TableCourante<TXiCours>();
  TCardinalDynArray R;
  if (!Cours) return R;
  // This end is strictly before now for an open absence, whereas TAbsence::PlaceFinReelle accepts
  // the present place. The two can differ by the place in progress.
  const Cardinal Fin = TGestionAbsenceEleve::GetPlaceFinReelle(A);
  for (Cardinal C : TCours::GetListeArticleDELeveSurLaPeriode(A.NumeroEleve, Integer(A.PlaceDebut), Integer(Fin), true)) {
    TypeCours K;
    // Courses without a subject are passed over, and a subject taught several times during the
    // absence is listed once, at its first course.
    if (Cours->LireArticle(C, K) && K.NumeroMatiere != 0 && !Contient(R, K.NumeroMatiere)) R.push_back(K.NumeroMatiere);
  }
  return R;
}

// Joins the subjects' labels with commas, sorted without regard to case. The subjects "Maths" and
// "Arts plastiques" give " Arts  plastiques ,Maths".
String TAbsence::StrMatieresAbsence(Cardinal ANumero) {
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  std::vector<String> Libelles;
  for (Cardinal M : ListeMatieresAbsence(ANumero)) {
    String L = Matieres ? Matieres->GetLibelle(M) : String();
    // The comma separates labels in the result, so one inside a label becomes a space. Trimming
    // comes after, since the replacement can leave a space at either end, and a label left empty
    // is dropped.
    std::replace(L.begin(), L.end(), u',', u' ');
    L = String(Trim(L));
    if (!L.empty()) Libelles.push_back(std::move(L));
  }
  std::stable_sort(Libelles.begin(), Libelles.end(),
                   [](const String& A, const String& B) { return ComparerChainesSansCasse(A, B) < 0; });
  String R;
  for (const String& L : Libelles) {
    if (!R.empty()) R += u',';
    // A label without blanks is added as it is. Any other is framed by one space on each side and
    // has its inner spaces doubled, which keeps spaces inside a label distinct from its frame.
    if (std::none_of(L.begin(), L.end(), [](char16_t C) { return C <= u' '; })) {
      R += L;
      continue;
    }
    R += u' ';
    for (char16_t C : L) R += C == u' ' ? String(u"  ") : String(1, C);
    R += u' ';
  }
  return R;
}

Cardinal TAbsence::PlaceFinReelle(Cardinal ANumero) { return FinReelle(LireAbsence(ANumero), false); }

// Builds the sentence from pieces joined by single spaces. Over two days it reads "du 03/02 à" and
// the start hour, then "au 05/02 à" and the end hour; within one day, "le 03/02 de" one hour "à"
// the other. ACourt drops the first word. An open absence shows no end: "depuis" and the start
// hour on one day, the start alone over several.
String TAbsence::StrDatesEtHeures(Cardinal ANumero, bool ACourt) {
  const bool Ouverte = LireAbsence(ANumero).PlaceFin == cOuverte;
  const String D1 = StrDateJourDebut(ANumero), D2 = StrDateJourFin(ANumero);
  const String H1 = StrHeureDebut(ANumero);
  std::vector<String> Morceaux;
  // An open absence is placed in one of the two forms by its real end, so its text changes from
  // the one-day form once a later worked place is reached.
  if (D1 != D2) {
    if (!ACourt) Morceaux.push_back(Texte(SAbsenceDu));
    Morceaux.insert(Morceaux.end(), {D1, Texte(SAbsenceA), H1});
    if (!Ouverte) Morceaux.insert(Morceaux.end(), {Texte(SAbsenceAu), D2, Texte(SAbsenceA), StrHeureFin(ANumero)});
  } else {
    if (!ACourt) Morceaux.push_back(Texte(SAbsenceLe));
    Morceaux.push_back(D1);
    if (Ouverte)
      Morceaux.insert(Morceaux.end(), {Texte(SAbsenceDepuis), H1});
    else
      Morceaux.insert(Morceaux.end(), {Texte(SAbsenceDe), H1, Texte(SAbsenceA), StrHeureFin(ANumero)});
  }
  String R;
  for (const String& M : Morceaux) R += (R.empty() ? u"" : u" ") + M;
  return R;
}

// The answers by default.

namespace {
// Reads the absence and asks AQuestion about it, or returns ADefaut when the table or the record
// is missing. Unlike LireAbsence it does not throw for a missing number, which lets the callers
// below take any number, 0 included.
template <class F, class V>
auto SiAbsence(Cardinal ANumero, V ADefaut, F&& AQuestion) {
  const TXiAbsenceEleve* T = Absences();
  TypeAbsenceEleve A;
  return T && T->LireArticle(ANumero, A) ? AQuestion(A) : ADefaut;
}
}  // namespace

bool TGestionAbsenceEleve::EstUneAbsenceOuverte(Cardinal ANumero) {
  return SiAbsence(ANumero, false, [](const TypeAbsenceEleve& A) { return EstUneAbsenceOuverte(A); });
}
bool TGestionAbsenceEleve::EstUneAbsenceOuverte(const TypeAbsenceEleve& AArticle) { return AArticle.PlaceFin == cOuverte; }
bool TGestionAbsenceEleve::EstReglee(Cardinal ANumero) {
  return SiAbsence(ANumero, false, [](const TypeAbsenceEleve& A) { return bool(A.Reglee); });
}
bool TGestionAbsenceEleve::MotifEstRecevable(Cardinal ANumero) {
  return SiAbsence(ANumero, false, [](const TypeAbsenceEleve& A) { return bool(A.MotifRecevable); });
}
Integer TGestionAbsenceEleve::GetCouleurMotif(Cardinal ANumero) {
  return SiAbsence(ANumero, Integer(0xFFFFFF), [](const TypeAbsenceEleve& A) { return GetCouleurMotif(A); });
}
Integer TGestionAbsenceEleve::GetCouleurMotif(const TypeAbsenceEleve& AArticle) {
  return TMotifAbsenceEleve::GetCouleur(AArticle.NumeroMotif);
}
bool TGestionAbsenceEleve::AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables) {
  return NombreLettresEnvoyees(GAR_Absence, ANumero, AUniquementAuxResponsables) > 0;
}
bool TGestionAbsenceEleve::AUnSMSEnvoye(Cardinal ANumero) { return NombreSMSEnvoyes(GAR_Absence, ANumero) > 0; }
bool TGestionAbsenceEleve::EstDuJour(Cardinal ANumero, TDateTime ADate) {
  return SiAbsence(ANumero, false,
                   [&](const TypeAbsenceEleve& A) { return DateDePlaceAbsence(A.PlaceDebut) == DateOf(ADate); });
}
Cardinal TGestionAbsenceEleve::GetPlaceFinReelle(Cardinal ANumero) {
  return SiAbsence(ANumero, Cardinal(0), [](const TypeAbsenceEleve& A) { return GetPlaceFinReelle(A); });
}
// Takes the last worked place strictly before now for an open absence, so the place in progress is
// not yet counted. The result is 0 when there is none, and may be lower than PlaceDebut when the
// absence begins later; callers compare the two.
Cardinal TGestionAbsenceEleve::GetPlaceFinReelle(const TypeAbsenceEleve& AArticle) { return FinReelle(AArticle, true); }

// Walks.

bool ParcourirAbsences(const TRappelAbsence& ARappel, void* AData) {
  return ParcourirTableCourante<TXiAbsenceEleve>(ARappel, AData);
}

bool ParcourirAbsencesDeLEleveCourant(const TRappelAbsence& ARappel, void* AData) {
  TXiAbsenceEleve* T = Absences();
  // No current student gives false without a visit.
  const Cardinal E = NumeroCourant<TXiEleve>();
  return T && E != 0 && VisiterArticles(*T, T->GetListeAbsencesDEleve(E), ARappel, AData);
}

bool ParcourirAbsencesDEleve(Cardinal ANumeroEleve, const TRappelAbsence& ARappel, void* AData) {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (!Eleves || ANumeroEleve == 0 || !Eleves->ArticleExiste(ANumeroEleve)) return false;
  // The walk works on the current student, so the cursor is moved to the one requested and put
  // back afterwards by AvecCurseurSauve. Existence is checked before the cursor moves.
  return AvecCurseurSauve(*Eleves, [&] {
    return Eleves->Courant().Acceder(ANumeroEleve) && ParcourirAbsencesDeLEleveCourant(ARappel, AData);
  });
}

// Creation and closing.

bool CreerAbsence(Cardinal ANumeroEleve, Cardinal ANumeroMotif, Cardinal APlaceDebut, Cardinal APlaceFin,
                  Cardinal ANumeroProfesseur) {
  TXiAbsenceEleve* T = Absences();
  if (!T) return false;
  TypeAbsenceEleve A;
  // The record is initialised first, so fields not set below keep the table's initial values.
  T->InitialiserContenu(A);
  A.NumeroEleve = ANumeroEleve;
  A.PlaceDebut = APlaceDebut;
  A.PlaceFin = APlaceFin;
  A.NumeroMotif = ANumeroMotif;
  A.NumeroProfesseur = ANumeroProfesseur;
  A.DemiJourneesBulletin = -1;
  return CreerAbsenceEleveEtAcceder(A, true);
}

// Closes the current absence on APlace and recomputes its half-days, writing to the table directly
// and not through the service. Nothing happens without a current absence, for one already closed,
// or for an end before the start; an end equal to the start is accepted and makes an absence of
// one place.
void FermerAbsenceCourante(Cardinal APlace) {
  TXiAbsenceEleve* T = Absences();
  TBaseXiDor* B = BaseXiDorHelpers();
  const Cardinal N = T ? T->Courant().NumeroArticleCourant() : 0;
  if (!B || N == 0) return;
  TypeAbsenceEleve A = T->Lire(N);
  if (A.PlaceFin != cOuverte || APlace < A.PlaceDebut) return;
  A.PlaceFin = APlace;
  // The duration is computed from the record's number, so the end must be stored before it is
  // asked for. Hence two writes, kept in one transaction so that the closed absence and its new
  // duration go together.
  DansTransaction(B, [&] {
    T->Modifier(N, A);
    const TRequetesAbsenceEleve* R = RequetesAbsences();
    A.DemiJourneesBulletin = R ? R->GetDureeAbsenceSurAnnee(N) : 0;
    T->Modifier(N, A);
  });
}

bool ActualiserDJBulletinAbsence(Cardinal ANumero) {
  const TRequetesAbsenceEleve* R = RequetesAbsences();
  // Without the request object nothing is written and the result is false.
  return R && ModifierDJBulletinAbsenceEleve(ANumero, R->GetDureeAbsenceSurAnnee(ANumero));
}

// The corrections after a load.

namespace {

// Past the year's last date, every open absence closed on the last place of the day before it.
void FermerAbsencesOuvertesEnFinDAnnee() {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresAnnee* Annee = B ? B->Parametres<TParametresAnnee>() : nullptr;
  const TRequetesPlaces* P = Places();
  const Integer PPJ = PlacesParJour();
  if (!Annee || !P || PPJ <= 0 || Now() <= Annee->GetDerniereDate()) return;
  // The last place of a day is its first place plus the places per day, minus one: with 20 a day
  // and a first place of 5980, the end is 5999.
  const Int64 Fin = Int64{P->PremierePlaceDeDate(Annee->GetDerniereDate() - 1)} + PPJ - 1;
  if (Fin < 0) return;
  // The table is used untested here and in the next function: CorrigerAbsencesSelonVersion checks
  // it before calling them. An open absence that starts after Fin stays open, since closing it
  // there would put its end before its start.
  const TXiAbsenceEleve* T = Absences();
  for (const Cardinal N : T->ListeNumeros())
    if (T->Lire(N).PlaceFin == cOuverte && T->Lire(N).PlaceDebut <= Fin) ModifierPlaceFinAbsenceEleve(N, Cardinal(Fin));
}

void ActualiserDJBulletinAbsencesOuvertes() {
  const TXiAbsenceEleve* T = Absences();
  for (const Cardinal N : T->ListeNumeros())
    if (T->Lire(N).PlaceFin == cOuverte) ActualiserDJBulletinAbsence(N);
}

// A student's absences by start: one that starts inside the one before is deleted when that one
// is closed; an open one before it is closed on the place before it starts. The file as read is
// copied before the first change; nothing changes when it cannot be.
void SupprimerAbsencesSuperposees(TNetBase& ABase, const TypeVersion& AVersionLue) {
  TXiAbsenceEleve* T = Absences();
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  if (!T || !Eleves) return;
  std::optional<bool> Copie;
  // The copy is attempted at the first change and its outcome kept, so a load with no overlap
  // makes no copy and a failed attempt is not repeated for each student.
  const auto Preparer = [&] {
    if (!Copie) Copie = PreparerSuppressionsApresChargement(&ABase, AVersionLue, cTableAbsences);
    return *Copie;
  };
  for (const Cardinal E : Eleves->ListeNumeros()) {
    Cardinal Precedente = 0, FinPrecedente = 0;
    for (const Cardinal N : T->GetListeAbsencesDEleve(E)) {
      const TypeAbsenceEleve A = T->Lire(N);
      // The comparison needs the absences in order of start. After a closed absence on 100 to 150,
      // one starting at 140 overlaps and is deleted; after an open one from 100, a start at 140
      // closes the open one at 139. A start at 0 is left out, as no place comes before it.
      if (Precedente != 0 && A.PlaceDebut != 0 && A.PlaceDebut <= FinPrecedente) {
        if (FinPrecedente == cOuverte) {
          const TypeAbsenceEleve Avant = T->Lire(Precedente);
          // Two absences with the same start are both left: closing the first one place earlier
          // would end it before it begins.
          if (A.PlaceDebut > Avant.PlaceDebut && Preparer()) {
            Journaliser(u"Absence ouverte fermée après chargement : " + cTableAbsences + u" " +
                            IntToStr(Int64(Avant.Ident)),
                        DecrireAbsence(Avant) + u", suivie d'une absence à la place " + IntToStr(Int64(A.PlaceDebut)));
            ModifierPlaceFinAbsenceEleve(Precedente, A.PlaceDebut - 1);
          }
        } else {
          if (!Preparer()) return;
          JournaliserSuppressionApresChargement(cTableAbsences, A.Ident, u"absence superposée : " + DecrireAbsence(A));
          // After a deletion the previous absence remains the reference, so the next one is
          // compared with the end that is still in the table. If the deletion is refused, this
          // absence becomes the reference.
          if (SupprimerAbsenceEleve(N)) continue;
        }
      }
      Precedente = N;
      FinPrecedente = T->ArticleExiste(N) ? T->Lire(N).PlaceFin : A.PlaceFin;
    }
  }
}

}  // namespace

bool CorrigerAbsencesSelonVersion(TNetBase& ABase, const TypeVersion& AVersion) {
  TXiAbsenceEleve* T = Absences();
  if (!T) return false;
  // Year-end closing comes first, so the next step only recomputes the absences that are still
  // open. The result is false on both paths.
  FermerAbsencesOuvertesEnFinDAnnee();
  ActualiserDJBulletinAbsencesOuvertes();
  SupprimerAbsencesSuperposees(ABase, AVersion);
  return false;
}

void RecalculerDureesDispenses() {
  TXiAbsenceEleve* T = Absences();
  if (!T) return;
  const TRequetesAbsenceEleve* R = RequetesAbsences();
  for (const Cardinal N : T->ListeNumeros()) {
    const TypeAbsenceEleve& A = T->Lire(N);
    // Only positive half-days on a dispensation reason are recomputed; a stored 0 or negative
    // value is left as it is.
    if (A.DemiJourneesBulletin > 0 && MotifAbsenceEleveEstDispense(A.NumeroMotif))
      ModifierDJBulletinAbsenceEleve(N, R ? R->GetDureeAbsenceSurAnnee(N) : 0);
  }
}

// Registers the two steps for the correction sequence to run; nothing is corrected at this call.
// Absences come before the purge of follow-ups, because an absence deleted by the first may leave
// follow-ups whose element is gone.
void InstallerCorrectionsAbsencesApresChargement() {
  DefinirEtapeCorrection(ECC_DureesDispenses, [](const TypeVersion&, TNetBase&, Cardinal) { RecalculerDureesDispenses(); });
  DefinirEtapeCorrection(ECC_SuiviAbsencesRetards, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    CorrigerAbsencesSelonVersion(B, V);
    PurgerSuivisSansElement(B, V);
  });
}

// The move to a new grid.

namespace {

// The absence deleted and created again from ANouvelle, its follow-ups attached to the new one,
// in one nested level: all of it, or nothing (journalled).
void RecreerAbsenceAvecSuivis(Cardinal ANumero, const TypeAbsenceEleve& AAncienne, const TypeAbsenceEleve& ANouvelle) {
  const bool Fait = AppelGardeDansNiveau([&](TBaseXiDor& B) {
    // The follow-ups are read while the old number still names the absence; after the deletion
    // they could no longer be looked up by it with certainty.
    std::vector<TypeSuiviAbsenceRetard> Gardes = LireSuivisDElement(B, GAR_Absence, ANumero);
    const TRef<IServiceAbsenceEleve> Service = GetServiceAbsenceEleve(B.Services());
    Service->Supprimer(ANumero);
    TypeAbsenceEleve Recree = ANouvelle;
    Recree.Ident = 0;
    Cardinal Nouvelle = 0;
    Service->Creer(Recree, true, Nouvelle);
    // The exception makes the whole level fail, so the deletion above is not kept without its
    // replacement.
    if (Nouvelle == 0) throw Exception(u"Absence non recréée");
    RemplacerSuivisDElement(B, GAR_Absence, Nouvelle, std::move(Gardes));
    return true;
  });
  if (!Fait)
    Journaliser(u"Absence laissée sur l'ancienne grille : " + cTableAbsences + u" " + IntToStr(Int64(AAncienne.Ident)),
                DecrireAbsence(AAncienne));
}

}  // namespace

// Rewrites each absence's places when the number of places per day or their length changes, by way
// of minutes in the day. From 24 places of 30 minutes to 12 of 60, place 53 is day 2, minute 150:
// a start there becomes 150 / 60 + 2 * 12 = 26. As an end it closes at minute 180 and gives 180 /
// 60 + 24 - 1 = 26. The day number itself does not change.
void ConvertirPlacesAbsences(Integer AAncienNbPlacesParJour, Integer AAncienneDureePlace) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  TXiAbsenceEleve* T = Absences();
  const TRequetesPlaces* P = Places();
  if (!G || !T || !P || AAncienNbPlacesParJour <= 0 || AAncienneDureePlace <= 0) return;
  const Int64 N = G->PlacesParJour(), M = G->MinutesParPlace(), N0 = AAncienNbPlacesParJour, M0 = AAncienneDureePlace;
  if (N <= 0 || M <= 0) return;
  const TRequetesAbsenceEleve* R = RequetesAbsences();
  for (const Cardinal Numero : T->ListeNumeros()) {
    // An earlier turn may have removed or replaced records, so the number is checked before it is
    // read.
    if (!T->ArticleExiste(Numero)) continue;
    const TypeAbsenceEleve A = T->Lire(Numero);
    const bool Ouverte = A.PlaceFin == cOuverte;
    const Int64 Fin = R ? Int64{R->GetPlaceFinEffective(Numero)} : Int64{A.PlaceFin};
    const Int64 D0 = A.PlaceDebut / N0, m = (A.PlaceDebut % N0) * M0;
    const Int64 Df = Fin / N0, e = M0 * (Fin % N0 + 1);
    TypeAbsenceEleve Nouvelle = A;
    // The end is held within the new day: an absence ending at minute 720 of a day now 600 minutes
    // long stops at the day's last place. The division rounds down, so a new place only partly
    // covered at the end is not included.
    const Int64 NouvelleFin = std::min(e, N * M) / M + Df * N - 1;
    Int64 NouveauDebut;
    // A start beyond the new day's length has no place left that day. A one-day absence then
    // disappears; a longer one starts on a later day, on the day of its end at the latest.
    if (m < N * M) {
      NouveauDebut = m / M + D0 * N;
    } else {
      if (D0 == Df) {
        SupprimerAbsenceEleve(Numero);
        continue;
      }
      // The next open day that is no holiday, before the last one.
      Int64 Jour = D0 + 1;
      while (Jour < Df && !P->EstJourTravailleDePlace(Integer(Jour * N))) ++Jour;
      NouveauDebut = Jour * N;
    }
    Nouvelle.PlaceDebut = Cardinal(NouveauDebut);
    // The computed end can be -1 when day 0 keeps no whole place. It is raised to 0 so that the
    // cast to Cardinal does not wrap; the test below uses the unraised value and deletes the
    // absence.
    Nouvelle.PlaceFin = Ouverte ? cOuverte : Cardinal(std::max<Int64>(NouvelleFin, 0));
    // Rounding can leave nothing. With the grids above, an absence on place 52 alone starts at 120
    // / 60 + 24 = 26 and ends at 150 / 60 + 24 - 1 = 25, so it is deleted.
    if (!Ouverte && NouvelleFin < NouveauDebut) {
      SupprimerAbsenceEleve(Numero);
      continue;
    }
    // When the change is refused, the absence is deleted and created again with its follow-ups,
    // which is the second way to reach the same places.
    if (ModifierAbsenceEleve(Numero, Nouvelle))
      ActualiserDJBulletinAbsence(Numero);
    else
      RecreerAbsenceAvecSuivis(Numero, A, Nouvelle);
  }
}

// Counts.

Cardinal NombrePlacesDeCoursDAbsence(Cardinal ANumero) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TXiAbsenceEleve* T = Absences();
  const TRequetesPlaces* P = Places();
  TypeAbsenceEleve A;
  if (!B || !T || !P || !T->LireArticle(ANumero, A)) return 0;
  const TXiCours* Cours = B->ChercherTable<TXiCours>();
  const TRequetesDispense* Dispenses = B->Requetes<TRequetesDispense>();
  const Cardinal Fin = TGestionAbsenceEleve::GetPlaceFinReelle(A);
  // An open absence that has not begun has a real end before its start and counts 0. The upper
  // limit protects the casts to Integer below.
  if (!Cours || Fin < A.PlaceDebut || Fin > Cardinal(std::numeric_limits<Integer>::max())) return 0;
  // A set of annual places, so one covered by two courses counts once: courses on 200 to 203 and
  // 202 to 205 give 6 places, not 8.
  TypeEnsembleCardinal Comptees;
  for (const Cardinal C : TCours::GetListeArticleDELeveSurLaPeriode(A.NumeroEleve, Integer(A.PlaceDebut), Integer(Fin), false)) {
    TypeDomaine Semaines;
    if (!TCours::LeCoursNumeroEstDansLaPeriode(C, Integer(A.PlaceDebut), Integer(Fin), Semaines, false)) continue;
    const TypeCours& L = Cours->Lire(C);
    for (Integer S = 1; S <= 55; ++S) {
      if (!Semaines.Contient(S)) continue;
      for (Cardinal K = 0; K < L.Duree; ++K) {
        // A course is held as a weekly place and a duration; each of its places is turned into an
        // annual one for each week. Places outside the absence are dropped, since a course may
        // only partly overlap it, and so are unworked places and those where the student is
        // dispensed on that date.
        const Integer Place = P->PlaceAnnuelleDePlaceEtSemaine(Integer(L.Place + K), S);
        if (Place < Integer(A.PlaceDebut) || Place > Integer(Fin) || !P->EstPlaceTravaillee(Place)) continue;
        if (Dispenses && Dispenses->EstDispenseDuCoursALaDate(A.NumeroEleve, C, P->DateDePlace(Place))) continue;
        Comptees.Ajouter(Cardinal(Place));
      }
    }
  }
  return Cardinal(Comptees.Count());
}

namespace {

Integer NombrePlacesTravailleesEntre(Int64 X, Int64 Y) {
  const TRequetesPlaces* P = Places();
  Integer N = 0;
  for (Int64 p = X; P && p <= Y; ++p)
    if (P->EstPlaceTravaillee(Integer(p))) ++N;
  return N;
}

// The absence's first half-day is the last of the previous absence of the same student, which
// is not a dispensation.
bool PremiereDemiJourneePartagee(const TypeAbsenceEleve& A) {
  const TXiAbsenceEleve* T = Absences();
  const TRequetesPlaces* P = Places();
  if (!T || !P) return false;
  const Integer H = P->DebutDemiJourneeDePlace(Integer(A.PlaceDebut));
  Cardinal Precedente = 0;
  for (const Cardinal N : T->GetListeAbsencesDEleve(A.NumeroEleve)) {
    // The list is taken in order of start, so the last one seen before this start is the previous
    // absence. Stopping early relies on that order.
    if (T->Lire(N).PlaceDebut >= A.PlaceDebut) break;
    Precedente = N;
  }
  if (Precedente == 0) return false;
  const TypeAbsenceEleve& Avant = T->Lire(Precedente);
  // Two places share a half-day when their half-days begin at the same place. If one begins at
  // 100, a previous absence ending at 103 and this one starting at 106 share it.
  return P->DebutDemiJourneeDePlace(Integer(TGestionAbsenceEleve::GetPlaceFinReelle(Avant))) == H &&
         !MotifAbsenceEleveEstDispense(Avant.NumeroMotif);
}

}  // namespace

// Gives the part of the stored half-days, in hundredths, that falls between two places. The way to
// split depends on where the stored value comes from: equal to the raw count, equal to the
// computed one, or neither, in which case it is shared out in proportion to worked places.
Integer DemiJourneesBulletinDAbsenceEntre(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) {
  const TXiAbsenceEleve* T = Absences();
  const TRequetesAbsenceEleve* R = RequetesAbsences();
  TypeAbsenceEleve A;
  if (!T || !R || !T->LireArticle(ANumero, A)) return 0;
  const Integer DJ = A.DemiJourneesBulletin;
  const Cardinal F = TGestionAbsenceEleve::GetPlaceFinReelle(A), Deb = A.PlaceDebut;
  const Cardinal Fp = std::min(APlaceFin, F);
  if (Fp < std::max(Deb, APlaceDebut)) return 0;
  const Integer Brutes = 100 * R->GetNombreDemiJourneesBrutes(ANumero);
  // The range covers the whole absence. A stored value other than the raw count is returned
  // unchanged; a raw one loses the half-day already counted by the previous absence, so 300
  // becomes 200 when the first is shared. It does not go below 0.
  if (APlaceDebut <= Deb && Fp == F) {
    if (DJ != Brutes) return DJ;
    const Integer k = PremiereDemiJourneePartagee(A) ? 100 : 0;
    return DJ < k ? 0 : DJ - k;
  }
  if (DJ == Brutes) return 100 * R->GetNombreDemiJourneesBrutes(ANumero, APlaceDebut, APlaceFin);
  // The computed half-days are already hundredths: the stored value is compared with them as
  // they are, and the part inside the range given as computed.
  if (DJ == R->GetDemiJourneesCalculees(ANumero)) return R->GetDemiJourneesCalculees(ANumero, APlaceDebut, APlaceFin);
  const Integer Tout = NombrePlacesTravailleesEntre(Deb, F);
  // No worked place in the absence means nothing to share out, and avoids a division by zero.
  if (Tout == 0) return 0;
  // With 150 stored, 12 worked places in the absence and 4 of them in the range, the share is 4 *
  // 150 / 12 = 50.
  return Integer(std::nearbyint(double(NombrePlacesTravailleesEntre(std::max(Deb, APlaceDebut), Fp)) * DJ / Tout));
}

// Tests are strict: the duration must exceed the minimum. Units differ: a minimum of 2 course
// hours with 4 places per sequence needs more than 8 places, and 2 computed or bulletin half-days
// need more than 200 hundredths. The products use Int64 so that a large minimum does not overflow.
bool AbsenceAtteintDureeMin(Cardinal ANumero, const TypeDatePeriode& APeriode, Cardinal ADureeMin,
                            TypeChoixComptabilisation AUnite) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesPlaces* P = Places();
  const TRequetesAbsenceEleve* R = RequetesAbsences();
  const TParametresGrille* G = B ? B->Parametres<TParametresGrille>() : nullptr;
  if (!P || !R || !G) return false;
  const Cardinal S = Cardinal(std::max(P->PremierePlaceDeDate(APeriode.Debut), 0));
  const Cardinal E = Cardinal(std::max(P->PremierePlaceDeDate(APeriode.Fin), 0));
  switch (AUnite) {
    // Course places are counted over the whole absence, whereas the three half-day units are
    // limited to the period's places.
    case HeuresDeCours: return Int64{ADureeMin} * G->GetPlacesParSequence() < NombrePlacesDeCoursDAbsence(ANumero);
    case DemiJBrutes: return Int64{ADureeMin} < R->GetNombreDemiJourneesBrutes(ANumero, S, E);
    case DemiJCalculees: return Int64{ADureeMin} * 100 < R->GetDemiJourneesCalculees(ANumero, S, E);
    case DemiJBulletin: return Int64{ADureeMin} * 100 < DemiJourneesBulletinDAbsenceEntre(ANumero, S, E);
  }
  return false;
}

// Wrappers.

bool CreerAbsenceEleveEtAcceder(const TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif) {
  return AppelGardeCreation<TXiAbsenceEleve>(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S, Cardinal& N) {
    S.Creer(AAbsence, AAffecterStatutMotif, N);
  });
}

bool CreerAbsenceEleve(const TypeAbsenceEleve& AAbsence, bool AAffecterStatutMotif, Cardinal& ANumeroCree) {
  Cardinal Cree = 0;
  const bool Fait = AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) {
    S.Creer(AAbsence, AAffecterStatutMotif, Cree);
  });
  // The number is given only if the guarded call succeeded; a value set before a failure is
  // replaced by 0.
  ANumeroCree = Fait ? Cree : 0;
  return Fait;
}

namespace {
// The one route to the absences' service for the wrappers below; they return its result, so
// callers learn of a failure through the boolean.
template <class F>
bool AppelAbsences(F&& AOperation) {
  return AppelGarde(&GetServiceAbsenceEleve, std::forward<F>(AOperation));
}
Cardinal AbsenceCourante() { return NumeroCourant<TXiAbsenceEleve>(); }
}  // namespace

bool ModifierAbsenceEleve(Cardinal ANumero, const TypeAbsenceEleve& AAbsence) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.Modifier(ANumero, AAbsence); });
}
bool ModifierAbsenceEleveCourante(const TypeAbsenceEleve& AAbsence) { return ModifierAbsenceEleve(AbsenceCourante(), AAbsence); }
bool ModifierPlaceFinAbsenceEleve(Cardinal ANumero, Cardinal APlaceFin) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ModifierPlaceFin(ANumero, APlaceFin); });
}
bool ModifierPlaceFinAbsenceEleveCourante(Cardinal APlaceFin) { return ModifierPlaceFinAbsenceEleve(AbsenceCourante(), APlaceFin); }
bool ModifierDJBulletinAbsenceEleve(Cardinal ANumero, Integer ADJBulletin) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ModifierDJBulletin(ANumero, ADJBulletin); });
}
bool ModifierDJBulletinAbsenceEleveCourante(Integer ADJBulletin) {
  return ModifierDJBulletinAbsenceEleve(AbsenceCourante(), ADJBulletin);
}
bool ModifierLettreTypeAbsenceEleve(Cardinal ANumero, Cardinal ANumeroLettreType) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ModifierLettreType(ANumero, ANumeroLettreType); });
}
bool ModifierSMSTypeAbsenceEleve(Cardinal ANumero, Cardinal ANumeroSMSType) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ModifierSMSType(ANumero, ANumeroSMSType); });
}
bool ModifierDateEcheanceAbsenceEleve(Cardinal ANumero, TDateTime ADateEcheance) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ModifierDateEcheance(ANumero, ADateEcheance); });
}
bool ConvertirAbsencesSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.ConvertirSuivantJoursOuvresEtFeries(AActualiserDJBulletin); });
}
bool SupprimerAbsenceEleve(Cardinal ANumero) {
  return AppelAbsences([&](IServiceAbsenceEleve& S) { S.Supprimer(ANumero); });
}
bool SupprimerAbsenceEleveCourante() { return SupprimerAbsenceEleve(AbsenceCourante()); }
bool SupprimerAbsencesEleve(const TCardinalDynArray& ATableau) {
  // The table form receives the option from the guard, which decides how a refusal within the list
  // is treated.
  return AppelGardeTableau(&GetServiceAbsenceEleve, ATableau,
                           [](IServiceAbsenceEleve& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}
bool RegrouperAbsencesContinues(Cardinal ANumeroEleve) {
  // The service returns a result of its own here, turned into the boolean by ResultatSansErreur.
  return AppelGardeSpecial(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) {
    return ResultatSansErreur(S.RegrouperContinues(ANumeroEleve));
  });
}

// Day then month on two digits, without the year: 3 February gives "03/02". Dates one year apart
// therefore give the same text.
String JourMois(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  const auto Deux = [](Word V) { return String(V < 10 ? u"0" : u"") + IntToStr(Integer(V)); };
  return Deux(J) + u"/" + Deux(M);
}

}  // namespace qv
