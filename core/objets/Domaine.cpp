/*
 * Represents a set of school weeks 1 to 52 as a 64-bit mask, week S being bit S, and builds,
 * transforms, compares, stores and writes such sets. Much of the work goes run by run: PremierBloc
 * finds the first run of consecutive weeks, the caller handles it, removes it from a copy and
 * starts again until the copy is empty. Calendar weeks and dates are turned into school weeks
 * through TMethodesCalendrier and the first date of the year. Date texts are made in two stages:
 * the caller's format is reduced to letter counts, which ToStrDate may alter, and a pattern
 * rebuilt from them is then written out. The comparer, serialiser and text form at the end are
 * attached to the type's description.
 */
#include "core/objets/Domaine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "core/objets/Calendrier.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/objets/I_FormatterTypesSimples.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SDomaineSemaine, u"semaine")
QV_RESOURCESTRING(SDomaineLe, u"le")
QV_RESOURCESTRING(SDomaineDu, u"du")
QV_RESOURCESTRING(SDomaineAu, u"au")
QV_RESOURCESTRING(SDomaineEntreLe, u"entre le")
QV_RESOURCESTRING(SDomaineEtLe, u"et le")

namespace {

constexpr uint64_t Bit(Integer ASemaine) { return uint64_t(1) << ASemaine; }

// Weeks A..B (both within 0..63, A <= B).
constexpr uint64_t Intervalle(Integer A, Integer B) {
  // A shift by 64 bits is undefined, hence the separate case for B = 63. For weeks 3..5, Haut is
  // 63 (bits 0 to 5), from which 7 (bits 0 to 2) is removed, leaving 56.
  const uint64_t Haut = B >= 63 ? ~uint64_t(0) : (uint64_t(1) << (B + 1)) - 1;
  return Haut & ~((uint64_t(1) << A) - 1);
}

// Weeks A..B clipped to 1..52 as a mask; 0 when B < A or nothing is left.
uint64_t IntervalleSemaines(Int64 A, Int64 B) {
  // The bounds are clipped as Int64, before being narrowed to Integer, so that both Integer and
  // Cardinal callers can pass values far outside the year: 50..60 gives 50..52.
  A = std::max<Int64>(A, 1);
  B = std::min<Int64>(B, 52);
  if (B < A) return 0;
  return Intervalle(static_cast<Integer>(A), static_cast<Integer>(B));
}

// One week of the bracket text: an integer from 1 to 52.
bool LireSemaine(StringView ATexte, Integer& ASemaine) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(ATexte, V, 1, 52)) return false;
  ASemaine = static_cast<Integer>(V);
  return true;
}

// The bracket text, each week number given by ATexteSemaine.
String ChaineCrochets(uint64_t AValeur, const std::function<String(Integer)>& ATexteSemaine, Integer ADerniere) {
  String Resultat = u"[";
  Integer Debut = 0;
  // One turn past the last week, where Present is false, closes a run that reaches ADerniere.
  // Debut is 0 while no run is open. Weeks 3, 4, 5 and 9 give "[3..5,9]", and an empty value gives
  // "[]".
  for (Integer S = 1; S <= ADerniere + 1; ++S) {
    const bool Present = S <= ADerniere && ((AValeur >> S) & 1);
    if (Present) {
      if (Debut == 0) Debut = S;
      continue;
    }
    if (Debut == 0) continue;
    const Integer Fin = S - 1;
    if (Resultat.size() > 1) Resultat += u',';
    Resultat += ATexteSemaine(Debut);
    if (Fin > Debut) Resultat += u".." + ATexteSemaine(Fin);
    Debut = 0;
  }
  return Resultat + u"]";
}


// ---------------------------------------------------------------------------------------------
// Date texts

// The group counts of a date format.
struct TFormatDate {
  Integer FJours = 0;  // day name
  Integer FDate = 0;   // day number
  Integer FMois = 0;
  Integer FAnnees = 0;
  bool FAnneeSiBesoin = false;  // "fyy"
};

// Removes the leading run of ALettre from AFormat and returns its length, 0 when another letter
// comes first. AFormat is also trimmed, so spaces between groups do not matter.
Integer CompterEnTete(String& AFormat, char16_t ALettre) {
  AFormat = String(Trim(AFormat));
  size_t N = 0;
  while (N < AFormat.size() && AFormat[N] == ALettre) ++N;
  AFormat.erase(0, N);
  return static_cast<Integer>(N);
}

// Each count consumes the start of the text, which fixes the order of the groups: day name, day,
// month, year. "jjj dd mmm yyyy" gives 3, 2, 3 and 4; a group placed out of order is not counted.
TFormatDate AnalyserFormat(String AFormat) {
  TFormatDate R;
  R.FJours = CompterEnTete(AFormat, u'j');
  R.FDate = CompterEnTete(AFormat, u'd');
  R.FMois = CompterEnTete(AFormat, u'm');
  AFormat = String(Trim(AFormat));
  // FAnnees stays 0 here: ToStrDate raises it to 2 when its two dates fall in different years, and
  // otherwise no year is written.
  if (AFormat.starts_with(u"fyy"))
    R.FAnneeSiBesoin = true;
  else
    R.FAnnees = CompterEnTete(AFormat, u'y');
  return R;
}

