// Marks: the 16-bit fixed-point mark, its special values, its arithmetic, its conversions with
// reals and texts, the rounding rules of averages, and the marks table an average is computed
// on.
//
// A mark (TypeNote), 16 bits, unsigned in storage:
//   bit 15       the sign, set for a negative mark
//   bits 8..14   the whole part (0 to 127)
//   bits 0..7    the hundredths (0 to 99)
// so 12.50 is 12 x 256 + 50 = 0x0C32 and 1.00 is 256. Read as a signed 16-bit number, -1 to -7
// (0xFFFF to 0xFFF9) are special marks, not numbers (the constants below). A long mark
// (TypeNoteLongue), 32 bits, is whole x 256 + hundredths without a sign and with a whole part
// that may exceed 255: sums and intermediate results. Coefficients and scales are marks.
//
// A division may round its hundredths up to 100 (2.99 / 3 gives 0 and 100 hundredths): every
// conversion to a real, and every comparison here, reads such a value as its whole value.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

using TypeNote = Word;
using TypeNoteLongue = Cardinal;

// The special marks, by their signed value.
constexpr TypeNote cNoteVide = 0xFFFF;           // -1: no mark
constexpr TypeNote cNoteNonRenseignee = 0xFFFE;  // -2: no mark, also the result of a division by zero
constexpr TypeNote cNoteAbsent = 0xFFFD;         // -3: absent ("Abs", "AB")
constexpr TypeNote cNoteDispense = 0xFFFC;       // -4: exempt ("Disp", "DI")
constexpr TypeNote cNoteNonNote = 0xFFFB;        // -5: not marked ("N.Not", "NN")
constexpr TypeNote cNoteInapte = 0xFFFA;         // -6: unfit ("Inap", "DI")
constexpr TypeNote cNoteNonRendu = 0xFFF9;       // -7: not handed in ("N.Rdu", "NN")
// The factor that leaves a coefficient as it is (1.00).
constexpr TypeNote cFacteurNeutre = 256;

// Encoding.
constexpr TypeNote ComposerNote(Word AEntier, Word ACentiemes) { return static_cast<TypeNote>(ACentiemes + AEntier * 256); }
constexpr TypeNoteLongue ComposerNoteLongue(Cardinal AEntier, Cardinal ACentiemes) { return ACentiemes + AEntier * 256; }
// The high byte (the sign bit included) and the low byte.
constexpr Byte PartieEntiereNote(TypeNote ANote) { return static_cast<Byte>(ANote >> 8); }
constexpr Byte CentiemesNote(TypeNote ANote) { return static_cast<Byte>(ANote & 0xFF); }
constexpr Cardinal PartieEntiereNoteLongue(TypeNoteLongue ANote) { return ANote >> 8; }
constexpr Cardinal CentiemesNoteLongue(TypeNoteLongue ANote) { return ANote & 0xFF; }
constexpr TypeNote NoteNegative(TypeNote ANote) { return static_cast<TypeNote>(ANote | 0x8000); }
constexpr TypeNote ValeurAbsolueNote(TypeNote ANote) { return static_cast<TypeNote>(ANote & 0x7FFF); }
// False for the seven special marks.
constexpr bool EstValeurNote(TypeNote ANote) { return ANote < cNoteNonRendu; }
// False for -1 and -2 only.
constexpr bool EstNoteRenseignee(TypeNote ANote) { return ANote != cNoteVide && ANote != cNoteNonRenseignee; }
// 0 for a special mark, -1 for a negative mark, 1 otherwise.
constexpr Integer SigneNote(TypeNote ANote) { return !EstValeurNote(ANote) ? 0 : (ANote & 0x8000) ? -1 : 1; }

// Arithmetic over the unsigned forms.
TypeNote AdditionnerNotesCourtes(TypeNote A, TypeNote B);
TypeNoteLongue AdditionnerNotes(TypeNoteLongue A, TypeNoteLongue B);
// The larger minus the smaller.
TypeNote EcartNotesCourtes(TypeNote A, TypeNote B);
TypeNoteLongue EcartNotes(TypeNoteLongue A, TypeNoteLongue B);
// The exact product, truncated to the hundredth.
TypeNoteLongue MultiplierNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
TypeNoteLongue MultiplierNotes(TypeNoteLongue A, TypeNoteLongue B);
// Divisor 0: -2 as a 16-bit value (0x0000FFFE). The hundredths are rounded half up.
TypeNoteLongue DiviserNoteParEntier(TypeNoteLongue ANote, Word ADiviseur);
TypeNoteLongue DiviserNotes(TypeNoteLongue A, TypeNoteLongue B);

