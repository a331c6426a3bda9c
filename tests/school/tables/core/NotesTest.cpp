// Marks: the encoding, arithmetic and rounding, their texts, and the marks table's best and
// worst marks.
#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"
#include "school/tables/parameters/Type_Note.h"

namespace qv {
namespace {

TypeNote N(Word AEntier, Word ACentiemes) { return ComposerNote(AEntier, ACentiemes); }

TEST(Notes, EncodageEtConversions) {
  EXPECT_EQ(N(12, 50), 0x0C32);
  EXPECT_EQ(NoteDeReel(12.5), 0x0C32);
  EXPECT_DOUBLE_EQ(ReelDeNote(0x0C32), 12.5);
  EXPECT_EQ(NoteDeReel(-3.25), NoteNegative(N(3, 25)));
  EXPECT_DOUBLE_EQ(ReelDeNote(NoteNegative(N(3, 25))), -3.25);
  EXPECT_EQ(NoteDeReel(12.29), N(12, 29));  // hundredths truncated, binary error absorbed
  for (TypeNote Speciale = cNoteNonRendu; Speciale != 0; ++Speciale) {
    EXPECT_FALSE(EstValeurNote(Speciale));
    EXPECT_EQ(SigneNote(Speciale), 0);
    EXPECT_DOUBLE_EQ(ReelDeNote(Speciale), 0.0);
  }
  EXPECT_FALSE(EstNoteRenseignee(cNoteVide));
  EXPECT_FALSE(EstNoteRenseignee(cNoteNonRenseignee));
  EXPECT_TRUE(EstNoteRenseignee(cNoteAbsent));
  // A whole part that does not fit would set the sign bit (or lose the high byte).
  EXPECT_EQ(NoteDeReel(127.99), N(127, 99));
  EXPECT_THROW(NoteDeReel(200.0), ERangeError);
  EXPECT_THROW(NoteDeReel(-128.0), ERangeError);
  EXPECT_EQ(NoteSansSigneDeReel(255.5), N(255, 50));
  EXPECT_THROW(NoteSansSigneDeReel(256.0), ERangeError);
}

TEST(Notes, Arithmetique) {
  EXPECT_EQ(AdditionnerNotesCourtes(N(12, 75), N(3, 50)), N(16, 25));
  EXPECT_EQ(EcartNotesCourtes(N(2, 50), N(5, 20)), N(2, 70));
  EXPECT_EQ(EcartNotesCourtes(N(5, 20), N(2, 50)), N(2, 70));
  EXPECT_EQ(AdditionnerNotes(ComposerNoteLongue(300, 60), ComposerNoteLongue(1, 40)), ComposerNoteLongue(302, 0));
  EXPECT_EQ(MultiplierNotesLongues(N(2, 50), N(1, 33)), N(3, 32));  // 3.325 truncated
  EXPECT_EQ(MultiplierNotes(N(2, 50), N(2, 0)), N(5, 0));
  EXPECT_EQ(DiviserNotes(N(15, 0), 0), 0xFFFEu);
  EXPECT_EQ(DiviserNotes(N(15, 0), N(20, 0)), N(0, 75));
  EXPECT_EQ(DiviserNoteParEntier(N(13, 37), 1), N(13, 37));
  EXPECT_EQ(DiviserNoteParEntier(N(13, 37), 0), 0xFFFEu);
  // 2.99 / 3 rounds to 0 and 100 hundredths, read as 1.
  const TypeNoteLongue Tiers = DiviserNoteParEntier(N(2, 99), 3);
  EXPECT_EQ(Tiers, ComposerNoteLongue(0, 100));
  EXPECT_DOUBLE_EQ(ReelDeNoteLongue(Tiers), 1.0);
}

TEST(Notes, Arrondis) {
  struct TCas {
    void (*Arrondir)(TypeNote&);
    TypeNote Note, Attendue;
  };
  const TCas Cas[] = {
      {ArrondirNoteAuDixiemeSuperieur, N(12, 31), N(12, 40)}, {ArrondirNoteAuDixiemeSuperieur, N(12, 30), N(12, 30)},
      {ArrondirNoteAuDemiPointSuperieur, N(12, 1), N(12, 50)}, {ArrondirNoteAuDemiPointSuperieur, N(12, 51), N(13, 0)},
      {ArrondirNoteAuPointSuperieur, N(12, 0), N(12, 0)},     {ArrondirNoteAuPointSuperieur, N(12, 1), N(13, 0)},
      {ArrondirNoteAuDemiPoint, N(12, 25), N(12, 50)},        {ArrondirNoteAuDemiPoint, N(12, 24), N(12, 0)},
      {ArrondirNoteAuPoint, N(12, 50), N(13, 0)},             {ArrondirNoteAuPoint, N(11, 50), N(12, 0)},
      {ArrondirNoteAuDixieme, N(12, 25), N(12, 30)},          {ArrondirNoteAuDixieme, N(12, 24), N(12, 20)},
      // A special mark is no number: rounding keeps it.
      {ArrondirNoteAuPoint, cNoteAbsent, cNoteAbsent},
  };
  for (const TCas& C : Cas) {
    TypeNote Note = C.Note;
    C.Arrondir(Note);
    EXPECT_EQ(Note, C.Attendue) << std::hex << C.Note;
  }
}

TEST(Notes, Textes) {
  const TRequetesVisuCalculMoyenne Visu;
  EXPECT_EQ(Visu.ChaineDeNote(cNoteInapte), u"Inap");
  EXPECT_EQ(Visu.ChaineDeNote(cNoteInapte, false, true), u"DI");
  EXPECT_EQ(Visu.ChaineDeNote(cNoteAbsent, false, true), u"AB");
  EXPECT_EQ(Visu.ChaineDeNote(cNoteNonRendu), u"N.Rdu");
  EXPECT_EQ(Visu.ChaineDeNote(cNoteNonRenseignee), u"");
  EXPECT_EQ(Visu.ChaineDeNote(N(105, 0)), u"105,0");
  EXPECT_EQ(Visu.ChaineDeNote(N(12, 50)), u"12,50");
  EXPECT_EQ(Visu.ChaineDeNote(N(5, 5), true), u"05,05");
  EXPECT_EQ(Visu.ChaineDeNote(NoteNegative(N(3, 25)), true), u"-03,25");
  EXPECT_EQ(ChaineDeValeurNote(N(2, 50), true), u"2,50");
  EXPECT_EQ(ChaineDeValeurNote(N(2, 0), false), u"2");
  EXPECT_EQ(ChaineDeValeurNote(cNoteVide, true), u"");
}

// A typed mark: the first letter chooses a special mark ("NN", the short text shown for one
// not given, reads back as one), a number takes "," or "." whatever the program's separator.
TEST(Notes, NoteDeChaine) {
  const TRequetesVisuCalculMoyenne Visu;
  struct TCas {
    const char16_t* Texte;
    TypeNote Note;
  };
  const TCas Cas[] = {
      {u"", cNoteNonRenseignee}, {u"  ", cNoteNonRenseignee}, {u"a", cNoteAbsent},
      {u"AB", cNoteAbsent},      {u"DI", cNoteDispense},      {u"dx", cNoteDispense},
      {u"N.Not", cNoteNonNote},  {u"nt", cNoteNonNote},       {u"NN", cNoteNonNote},
      {u"nn", cNoteNonNote},     {u"Inap", cNoteInapte},      {u"n.rdu", cNoteNonRendu},
      {u"NU", cNoteNonRendu},    {u"12,5", N(12, 50)},        {u"12.5", N(12, 50)},
      {u" 7 ", N(7, 0)},         {u"-3,25", NoteNegative(N(3, 25))},
  };
  for (char16_t Separateur : {u',', u'.'}) {
    const char16_t Avant = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = Separateur;
    for (const TCas& C : Cas) EXPECT_EQ(Visu.NoteDeChaine(C.Texte), C.Note) << String(C.Texte).size();
    // Neither a special mark's letter nor a number.
    for (const char16_t* Texte : {u"x", u"N", u"Non", u"1,5,2", u"12a", u"nan"})
      EXPECT_THROW(Visu.NoteDeChaine(Texte), EConvertError);
    FormatSettings().DecimalSeparator = Avant;
  }
}

// Marks on 20 with their coefficients; every mark an ordinary one.
TypeTableauDeNotes Tableau(std::initializer_list<std::pair<TypeNote, TypeNote>> ANotesEtCoefficients) {
  TypeTableauDeNotes T;
  InitialiserTableauDeNotes(T);
  Integer I = 0;
  for (const auto& [Note, Coefficient] : ANotesEtCoefficients) {
    T.SetNote(++I, Note);
    T.SetCoefficient(I, Coefficient);
    T.SetBareme(I, N(20, 0));
  }
  T.NombreNotes = T.NombreTotalNotes = static_cast<Word>(I);
  return T;
}

TEST(Notes, MeilleureEtPireNote) {
  const TypeNote Un = N(1, 0), Deux = N(2, 0);
  // A negative mark is below every positive one; special marks are out.
  TypeTableauDeNotes T = Tableau({{N(8, 0), Un}, {NoteNegative(N(2, 0)), Un}, {cNoteAbsent, Deux}, {N(15, 0), Un}});
  EXPECT_EQ(IndiceMeilleureNote(T), 4);
  EXPECT_EQ(IndicePireNote(T), 2);
  EXPECT_EQ(SommeCoefficients(T), N(3, 0));
  EXPECT_EQ(IndiceMeilleureNote(Tableau({{NoteNegative(N(2, 0)), Un}})), -1);
  // Equal marks: the last of a coefficient not smaller is the best, the first of the largest
  // coefficient the worst.
  T = Tableau({{N(10, 0), Deux}, {N(10, 0), Deux}, {N(10, 0), Un}});
  EXPECT_EQ(IndiceMeilleureNote(T), 2);
  EXPECT_EQ(IndicePireNote(T), 1);
  // Ratios to the scales; a ratio rounded to 100 hundredths equals its whole value.
  T = Tableau({{N(2, 99), Un}, {N(10, 0), Deux}, {N(1, 0), Un}});
  T.SetBareme(1, N(3, 0));
  T.SetBareme(2, N(10, 0));
  T.NombreNotesSurBaremeAutreQue20 = 2;
  EXPECT_EQ(IndiceMeilleureNote(T), 2);  // 2.99/3 reads 1.00 like 10/10, with a larger coefficient
  EXPECT_EQ(IndicePireNote(T), 3);
  // Optional bonus marks are left out beside ordinary marks; a special mark on its own scale
  // never counts.
  T = Tableau({{N(12, 0), Un}, {N(19, 0), Un}, {cNoteDispense, Un}});
  T.SetFacultatifBonus(2, true);
  EXPECT_EQ(IndiceMeilleureNote(T), 1);
  EXPECT_EQ(SommeCoefficients(T), N(1, 0));
  // Every mark absent: nothing found, nothing changed.
  T = Tableau({{cNoteAbsent, Un}, {cNoteVide, Un}});
  EXPECT_EQ(IndiceMeilleureNote(T), -1);
  EXPECT_EQ(IndicePireNote(T), -1);
  AppliquerFacteursMeilleurePireNote(T, Deux, N(0, 50));
  EXPECT_EQ(T.GetCoefficient(1), Un);
  // Factors: the best doubled, the worst halved; a single mark takes both.
  T = Tableau({{N(8, 0), Un}, {N(14, 0), Un}});
  AppliquerFacteursMeilleurePireNote(T, Deux, N(0, 50));
  EXPECT_EQ(T.GetCoefficient(2), Deux);
  EXPECT_EQ(T.GetCoefficient(1), N(0, 50));
  T = Tableau({{N(8, 0), Un}});
  AppliquerFacteursMeilleurePireNote(T, Deux, N(0, 50));
  EXPECT_EQ(T.GetCoefficient(1), Un);
}

// A mark over a scale of 0 has no ratio to it: when ratios are compared, the searches refuse it
// instead of ranking the division's -2 above every real mark. A scale of 0 that no ratio uses
// changes nothing.
TEST(Notes, BaremeNul) {
  const TypeNote Un = N(1, 0);
  const struct {
    const char* Nom;
    TypeNote Note;
    bool Bonus;
    Word SurAutreBareme;
    bool Refusee;
  } Cas[] = {
      {"note sur 0", N(5, 0), false, 1, true},
      {"note negative sur 0", NoteNegative(N(1, 0)), false, 1, true},
      {"absent sur 0", cNoteAbsent, false, 1, false},
      {"bonus ecarte sur 0", N(5, 0), true, 1, false},
      {"rapports non compares", N(5, 0), false, 0, false},
  };
  for (const auto& C : Cas) {
    TypeTableauDeNotes T = Tableau({{N(18, 0), Un}, {C.Note, Un}});
    T.SetBareme(2, 0);
    T.SetFacultatifBonus(2, C.Bonus);
    T.NombreNotesSurBaremeAutreQue20 = C.SurAutreBareme;
    if (C.Refusee) {
      EXPECT_THROW(IndiceMeilleureNote(T), EDivByZero) << C.Nom;
      EXPECT_THROW(IndicePireNote(T), EDivByZero) << C.Nom;
      EXPECT_THROW(AppliquerFacteursMeilleurePireNote(T, N(2, 0), N(0, 50)), EDivByZero) << C.Nom;
      EXPECT_EQ(T.GetCoefficient(1), Un) << C.Nom;
    } else {
      EXPECT_EQ(IndiceMeilleureNote(T), 1) << C.Nom;
    }
  }
}

TEST(Notes, CapaciteEtCopieDuTableau) {
  TypeTableauDeNotes T;
  EXPECT_TRUE(EstTableauDeNotesVide(T));
  InitialiserTableauDeNotes(T);
  EXPECT_EQ(T.NombreMaxNotes, 5);
  EXPECT_EQ(T.FTableRamenerSur20.size(), 5u);
  T.SetNote(5, N(9, 0));
  T.SetRamenerSur20(5, true);
  EXPECT_THROW(T.SetNote(6, N(1, 0)), ERangeError);
  EXPECT_THROW(T.GetNote(0), ERangeError);
  SetNombreMaxNotes(T, 8);
  EXPECT_EQ(T.GetNote(5), N(9, 0));
  EXPECT_TRUE(T.GetRamenerSur20(5));
  EXPECT_EQ(T.GetNote(8), 0);
  TypeTableauDeNotes Copie;
  AffecterTableauDeNotes(Copie, T);
  Copie.SetNote(5, N(1, 0));
  EXPECT_EQ(T.GetNote(5), N(9, 0));
  EXPECT_EQ(Copie.NombreMaxNotes, 8);
  ViderTableauDeNotes(T);
  EXPECT_TRUE(EstTableauDeNotesVide(T));
  EXPECT_EQ(Copie.GetNote(5), N(1, 0));
}

}  // namespace
}  // namespace qv