// Day 1 of TDateTime, 31 December 1899, is a Sunday. The remainder is made positive for days
// before it: day 0 gives (-1 + 7) % 7 + 1 = 7, a Saturday.
Integer JourSemaine(Int64 AJour) { return static_cast<Integer>(((AJour - 1) % 7 + 7) % 7 + 1); }  // 1 = Sunday

String DeuxChiffres(Integer AValeur) { return Format(u"%.2d", {AValeur}); }

// The date written by a pattern of d (day, 3 short name, 4 long name, 5 short date, 6 long
// date), m (month, 3 short name, 4 long name) and y (2 or fewer: two digits, else four); "/"
// is the date separator, any other character is copied.
String FormaterSelonMotif(StringView AMotif, Int64 AJour) {
  Word A, M, J;
  DecodeDate(static_cast<TDateTime>(AJour), A, M, J);
  String R;
  size_t I = 0;
  while (I < AMotif.size()) {
    const char16_t C = AMotif[I];
    size_t N = 1;
    while (I + N < AMotif.size() && AMotif[I + N] == C) ++N;
    if (C == u'd') {
      N = std::min<size_t>(N, 6);
      switch (N) {
        case 1: R += IntToStr(J); break;
        case 2: R += DeuxChiffres(J); break;
        case 3: R += TMethodesCalendrier::JourSemaineToStr(JourSemaine(AJour), false); break;
        case 4: R += TMethodesCalendrier::JourSemaineToStr(JourSemaine(AJour), true); break;
        // The patterns of the two recursive calls have at most four d's in a row, so the recursion
        // stops after one level.
        case 5: R += FormaterSelonMotif(u"dd/mm/yyyy", AJour); break;
        default: R += FormaterSelonMotif(u"dddd d mmmm yyyy", AJour); break;
      }
    } else if (C == u'm') {
      N = std::min<size_t>(N, 4);
      switch (N) {
        case 1: R += IntToStr(M); break;
        case 2: R += DeuxChiffres(M); break;
        case 3: R += TMethodesCalendrier::StrNumeroMoisEnFrancais(M, false, false); break;
        default: R += TMethodesCalendrier::StrNumeroMoisEnFrancais(M, true, false); break;
      }
    } else if (C == u'y') {
      R += N <= 2 ? DeuxChiffres(A % 100) : Format(u"%.4d", {static_cast<Integer>(A)});
    } else if (C == u'/') {
      R.append(N, FormatSettings().DateSeparator);
    } else {
      R.append(N, C);
    }
    I += N;
  }
  return R;
}

// Rebuilds a pattern from the counts, the j's becoming d's because a day name is written by three
// or four d's. A two-digit month is set between date separators, and other months between spaces:
// counts 0, 2, 2, 4 give "dd/mm/yyyy", and 4, 1, 4, 4 give "dddd d mmmm yyyy".
String FormaterDate(Int64 AJour, const TFormatDate& AFormat) {
  String Motif(static_cast<size_t>(AFormat.FJours), u'd');
  const char16_t Separateur = AFormat.FMois == 2 ? u'/' : u' ';
  // Keeps the day name and the day number apart: three d's followed directly by one would be read
  // as a run of four, the long name.
  Motif += u' ';
  Motif.append(static_cast<size_t>(AFormat.FDate), u'd');
  Motif += Separateur;
  Motif.append(static_cast<size_t>(AFormat.FMois), u'm');
  Motif += Separateur;
  Motif.append(static_cast<size_t>(AFormat.FAnnees), u'y');
  Motif = String(Trim(Motif));
  // With a numeric month and no year the pattern ends in a separator, as in "dd/mm/", which must
  // not be written.
  if (!Motif.empty() && Motif.back() == u'/') Motif.pop_back();
  return String(Trim(FormaterSelonMotif(Motif, AJour)));
}

Int64 Tronquer(TDateTime ADate) { return static_cast<Int64>(std::trunc(ADate)); }

void DecoderJour(Int64 AJour, Word& AAnnee, Word& AMois) {
  Word J;
  DecodeDate(static_cast<TDateTime>(AJour), AAnnee, AMois, J);
}