// Conversions with reals. A special mark reads as 0.0. The hundredths of a real are truncated
// (0.01 absorbs the error of binary fractions); a magnitude that does not fit the whole part
// (128 or more for a mark, 256 for the unsigned form) raises ERangeError.
Double ReelDeNote(TypeNote ANote);
TypeNote NoteDeReel(Double AReel);
Double ReelDeNoteSansSigne(TypeNoteLongue ANote);
TypeNote NoteSansSigneDeReel(Double AReel);
TypeNoteLongue NoteLongueDeReel(Double AReel);
Double ReelDeNoteLongue(TypeNoteLongue ANote);

// Rounding in place, over the real value.
void ArrondirNoteAuDixiemeSuperieur(TypeNote& ANote);
void ArrondirNoteAuDemiPointSuperieur(TypeNote& ANote);
void ArrondirNoteAuPointSuperieur(TypeNote& ANote);
void ArrondirNoteAuDemiPoint(TypeNote& ANote);
void ArrondirNoteAuPoint(TypeNote& ANote);
void ArrondirNoteAuDixieme(TypeNote& ANote);

// A coefficient's or a scale's text: empty for -1 and -2; otherwise the unsigned value with two
// decimals or none, with the program's number settings.
String ChaineDeValeurNote(TypeNote ANote, bool ADeuxDecimales);

// The marks of one average; the seven arrays always have NombreMaxNotes elements.
struct TypeTableauDeNotes {
  std::vector<TypeNote> FTableNotes;
  std::vector<TypeNote> FTableCoefficients;
  std::vector<TypeNote> FTableBaremes;
  std::vector<Boolean> FTableFacultatifsBonus;
  std::vector<Boolean> FTableFacultatifsNotes;
  std::vector<Boolean> FTableSiSuperieuresA10;
  std::vector<Boolean> FTableRamenerSur20;
  Word NombreMaxNotes = 0;
  Word NombreNotes = 0;
  Word NombreNotesFacultativesBonus = 0;
  Word NombreNotesFacultativesNotes = 0;
  Word NombreNotesSurBaremeAutreQue20 = 0;
  Word NombreTotalNotes = 0;

  // Positions from 1 to NombreMaxNotes; another raises ERangeError.
  TypeNote GetNote(Integer APosition) const;
  void SetNote(Integer APosition, TypeNote AValeur);
  TypeNote GetCoefficient(Integer APosition) const;
  void SetCoefficient(Integer APosition, TypeNote AValeur);
  TypeNote GetBareme(Integer APosition) const;
  void SetBareme(Integer APosition, TypeNote AValeur);
  Boolean GetFacultatifBonus(Integer APosition) const;
  void SetFacultatifBonus(Integer APosition, Boolean AValeur);
  Boolean GetFacultatifNote(Integer APosition) const;
  void SetFacultatifNote(Integer APosition, Boolean AValeur);
  Boolean GetSiSuperieureA10(Integer APosition) const;
  void SetSiSuperieureA10(Integer APosition, Boolean AValeur);
  Boolean GetRamenerSur20(Integer APosition) const;
  void SetRamenerSur20(Integer APosition, Boolean AValeur);
};

// All zero, capacity 5.
void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau);
// Capacity 0, the counters 0.
void ViderTableauDeNotes(TypeTableauDeNotes& ATableau);
// Every array resized to ANombre, the content kept up to it.
void SetNombreMaxNotes(TypeTableauDeNotes& ATableau, Word ANombre);
// The destination gets arrays of its own.
void CopierTableauDeNotes(TypeTableauDeNotes& ADestination, const TypeTableauDeNotes& ASource);
void AffecterTableauDeNotes(TypeTableauDeNotes& ADestination, const TypeTableauDeNotes& ASource);
bool EstTableauDeNotesVide(const TypeTableauDeNotes& ATableau);
// The long-mark sum of the coefficients of the counted marks: positions 1 to NombreTotalNotes
// holding no special mark, without the optional bonus marks when the table holds ordinary
// marks or optional marks counted as marks.
TypeNoteLongue SommeCoefficients(const TypeTableauDeNotes& ATableau);
// The position of the best and of the worst counted mark, -1 when none. Marks (or their ratio
// to their scale when some scale is not 20) compare by their signed value, so a negative mark
// is below every positive one and never the best; among equal values the last whose
// coefficient is not smaller is the best, the first of the largest coefficient the worst. A
// counted mark over a scale of 0, when the ratios are compared, raises EDivByZero.
Integer IndiceMeilleureNote(const TypeTableauDeNotes& ATableau);
Integer IndicePireNote(const TypeTableauDeNotes& ATableau);
// The coefficients of the best and then of the worst mark multiplied by their factor (256 is
// 1.00 and changes nothing); nothing when the table holds no ordinary mark.
void AppliquerFacteursMeilleurePireNote(TypeTableauDeNotes& ATableau, TypeNote AFacteurMeilleure,
                                        TypeNote AFacteurPire);

}  // namespace qv
