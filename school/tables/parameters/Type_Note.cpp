/*
 * Computes on marks coded as whole part times 256 plus hundredths, and searches tables of such
 * marks. Sums, differences and divisions stay in integers, while the rounding rules and
 * MultiplierNotes pass through Double and come back by conversions that raise when the value is
 * out of range. A table holds seven parallel arrays resized together; one shared walk decides
 * which marks count, and the coefficient sum and the best and worst searches all rest on it.
 * Applying the best and worst factors rewrites coefficients in place, so a sum of coefficients
 * taken earlier no longer matches.
 */
#include "school/tables/parameters/Type_Note.h"

#include <cmath>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"

namespace qv {

namespace {

// Fits in 32 bits even for the largest 24-bit whole part: 16,777,215 * 100 is 1,677,721,500.
constexpr Cardinal Centiemes(Cardinal AEntier, Cardinal ACentiemes) { return AEntier * 100 + ACentiemes; }

// A long mark from a count of hundredths, kept in 32 bits.
TypeNoteLongue NoteLongueDeCentiemes(uint64_t ACentiemes) {
  // 1575 hundredths become 15 * 256 + 75 = 3915, the code of 15.75.
  return static_cast<TypeNoteLongue>((ACentiemes / 100) * 256 + ACentiemes % 100);
}

// The whole part and the hundredths of |AReel|, refused (ERangeError) at ABorne or beyond.
void DecomposerReel(Double AReel, Double ABorne, Cardinal& AEntier, Cardinal& ACentiemes) {
  const Double A = std::fabs(AReel);
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(A < ABorne)) LeverErreurEtendue();
  const Double Entier = std::trunc(A);
  AEntier = static_cast<Cardinal>(Entier);
  // The 0.01 makes up for binary fractions: 0.29 * 100 gives 28.999999999999996, which would
  // truncate to 28 instead of 29.
  ACentiemes = static_cast<Cardinal>(std::trunc((A - Entier) * 100 + 0.01));
}

TypeNote NoteSansSigneBornee(Double AReel, Double ABorne) {
  // The sign must be tested here, because DecomposerReel works on the absolute value and would
  // accept -5 as 5.
  if (AReel < 0) LeverErreurEtendue();
  Cardinal E = 0, C = 0;
  DecomposerReel(AReel, ABorne, E, C);
  return static_cast<TypeNote>(E * 256 + C);
}

// Rounding rules over the real value; a special mark stays as it is.
template <class F>
void Arrondir(TypeNote& ANote, F ARegle) {
  if (!EstValeurNote(ANote)) return;
  // The rounded value goes back through NoteDeReel, so it must stay below 128 in absolute value:
  // 127.50 rounded up to the whole point raises.
  ANote = NoteDeReel(ARegle(ReelDeNote(ANote)));
}

// The real run time's rounding of reals: half to even (the default rounding mode).
Double Arrondi(Double A) { return std::nearbyint(A); }

}  // namespace

TypeNote AdditionnerNotesCourtes(TypeNote A, TypeNote B) {
  // Only the low 16 bits are kept, so the sum must have a whole part below 256.
  return static_cast<TypeNote>(AdditionnerNotes(A, B));
}

TypeNoteLongue AdditionnerNotes(TypeNoteLongue A, TypeNoteLongue B) {
  TypeNoteLongue R = A + B;
  // Carries 100 hundredths into the whole part: 156 is 256 - 100. 12.60 + 3.50 is 3132 + 818 =
  // 3950, or 15 whole and 110 hundredths; adding 156 gives 4106, the code of 16.10. Both operands
  // must hold at most 99 hundredths.
  if (CentiemesNoteLongue(A) + CentiemesNoteLongue(B) >= 100) R += 156;
  return R;
}

TypeNote EcartNotesCourtes(TypeNote A, TypeNote B) { return static_cast<TypeNote>(EcartNotes(A, B)); }