// The Monday of ISO week ASemaine of year AAnnee; false when the year has no such week.
bool LundiSemaineIso(Integer AAnnee, Integer ASemaine, Int64& ALundi) {
  // In ISO 8601, 4 January is in week 1 and 28 December in the last week of its year, so the first
  // anchors the count and the second tells whether the year has 52 or 53 weeks.
  TDateTime Quatre, VingtHuit;
  if (ASemaine < 1 || !TryEncodeDate(static_cast<Word>(AAnnee), 1, 4, Quatre) ||
      !TryEncodeDate(static_cast<Word>(AAnnee), 12, 28, VingtHuit))
    return false;
  if (ASemaine > TMethodesCalendrier::NumeroSemaine(VingtHuit, 0, true)) return false;
  const Int64 J = Tronquer(Quatre);
  // 4 January 2012 is a Wednesday, day 4 here: (4 + 5) % 7 + 1 = 3, so the Monday of week 1 is two
  // days earlier, 2 January.
  const Integer JourIso = (JourSemaine(J) + 5) % 7 + 1;  // Monday 1 .. Sunday 7
  ALundi = J - (JourIso - 1) + 7 * static_cast<Int64>(ASemaine - 1);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TypeDomaine

TypeDomaine::TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) {
  static_assert(TypeDomaineHebdomadaire::Taille == 7);
  uint64_t V = 0;
  for (Integer I = 0; I < 7; ++I) V |= uint64_t(ASemaines.FOctets[static_cast<size_t>(I)]) << (8 * I);
  FValeur = V;
}

TypeDomaineHebdomadaire TypeDomaine::Semaines() const {
  TypeDomaineHebdomadaire R;
  for (Integer I = 0; I < 7; ++I) R.FOctets[static_cast<size_t>(I)] = static_cast<Byte>(FValeur >> (8 * I));
  return R;
}

// Weeks outside 1..52 are ignored without error. CreerDepuisStrDomaine relies on this: its list
// may hold such numbers, and 0 stands for a date outside the year.
void TypeDomaine::Inclure(Integer ASemaine) {
  if (ASemaine >= 1 && ASemaine <= 52) FValeur |= Bit(ASemaine);
}

void TypeDomaine::Exclure(Integer ASemaine) {
  if (ASemaine >= 1 && ASemaine <= 52) FValeur &= ~Bit(ASemaine);
}

// The interval is clipped to 1..52, and a reversed one changes nothing, so callers may pass N - 1
// or bounds beyond the year without testing them.
void TypeDomaine::InclureIntervalle(Integer A, Integer B) {
  if (B < A) return;
  FValeur = (FValeur | IntervalleSemaines(A, B)) & Masque;
}

Integer TypeDomaine::NombreSemaines() const { return std::popcount(ValeurMasquee()); }

Integer TypeDomaine::PremiereSemaine() const {
  const uint64_t V = ValeurMasquee();
  // The index of the lowest bit is the week number itself. An empty mask would give 64, hence the
  // 0, which callers read as no week.
  return V ? std::countr_zero(V) : 0;
}

Integer TypeDomaine::DerniereSemaine() const {
  const uint64_t V = ValeurMasquee();
  // Counted from the top: week 5 alone has 58 zeros above it, and 63 - 58 = 5.
  return V ? 63 - std::countl_zero(V) : 0;
}

// Gives the first run and returns true only when it is the whole domain. Weeks 3, 4, 5 and 9 give
// 3..5 and false. An empty domain gives 0, 0 and false, so a caller walking the runs must test for
// emptiness first.
Boolean TypeDomaine::PremierBloc(Integer& ADebut, Integer& AFin) const {
  ADebut = PremiereSemaine();
  AFin = ADebut;
  if (ADebut == 0) return false;
  while (AFin < 52 && Contient(AFin + 1)) ++AFin;
  return ValeurMasquee() == Intervalle(ADebut, AFin);
}

String TypeDomaine::VersChaine() const { return ChaineCrochets(ValeurMasquee(), &IntToStr<Integer>, 52); }

// Replaces the content even on failure: the weeks read before the faulty element stay, so "[3,x]"
// returns false with week 3 included. "[]" is accepted as the empty domain, and a reversed
// interval such as "5..3" adds nothing but is not an error.
Boolean TypeDomaine::DepuisChaine(StringView AChaine) {
  FValeur = 0;
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
  const size_t Fermant = AChaine.size() - 1;
  size_t Position = 1;
  while (Position < Fermant) {
    size_t Fin = AChaine.find(u',', Position);
    if (Fin == StringView::npos || Fin > Fermant) Fin = Fermant;
    const StringView Element = AChaine.substr(Position, Fin - Position);
    const size_t Points = Element.find(u"..");
    if (Points != StringView::npos) {
      Integer A = 0, B = 0;
      if (!LireSemaine(Element.substr(0, Points), A) || !LireSemaine(Element.substr(Points + 2), B)) return false;
      InclureIntervalle(A, B);
    } else {
      Integer S = 0;
      if (!LireSemaine(Element, S)) return false;
      Inclure(S);
    }
    Position = Fin + 1;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TMethodesDomaine

Boolean TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  Integer Debut, Fin;
  return ADomaine.PremierBloc(Debut, Fin);
}

// Fills the gaps between the first and last weeks: 3 and 9 become 3..9. The emptiness test keeps
// the bounds from being 0.
void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  ADomaine.InclureIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
}

// Fills the gaps of each alternate-week series and leaves other runs as they are. With weeks 1, 3,
// 5, 10 and 11, the series 1..5 is filled and 10..11 is passed over, giving 1..5 and 10..11. The
// walk is made on a copy, since ADomaine changes meanwhile.
void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine Copie = ADomaine;
  while (!Copie.EstVide()) {
    Cardinal Debut, Fin;
    Boolean EnQuinzaine;
    EstEnQuinzaine(Copie, Debut, Fin, EnQuinzaine);
    if (EnQuinzaine) {
      ADomaine.InclureIntervalle(static_cast<Integer>(Debut), static_cast<Integer>(Fin));
    } else {
      Integer D, F;
      Copie.PremierBloc(D, F);
      Debut = static_cast<Cardinal>(D);
      Fin = static_cast<Cardinal>(F);
    }
    // What was just handled leaves the copy whether it was filled or not; without this the loop
    // would not end.
    SupprimerLesSemaines(Debut, Fin, Copie);
  }
}

void TMethodesDomaine::SupprimerLesSemaines(Cardinal ADebut, Cardinal AFin, TypeDomaine& ADomaine) {
  if (AFin < ADebut) return;
  ADomaine.FValeur = ADomaine.FValeur & ~IntervalleSemaines(ADebut, AFin) & TypeDomaine::Masque;
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = ADomaine ^ AMasque;
}

// The rank of a week among those in the same state, present or absent. In the domain 3..5, week 4
// has rank 2, being the second week present, and week 6 has rank 3, after the absent weeks 1 and
// 2. Week 0 gives 0.
Cardinal TMethodesDomaine::RangSemaine(Cardinal ASemaine, const TypeDomaine& ADomaine) {
  const Integer Borne = static_cast<Integer>(std::min<Cardinal>(ASemaine, 52));
  const uint64_t Semaines = Borne >= 1 ? Intervalle(1, Borne) : 0;
  if (ASemaine <= 52 && ADomaine.Contient(Borne))
    return static_cast<Cardinal>(std::popcount(ADomaine.FValeur & Semaines));
  // Weeks above 52 are never in the domain.
  return static_cast<Cardinal>(std::popcount(~ADomaine.FValeur & Semaines)) + (ASemaine - static_cast<Cardinal>(Borne));
}

// Comparing the masks as numbers lets the highest week that differs decide: week 10 alone (1024)
// is later than weeks 1 to 9 together (1022).
Boolean TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return DomaineEnInt64(ADomaine1) > DomaineEnInt64(ADomaine2);
}

// Keeps the earliest ANombreSemaines weeks: 2 of the weeks 3, 5 and 9 give 3 and 5. A number above
// the domain's size returns all its weeks, and zero or less returns none.
TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines) {
  TypeDomaine Resultat;
  uint64_t Reste = ADomaine.ValeurMasquee();
  for (Integer I = 0; I < ANombreSemaines && Reste; ++I) {
    const uint64_t Plus = Reste & (~Reste + 1);  // the lowest week left
    Resultat.FValeur |= Plus;
    Reste &= ~Plus;
  }
  return Resultat;
}

// Widens runs by the given numbers of weeks within 1..52: weeks 10 and 11 with 1 before and 2
// after give 9..13. Negative widths shrink instead. The return value tells whether the result
// differs from ADomaine; as the comparison follows the assignment, ADomaineEtendu must be a
// different object.
Boolean TMethodesDomaine::Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres,
                                  const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu) {
  TypeDomaine Resultat;
  TypeDomaine Copie = ADomaine;
  while (!Copie.EstVide()) {
    Integer A, B;
    const Boolean UnSeulBloc = Copie.PremierBloc(A, B);
    const Int64 Debut = std::max<Int64>(Int64(A) - ANombreSemainesAvant, 1);
    const Int64 Fin = std::min<Int64>(Int64(B) + ANombreSemainesApres, 52);
    // Reached when one week is left or when negative widths make the bounds cross; Debut is then
    // the week kept, unless it lies beyond 52.
    if (Debut >= Fin) {
      if (Debut <= 52) Resultat.Inclure(static_cast<Integer>(Debut));
    } else {
      Resultat.InclureIntervalle(static_cast<Integer>(Debut), static_cast<Integer>(Fin));
    }
    // The run itself goes too: with negative widths the result may not cover it, and the walk
    // must still move on.
    Copie = Copie - Resultat - TypeDomaine(Intervalle(A, B));
    if (UnSeulBloc) break;
  }
  ADomaineEtendu = Resultat;
  return !(Resultat == ADomaine);
}