TypeNoteLongue EcartNotes(TypeNoteLongue A, TypeNoteLongue B) {
  // The codes sort like the marks they hold, so the result is the absolute difference whatever the
  // order of the arguments.
  const TypeNoteLongue Grande = std::max(A, B), Petite = std::min(A, B);
  Cardinal Entier = PartieEntiereNoteLongue(Grande) - PartieEntiereNoteLongue(Petite);
  Cardinal C = CentiemesNoteLongue(Grande);
  if (CentiemesNoteLongue(Petite) > C) {
    // Borrows one whole point: for 12.30 and 9.80, 3 whole becomes 2 and 30 hundredths become 130,
    // giving 2.50.
    --Entier;
    C += 100;
  }
  return ComposerNoteLongue(Entier, C - CentiemesNoteLongue(Petite));
}

TypeNoteLongue MultiplierNotesLongues(TypeNoteLongue A, TypeNoteLongue B) {
  const uint64_t CA = Centiemes(PartieEntiereNoteLongue(A), CentiemesNoteLongue(A));
  const uint64_t CB = Centiemes(PartieEntiereNoteLongue(B), CentiemesNoteLongue(B));
  // The product counts ten-thousandths and needs 64 bits; the division truncates. 15.75 * 1.50 is
  // 1575 * 150 = 236250, then 2362, so 23.62.
  return NoteLongueDeCentiemes(CA * CB / 100);
}

TypeNoteLongue MultiplierNotes(TypeNoteLongue A, TypeNoteLongue B) {
  // Each factor is read with one byte of whole part, so 300 would count as 44;
  // MultiplierNotesLongues takes the larger values.
  return NoteLongueDeReel(ReelDeNoteSansSigne(A) * ReelDeNoteSansSigne(B));
}

TypeNoteLongue DiviserNoteParEntier(TypeNoteLongue ANote, Word ADiviseur) {
  if (ADiviseur == 0) return cNoteNonRenseignee;
  if (ADiviseur == 1) return ANote;
  const Cardinal Entier = PartieEntiereNoteLongue(ANote);
  // The remainder of the whole part is carried into the hundredths, and half the divisor rounds to
  // nearest: 20.00 / 3 leaves 2, then (200 + 1) / 3 = 67, so 6.67.
  const Cardinal C = (CentiemesNoteLongue(ANote) + (Entier % ADiviseur) * 100 + ADiviseur / 2) / ADiviseur;
  return ComposerNoteLongue(Entier / ADiviseur, C);
}

TypeNoteLongue DiviserNotes(TypeNoteLongue A, TypeNoteLongue B) {
  if (B == 0) return cNoteNonRenseignee;
  const uint64_t CA = Centiemes(PartieEntiereNoteLongue(A), CentiemesNoteLongue(A));
  const uint64_t CB = Centiemes(PartieEntiereNoteLongue(B), CentiemesNoteLongue(B));
  // Same rounding with both sides in hundredths: 12.50 / 10.00 gives 1250 / 1000 = 1, then (25000
  // + 500) / 1000 = 25, so 1.25.
  return static_cast<TypeNoteLongue>((CA / CB) * 256 + ((CA % CB) * 100 + CB / 2) / CB);
}

Double ReelDeNote(TypeNote ANote) {
  const TypeNote V = ValeurAbsolueNote(ANote);
  return (PartieEntiereNote(V) + CentiemesNote(V) / 100.0) * SigneNote(ANote);
}

TypeNote NoteDeReel(Double AReel) {
  Cardinal E = 0, C = 0;
  // Below 128 the code stays under 32768, and the sign is applied afterwards by NoteNegative.
  DecomposerReel(AReel, 128, E, C);
  const TypeNote N = static_cast<TypeNote>(E * 256 + C);
  return AReel < 0 ? NoteNegative(N) : N;
}

Double ReelDeNoteSansSigne(TypeNoteLongue ANote) { return ((ANote >> 8) & 0xFF) + (ANote & 0xFF) / 100.0; }

TypeNote NoteSansSigneDeReel(Double AReel) { return NoteSansSigneBornee(AReel, 256); }

TypeNoteLongue NoteLongueDeReel(Double AReel) {
  if (AReel < 0) LeverErreurEtendue();
  Cardinal E = 0, C = 0;
  // The whole part has the upper 24 bits of the long code, hence this bound.
  DecomposerReel(AReel, 1 << 24, E, C);
  return ComposerNoteLongue(E, C);
}

Double ReelDeNoteLongue(TypeNoteLongue ANote) { return (ANote >> 8) + (ANote & 0xFF) / 100.0; }

void ArrondirNoteAuDixiemeSuperieur(TypeNote& ANote) {
  // Adding 9.9 rather than 10 leaves exact tenths alone: 12.30 gives 1239 then 123, so 12.3, while
  // 12.31 gives 1240 then 124, so 12.4. The next two methods use 49.9 and 99.9 alike.
  Arrondir(ANote, [](Double X) { return static_cast<Double>(static_cast<Int64>(std::trunc(X * 100 + 9.9)) / 10) / 10; });
}
void ArrondirNoteAuDemiPointSuperieur(TypeNote& ANote) {
  Arrondir(ANote, [](Double X) { return static_cast<Double>(static_cast<Int64>(std::trunc(X * 100 + 49.9)) / 50) / 2; });
}
void ArrondirNoteAuPointSuperieur(TypeNote& ANote) {
  Arrondir(ANote, [](Double X) { return static_cast<Double>(static_cast<Int64>(std::trunc(X * 100 + 99.9)) / 100); });
}
void ArrondirNoteAuDemiPoint(TypeNote& ANote) {
  // The 0.0001 sends ties up despite half-to-even rounding: 12.25 gives 24.5001, then 25, so 12.5
  // and not 12. The two methods below rely on it too.
  Arrondir(ANote, [](Double X) { return Arrondi(X * 2 + 0.0001) / 2; });
}
void ArrondirNoteAuPoint(TypeNote& ANote) {
  Arrondir(ANote, [](Double X) { return Arrondi(X + 0.0001); });
}
void ArrondirNoteAuDixieme(TypeNote& ANote) {
  Arrondir(ANote, [](Double X) { return Arrondi(X * 10 + 0.0001) / 10; });
}

String ChaineDeValeurNote(TypeNote ANote, bool ADeuxDecimales) {
  if (!EstNoteRenseignee(ANote)) return {};
  return FormaterFlottantFixe(ReelDeNoteSansSigne(ANote), ADeuxDecimales ? 2 : 0);
}

// ---------------------------------------------------------------------------------------------
// Marks tables

namespace {

std::size_t Indice(Integer APosition, Word ANombreMax) {
  if (APosition < 1 || APosition > ANombreMax) LeverErreurEtendue();
  return static_cast<std::size_t>(APosition - 1);
}

// Positions (from 0) of the counted marks, in increasing order.
template <class F>
void PourChaqueNoteComptee(const TypeTableauDeNotes& T, F AFaire) {
  // Bonus marks count only when the table has neither ordinary marks nor optional ones counted as
  // notes.
  const bool SansBonus = T.NombreNotes != 0 || T.NombreNotesFacultativesNotes != 0;
  // The smaller of the two keeps the walk inside the array when the counter exceeds its length.
  const std::size_t Total = std::min<std::size_t>(T.NombreTotalNotes, T.FTableNotes.size());
  for (std::size_t I = 0; I < Total; ++I) {
    if (!EstValeurNote(T.FTableNotes[I])) continue;
    if (SansBonus && I < T.FTableFacultatifsBonus.size() && T.FTableFacultatifsBonus[I]) continue;
    AFaire(I);
  }
}

// The value a mark is compared by, in signed hundredths: the mark itself, or its ratio to its
// scale when some scale is not 20. A value holding 100 hundredths equals its whole value. A
// mark over a scale of 0 has no ratio: refused, rather than the division's -2 read as a value
// above every real mark.
Int64 ValeurComparee(const TypeTableauDeNotes& T, std::size_t I) {
  const TypeNote N = T.FTableNotes[I];
  TypeNoteLongue V = ValeurAbsolueNote(N);
  // One different scale turns every mark into a ratio, those over 20 included: 15 over 20 gives 75
  // and 8 over 10 gives 80, so the latter ranks higher.
  if (T.NombreNotesSurBaremeAutreQue20 != 0) {
    const TypeNote Bareme = I < T.FTableBaremes.size() ? T.FTableBaremes[I] : 0;
    if (Bareme == 0) throw EDivByZero(u"La note " + IntToStr(I + 1) + u" est sur un barème nul");
    V = DiviserNotes(V, Bareme);
  }
  // 1.99 over 2.00 is divided into 0 whole and 100 hundredths, which count here as 100, the same
  // as 1.00.
  const Int64 C = static_cast<Int64>(PartieEntiereNoteLongue(V)) * 100 + CentiemesNoteLongue(V);
  return SigneNote(N) < 0 ? -C : C;
}

TypeNote Coefficient(const TypeTableauDeNotes& T, std::size_t I) {
  return I < T.FTableCoefficients.size() ? T.FTableCoefficients[I] : 0;
}

template <class TValeur>
void Redimensionner(std::vector<TValeur>& ATableau, Word ANombre) {
  ATableau.resize(ANombre);
}

}  // namespace