// Looks only at the start of the domain for weeks that follow each other two by two. Weeks 1, 3
// and 5 give 1..5 and true; 1, 3 and 7 give 1..3 and true, the rest being left to the caller.
// Without a series, the bounds are those of the first run, or 0 for an empty domain.
void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, Cardinal& ADebut, Cardinal& AFin,
                                      Boolean& AEstEnQuinzaine) {
  ADebut = AFin = 0;
  AEstEnQuinzaine = false;
  Integer A, B;
  ADomaine.PremierBloc(A, B);
  if (A == 0) return;
  ADebut = static_cast<Cardinal>(A);
  AFin = static_cast<Cardinal>(B);
  if (B > A) return;
  TypeDomaine Copie = ADomaine;
  Copie.Exclure(A);
  Integer Derniere = A;
  while (!Copie.EstVide()) {
    Integer C, D;
    Copie.PremierBloc(C, D);
    // The series goes on only with an isolated week exactly two after the last one: 1, 3, 5, 6
    // stops at 3, because 5 belongs to a longer run.
    if (C != D || C != Derniere + 2) break;
    Derniere = C;
    Copie.Exclure(C);
    AEstEnQuinzaine = true;
  }
  AFin = static_cast<Cardinal>(Derniere);
}

// For a date in week 10, the result is week 10 alone, or with AOnRemplit weeks 1..10, or 1..9 when
// the date is not included. Before the year the result is empty; after it, filling gives the whole
// year and not filling gives nothing.
TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit,
                                              Boolean ADateComprise) {
  const Integer N = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  TypeDomaine Resultat;
  if (N <= 0) return Resultat;
  if (N > 52) return AOnRemplit ? DomaineAnneeComplete : DomaineVide;
  if (!AOnRemplit)
    Resultat.Inclure(N);
  else
    Resultat.InclureIntervalle(1, ADateComprise ? N : N - 1);
  return Resultat;
}

// The two dates may come in either order, but if one of them lies outside weeks 1..52 the result
// is empty and not clipped.
TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  const Integer A = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  const Integer B = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  TypeDomaine Resultat;
  if (A < 1 || A > 52 || B < 1 || B > 52) return Resultat;
  Resultat.InclureIntervalle(std::min(A, B), std::max(A, B));
  return Resultat;
}

// Character I - 1 stands for week I, and any character but "0" includes it. A text shorter than 52
// characters gives an empty domain, and characters beyond the 52nd are ignored.
// ToStringWithoutBracket writes this form.
TypeDomaine TMethodesDomaine::CreerDepuisString(StringView AValeur) {
  TypeDomaine Resultat;
  if (AValeur.size() < 52) return Resultat;
  for (Integer I = 1; I <= 52; ++I)
    if (AValeur[static_cast<size_t>(I - 1)] != u'0') Resultat.Inclure(I);
  return Resultat;
}

String TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  String Resultat(52, u'0');
  for (Integer I = 1; I <= 52; ++I)
    if (AValeur.Contient(I)) Resultat[static_cast<size_t>(I - 1)] = u'1';
  return Resultat;
}

// Reads the bracket text into a list of numbers, in the order written and without limiting them to
// 1..52. An interval may pass the end of the year: "[50..2]" gives 50, 51, 52, 53, 1, 2. An
// element that cannot be read empties the list.
TypeListeCardinal TMethodesDomaine::ListeDepuisStrDomaine(StringView AValeur) {
  TypeListeCardinal Liste;
  String Texte(Trim(AValeur));
  const size_t Fermant = Texte.find(u']');
  // The emptiness test must come first: for an empty text, size() - 1 wraps to the same value as
  // npos and the last test would not reject it.
  if (Texte.empty() || Texte.front() != u'[' || Fermant != Texte.size() - 1) return Liste;
  Texte = Texte.substr(1, Fermant - 1);

  bool DebutIntervalle = false;
  Integer Debut = 0;
  while (!Texte.empty()) {
    const size_t Virgule = Texte.find(u',');
    const size_t Point = Texte.find(u'.');
    // True when the element ends at a comma or at the end of the text; a dot coming first means
    // that it starts an interval.
    const bool Valeur = Point == String::npos || (Virgule != String::npos && Virgule < Point);
    const size_t Fin = Valeur ? Virgule : Point;
    const String Element(Trim(StringView(Texte).substr(0, Fin)));
    Texte.erase(0, Fin == String::npos ? String::npos : Fin + 1);
    if (!Valeur && Element.empty()) continue;  // the second dot of ".."
    Int64 Lu = 0;
    if (!EssayerEntierDecimal(Element, Lu, -0xFFFFFFFFll, 0xFFFFFFFFll)) {
      Liste.Initialiser();
      return Liste;
    }
    // Only the low byte is kept: 260 is read as 4 and -1 as 255.
    const Integer Nombre = static_cast<Integer>(static_cast<uint64_t>(Lu) & 0xFF);
    if (!Valeur) {
      DebutIntervalle = true;
      Debut = Nombre;
      continue;
    }
    if (DebutIntervalle) {
      DebutIntervalle = false;
      // Counting up from the start wraps from 53 to 1; an end outside 1..53 is never reached.
      if (Nombre != Debut && (Nombre < 1 || Nombre > 53)) {
        Liste.Initialiser();
        return Liste;
      }
      for (Integer I = Debut; I != Nombre;) {
        Liste.Ajouter(static_cast<Cardinal>(I));
        I = I + 1 > 53 ? 1 : I + 1;
      }
    }
    // Adds a single number as well as the end of an interval, which the loop above leaves out:
    // "3..5" adds 3 and 4 there, then 5 here.
    Liste.Ajouter(static_cast<Cardinal>(Nombre));
  }
  return Liste;
}