// Positions start at 1 and are checked against the array's own length. A setter writes its element
// only: the counters that the shared walk reads are left for the caller to keep in step.
#define QV_ACCESSEURS_TABLEAU_NOTES_(Nom, Tableau, Type)                                          \
  Type TypeTableauDeNotes::Get##Nom(Integer APosition) const {                                    \
    return Tableau.at(Indice(APosition, static_cast<Word>(Tableau.size())));                      \
  }                                                                                               \
  void TypeTableauDeNotes::Set##Nom(Integer APosition, Type AValeur) {                            \
    Tableau.at(Indice(APosition, static_cast<Word>(Tableau.size()))) = AValeur;                   \
  }
QV_ACCESSEURS_TABLEAU_NOTES_(Note, FTableNotes, TypeNote)
QV_ACCESSEURS_TABLEAU_NOTES_(Coefficient, FTableCoefficients, TypeNote)
QV_ACCESSEURS_TABLEAU_NOTES_(Bareme, FTableBaremes, TypeNote)
QV_ACCESSEURS_TABLEAU_NOTES_(FacultatifBonus, FTableFacultatifsBonus, Boolean)
QV_ACCESSEURS_TABLEAU_NOTES_(FacultatifNote, FTableFacultatifsNotes, Boolean)
QV_ACCESSEURS_TABLEAU_NOTES_(SiSuperieureA10, FTableSiSuperieuresA10, Boolean)
QV_ACCESSEURS_TABLEAU_NOTES_(RamenerSur20, FTableRamenerSur20, Boolean)
#undef QV_ACCESSEURS_TABLEAU_NOTES_

void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau) {
  // A fresh table is assigned first because resizing alone would keep the first five old elements.
  ATableau = TypeTableauDeNotes{};
  SetNombreMaxNotes(ATableau, 5);
}

void ViderTableauDeNotes(TypeTableauDeNotes& ATableau) {
  SetNombreMaxNotes(ATableau, 0);
  ATableau.NombreNotes = ATableau.NombreNotesFacultativesBonus = ATableau.NombreNotesFacultativesNotes = 0;
  ATableau.NombreNotesSurBaremeAutreQue20 = ATableau.NombreTotalNotes = 0;
}

void SetNombreMaxNotes(TypeTableauDeNotes& T, Word ANombre) {
  // The seven arrays must keep this same length. Shrinking drops the last elements and growing
  // adds zero ones, but the mark counters do not move, which is why ViderTableauDeNotes resets
  // them itself.
  T.NombreMaxNotes = ANombre;
  Redimensionner(T.FTableNotes, ANombre);
  Redimensionner(T.FTableCoefficients, ANombre);
  Redimensionner(T.FTableBaremes, ANombre);
  Redimensionner(T.FTableFacultatifsBonus, ANombre);
  Redimensionner(T.FTableFacultatifsNotes, ANombre);
  Redimensionner(T.FTableSiSuperieuresA10, ANombre);
  Redimensionner(T.FTableRamenerSur20, ANombre);
}

void CopierTableauDeNotes(TypeTableauDeNotes& ADestination, const TypeTableauDeNotes& ASource) {
  ADestination = ASource;  // the vectors copy their elements
}

void AffecterTableauDeNotes(TypeTableauDeNotes& ADestination, const TypeTableauDeNotes& ASource) {
  // Source and destination must be distinct objects, as the destination is emptied before the
  // source is read.
  ViderTableauDeNotes(ADestination);
  CopierTableauDeNotes(ADestination, ASource);
}

// Tests for slots, not marks: a table just initialised has five slots and is not empty.
bool EstTableauDeNotesVide(const TypeTableauDeNotes& ATableau) { return ATableau.FTableNotes.empty(); }

TypeNoteLongue SommeCoefficients(const TypeTableauDeNotes& ATableau) {
  TypeNoteLongue Somme = 0;
  PourChaqueNoteComptee(ATableau, [&](std::size_t I) { Somme = AdditionnerNotes(Somme, Coefficient(ATableau, I)); });
  return Somme;
}

Integer IndiceMeilleureNote(const TypeTableauDeNotes& ATableau) {
  Int64 Meilleure = 0;
  TypeNote CoefficientGarde = 0;
  Integer Position = -1;
  PourChaqueNoteComptee(ATableau, [&](std::size_t I) {
    const Int64 V = ValeurComparee(ATableau, I);
    const TypeNote C = Coefficient(ATableau, I);
    // Equal values go to the larger coefficient, and with equal coefficients to the later mark.
    // Starting from 0 leaves negative marks out, so the result is -1 when no counted mark reaches
    // 0.
    if (V > Meilleure || (V == Meilleure && C >= CoefficientGarde)) {
      Meilleure = V;
      CoefficientGarde = C;
      Position = static_cast<Integer>(I) + 1;
    }
  });
  return Position;
}

Integer IndicePireNote(const TypeTableauDeNotes& ATableau) {
  Int64 Pire = std::numeric_limits<Int64>::max();
  TypeNote CoefficientGarde = 0;
  Integer Position = -1;
  PourChaqueNoteComptee(ATableau, [&](std::size_t I) {
    const Int64 V = ValeurComparee(ATableau, I);
    const TypeNote C = Coefficient(ATableau, I);
    // Here an equal coefficient keeps the earlier mark, unlike the search for the best.
    if (V < Pire || (V == Pire && C > CoefficientGarde)) {
      Pire = V;
      CoefficientGarde = C;
      Position = static_cast<Integer>(I) + 1;
    }
  });
  return Position;
}

void AppliquerFacteursMeilleurePireNote(TypeTableauDeNotes& ATableau, TypeNote AFacteurMeilleure,
                                        TypeNote AFacteurPire) {
  // Without ordinary marks, the coefficients of bonus and optional marks stay untouched.
  if (ATableau.NombreNotes == 0) return;
  const auto Appliquer = [&](Integer APosition, TypeNote AFacteur) {
    if (APosition < 1) return;
    TypeNote& C = ATableau.FTableCoefficients.at(static_cast<std::size_t>(APosition - 1));
    C = static_cast<TypeNote>(MultiplierNotes(C, AFacteur));
  };
  // A neutral factor skips the search as well, and with it the exception a zero scale can raise.
  // The order matters: the search for the worst reads coefficients that the first factor may have
  // changed, which can decide a tie.
  if (AFacteurMeilleure != cFacteurNeutre) Appliquer(IndiceMeilleureNote(ATableau), AFacteurMeilleure);
  if (AFacteurPire != cFacteurNeutre) Appliquer(IndicePireNote(ATableau), AFacteurPire);
}

}  // namespace qv