// Turns the numbers read into school weeks, directly or, with ACalendaire, from ISO weeks by way
// of their Mondays. If the year starts on Monday 29 August 2011, ISO week 35, then week 2 is below
// 35 and so taken in 2012: its Monday, 9 January, is 133 days later, in school week 20.
TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(StringView AValeur, Boolean ACalendaire, TDateTime APremiereDate) {
  TypeDomaine Resultat;
  const TypeListeCardinal Liste = ListeDepuisStrDomaine(AValeur);
  Word Annee = 0, Mois = 0, Jour = 0;
  Integer SemaineIsoPremiere = 0;
  if (ACalendaire && Liste.Count() > 0) {
    DecodeDate(APremiereDate, Annee, Mois, Jour);
    SemaineIsoPremiere = TMethodesCalendrier::NumeroSemaine(APremiereDate, APremiereDate, true);
  }
  for (Integer I = 0; I < Liste.Count(); ++I) {
    const Integer N = static_cast<Integer>(Liste.GetElement(I));
    if (!ACalendaire) {
      Resultat.Inclure(N);
      continue;
    }
    Int64 Lundi = 0;
    // A week number the year does not have is skipped. The 53 that an interval such as "50..2"
    // passes through thus disappears in a 52-week year.
    if (!LundiSemaineIso(N < SemaineIsoPremiere ? Annee + 1 : Annee, N, Lundi)) continue;
    const TDateTime Date = static_cast<TDateTime>(Lundi);
    // A Monday outside the school year gives an empty domain, whose first week is 0, which Inclure
    // ignores.
    Resultat.Inclure(CreerDepuisDates(Date, Date, APremiereDate).PremiereSemaine());
  }
  return Resultat;
}

// Runs are formed on school weeks, and only their bounds are translated. A calendar interval can
// therefore go from a high number to a low one across the new year, a form ListeDepuisStrDomaine
// reads back.
String TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate) {
  return ChaineCrochets(
      ADomaine.ValeurMasquee(),
      [&](Integer S) { return TMethodesCalendrier::NumeroSemaineEnChaine(S, APremiereDate, ACalendaire); }, 52);
}

// Names only the first and last weeks, so gaps between them do not show.
String TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                             Boolean AAvecSemainesCalendaires) {
  const Integer Premiere = ADomaine.PremiereSemaine();
  const Integer Derniere = ADomaine.DerniereSemaine();
  String Resultat = Texte(SDomaineSemaine) + u" " +
                    TMethodesCalendrier::NumeroSemaineEnChaine(Premiere, APremiereDate, AAvecSemainesCalendaires);
  if (Derniere != Premiere)
    Resultat += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(Derniere, APremiereDate, AAvecSemainesCalendaires);
  return Resultat;
}

Int64 TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine) { return static_cast<Int64>(ADomaine.FValeur); }

TypeDomaine TMethodesDomaine::Int64EnDomaine(Int64 AValeur) { return TypeDomaine(static_cast<uint64_t>(AValeur)); }

// Month M is bit M - 1, unlike weeks, where week S is bit S: months 1 and 3 give 1 + 4 = 5.
Cardinal TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
  Cardinal Resultat = 0;
  for (Integer M = 1; M <= 13; ++M)
    if (ADomaine.Contient(static_cast<TypeIntervalleDomaineMensuel>(M))) Resultat |= Cardinal(1) << (M - 1);
  return Resultat;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(Cardinal AValeur) {
  TypeDomaineMensuel Resultat;
  for (Integer M = 1; M <= 13; ++M)
    if (AValeur & (Cardinal(1) << (M - 1))) Resultat.Inclure(static_cast<TypeIntervalleDomaineMensuel>(M));
  return Resultat;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(Byte AMois, TDateTime APremiereDate) {
  TypeDomaine Resultat;
  if (AMois < 1 || AMois > 13) return Resultat;
  Integer Debut = 0, Fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, Debut, Fin, true);
  Resultat.InclureIntervalle(Debut, Fin);
  return Resultat;
}

String TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, Cardinal AIndJourSemDeb,
                                                  StringView AFormatDate) {
  if (ADomaine.EstVide()) return u"?";
  String LFormat = MinusculesAscii(Trim(AFormatDate));
  String Prefixe;
  // The keyword is searched for anywhere, but the first two characters are what is removed, so it
  // has to open the format.
  if (LFormat.find(u"le") != String::npos) {
    Prefixe = Texte(SDomaineLe) + u" ";
    LFormat.erase(0, 2);
  }
  // The day index counts from the weekday of the first date, 0 being that day. With a year
  // starting on 29 August 2011, week 3 and index 2 give 14 + 2 = 16 days later, 14 September.
  Int64 Jour = Tronquer(ADateDebutPremiereSemaine + 7.0 * (ADomaine.PremiereSemaine() - 1) + AIndJourSemDeb);
  if (ADateMin > static_cast<TDateTime>(Jour)) Jour = Tronquer(ADateMin);
  return String(Trim(Prefixe + FormaterDate(Jour, AnalyserFormat(LFormat))));
}

// Writes the span from the first week's start day to the last week's end day, limited to ADateMin
// and ADateMax; gaps between weeks do not show. The keyword opening the format chooses the words
// around the dates. When the span is a single day, one date is written without a link.
String TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                   TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                   Cardinal AIndJourSemFin, StringView AFormatDate) {
  if (ADomaine.EstVide()) return u"?";
  const bool UnJour = ADomaine.NombreSemaines() == 1 && AIndJourSemDeb == AIndJourSemFin;
  String LFormat = MinusculesAscii(Trim(AFormatDate));
  String Prefixe, Lien;
  bool Tiret = false;
  if (LFormat.find(u"au") != String::npos) {
    if (!UnJour) Lien = Texte(SDomaineAu);
    if (LFormat.find(u"du") != String::npos) {
      Prefixe = Texte(UnJour ? SDomaineLe : SDomaineDu);
      // The lengths erased are those of the keywords "duau", "au", "entrele" and "tiret", so the
      // keyword has to stand at the very start.
      LFormat.erase(0, 4);
    } else {
      LFormat.erase(0, 2);
    }
  } else if (LFormat.find(u"entrele") != String::npos) {
    if (UnJour) {
      Prefixe = Texte(SDomaineLe);
    } else {
      Prefixe = Texte(SDomaineEntreLe);
      Lien = Texte(SDomaineEtLe);
    }
    LFormat.erase(0, 7);
  } else if (LFormat.find(u"tiret") != String::npos) {
    if (!UnJour) Lien = u"-";
    LFormat.erase(0, 5);
    Tiret = true;
  }
  if (!Prefixe.empty()) Prefixe += u' ';
  if (!Lien.empty()) Lien = u" " + Lien + u" ";

  TFormatDate Compte = AnalyserFormat(LFormat);
  Int64 Debut = Tronquer(ADateDebutPremiereSemaine + 7.0 * (ADomaine.PremiereSemaine() - 1) + AIndJourSemDeb);
  Debut = std::max(Debut, Tronquer(ADateMin));
  if (UnJour) return String(Trim(Prefixe + FormaterDate(Debut, Compte)));
  Int64 Fin = Tronquer(ADateDebutPremiereSemaine + 7.0 * (ADomaine.DerniereSemaine() - 1) + AIndJourSemFin);
  Fin = std::min(Fin, Tronquer(ADateMax));

  Word AnneeDebut, MoisDebut, AnneeFin, MoisFin;
  DecoderJour(Debut, AnneeDebut, MoisDebut);
  DecoderJour(Fin, AnneeFin, MoisFin);
  if (Compte.FAnneeSiBesoin && Compte.FAnnees == 0 && AnneeDebut != AnneeFin) Compte.FAnnees = 2;
  // The end date must be written before the counts are reduced below, since it carries the month
  // and year for both dates.
  const String TexteFin = FormaterDate(Fin, Compte);
  if (!Tiret) {
    const bool MemeAnnee = AnneeDebut == AnneeFin;
    // With a month written by name, the start drops what it shares with the end: "duaud mmmm yyyy"
    // gives "du 3 au 14 septembre 2012". Numeric months keep both dates complete. The year is
    // dealt with first, because its test needs the month count that the next step may set to 0.
    if (Compte.FAnnees > 0 && Compte.FMois > 2 && MemeAnnee) Compte.FAnnees = 0;
    if (Compte.FMois > 2 && MemeAnnee && MoisDebut == MoisFin) Compte.FMois = 0;
  }
  return String(Trim(Prefixe + FormaterDate(Debut, Compte) + Lien + TexteFin));
}

// Writes each run of consecutive weeks as its own span, so gaps do show here, unlike in ToStrDate.
// The separator is put between two spans with a space on either side; when it is empty, a single
// space remains.
String TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                                  Cardinal AIndJourSemFin, StringView AFormatDate,
                                                  StringView ASeparateur) {
  String Resultat;
  TypeDomaine Copie = ADomaine;
  while (!Copie.EstVide()) {
    Integer A, B;
    Copie.PremierBloc(A, B);
    TypeDomaine Bloc;
    Bloc.InclureIntervalle(A, B);
    if (!Resultat.empty() && !ASeparateur.empty()) Resultat += u" " + String(ASeparateur);
    Resultat = String(Trim(Resultat + u" " +
                    ToStrDate(Bloc, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin,
                              AFormatDate)));
    Copie = Copie - Bloc;
  }
  return Resultat;
}

String TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                    Cardinal AIndJourSemFin, StringView AFormatDate) {
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                  AIndJourSemFin, AFormatDate, u"");
}

// Writes elements 1 to ANombre in the same run notation as ChaineCrochets; element 0 is left out.
String TMethodesDomaine::TraceDebug(const std::bitset<256>& AEnsemble, Integer ANombre) {
  const Integer N = std::clamp(ANombre, 0, 255);
  String Resultat = u"[";
  Integer Debut = 0;
  for (Integer I = 1; I <= N + 1; ++I) {
    // I <= N must be tested first: with N = 255 the closing turn has I = 256, on which test would
    // throw.
    if (I <= N && AEnsemble.test(static_cast<size_t>(I))) {
      if (Debut == 0) Debut = I;
      continue;
    }
    if (Debut == 0) continue;
    if (Resultat.size() > 1) Resultat += u',';
    Resultat += IntToStr(Debut);
    if (I - 1 > Debut) Resultat += u".." + IntToStr(I - 1);
    Debut = 0;
  }
  return Resultat + u"]";
}

// ---------------------------------------------------------------------------------------------
// Declared comparer, serialiser and text form

const TComparerDomaine& TComparerDomaine::Instance() {
  static const TComparerDomaine& LInstance = *new TComparerDomaine;  // never destroyed: usable by finalisers
  return LInstance;
}

// Stray bits outside the mask do not count. The highest week that differs decides the order.
Integer TComparerDomaine::ComparerDomaines(const void* A, const void* B) {
  const uint64_t VA = static_cast<const TypeDomaine*>(A)->ValeurMasquee();
  const uint64_t VB = static_cast<const TypeDomaine*>(B)->ValeurMasquee();
  return VA < VB ? -1 : (VA > VB ? 1 : 0);
}

// Here the lowest week that differs decides, and the domain that has it comes first. Weeks 1 and 5
// against week 2 give -1, whereas ComparerDomaines gives 1 (34 against 4).
Integer TComparerDomaine::ComparerDomainesCompat(const void* A, const void* B) {
  const uint64_t VA = static_cast<const TypeDomaine*>(A)->ValeurMasquee();
  const uint64_t VB = static_cast<const TypeDomaine*>(B)->ValeurMasquee();
  const uint64_t Difference = VA ^ VB;
  // Equal domains must leave here: countr_zero of 0 is 64, and a shift by 64 is undefined.
  if (Difference == 0) return 0;
  return (VA >> std::countr_zero(Difference)) & 1 ? -1 : 1;
}

const TSerializerDomaine& TSerializerDomaine::Instance() {
  static const TSerializerDomaine& LInstance = *new TSerializerDomaine;
  return LInstance;
}

Integer TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter) {
  auto& Domaine = *static_cast<TypeDomaine*>(AContenu);
  switch (AMode) {
    case mSerialise: return AFormatter->EcrireInt64(TMethodesDomaine::DomaineEnInt64(Domaine));
    case mDeserialise: {
      Int64 Valeur = TMethodesDomaine::DomaineEnInt64(Domaine);
      const Integer Resultat = AFormatter->LireInt64(Valeur);
      // A result of zero or less leaves the domain as it was.
      if (Resultat > 0) Domaine = TMethodesDomaine::Int64EnDomaine(Valeur);
      return Resultat;
    }
  }
  return 0;
}

const TStringReprDomaine& TStringReprDomaine::Instance() {
  static const TStringReprDomaine& LInstance = *new TStringReprDomaine;
  return LInstance;
}

// Lists the weeks one by one, where VersChaine groups them: "[3,4,5]" and not "[3..5]".
String TStringReprDomaine::ToStringRepr(const void* AContenu) const {
  const auto& Domaine = *static_cast<const TypeDomaine*>(AContenu);
  String Resultat = u"[";
  for (Integer S = 1; S <= 52; ++S) {
    if (!Domaine.Contient(S)) continue;
    if (Resultat.size() > 1) Resultat += u',';
    Resultat += IntToStr(S);
  }
  return Resultat + u"]";
}

// The unnamed pointer only selects the overload by its type and is not read. The description is
// built once, on the first call, and the pointer returned stays the same.
const TInfoType* InfoTypeDe(TypeDomaine*) {
  static const TInfoType LInfo = [] {
    TInfoType Info = AvecAttributs(detail::InfoTypeSimple(TGenreType::tkRecord, u"TypeDomaine", sizeof(TypeDomaine)),
                                   DefaultComparer(TComparerDomaine::Instance()),
                                   DefaultSerializer(TSerializerDomaine::Instance()),
                                   DefaultStringRepr(TStringReprDomaine::Instance()));
    Info.FAlignementStocke = 1;
    return Info;
  }();
  return &LInfo;
}

}  // namespace qv
