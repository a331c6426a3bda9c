// The smaller assessment tables over a small school (two students, two subjects and the empty
// one, two meta-subjects, two grading periods): the mentions and their example origins, the
// students' mentions by period, the exam marks, the students' subjects with their lookups, and the
// refusals of the checked operations, each leaving every table as it was.
#include "../timetable/AideRelationsCours.h"
#include "AidePeriodesNotation.h"

#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tables/XiCS.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <functional>

namespace qv {
namespace {

using L = TCardinalDynArray;

// Runs the assessment tables through one base that is built afresh for each test. The constructor
// lays down the students, meta-subjects and periods, then the helpers each fill one record, hand
// it to the table's Creer and return the number it gives. The tests keep these numbers and compare
// them with what the lookups and lists return, so the order in which rows are created matters when
// reading an expected list. The helpers check nothing themselves: a bad argument travels on to
// Creer, and the refusal tests rely on that.
class MentionsEtMatieresDEleves : public TAideRelationsCours {
 protected:
  MentionsEtMatieresDEleves() {
    FAlice = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FBruno = Article(FEleves, 42, [](TypeEleve& E) { E.Nom = u"BRUNO"; });
    FFrancaisExamen = Article(FMetas, 51, [](TypeMetaMatiere& M) { M.Libelle = u"Français"; });
    FMathsExamen = Article(FMetas, 52, [](TypeMetaMatiere& M) { M.Libelle = u"Mathématiques"; });
    FT1 = PeriodeUtilisateur(FPeriodes, u"T1");
    FT2 = PeriodeUtilisateur(FPeriodes, u"T2");
    // Called once the fixture's own rows are in place and before a test body starts, so every row
    // made through the helpers below meets the declared values.
    FBase->DeclarerValeursInterditesDesTables();
  }
  // InitialiserContenu comes first because it sets the origin itself; the label and origin passed
  // in then replace its values. Without an origin argument the mention counts as the user's.
  Cardinal Mention(const char16_t* ALibelle, TypeOrigineCreationMention AOrigine = OCMent_Utilisateur) {
    TypeMention M;
    FMentions.InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.OrigineCreation = AOrigine;
    return FMentions.Creer(M);
  }
  // The braces zero every field not set here. A 0 passed for the student, period or mention is
  // stored as given, so the refusal must come from Creer. The comment is fixed so that a test can
  // read it back.
  Cardinal MentionDEleve(Cardinal AEleve, Cardinal APeriode, Cardinal AMention) {
    TypeRelationPeriodeNotationEleve R{};
    R.NumeroEleve = AEleve;
    R.NumeroPeriodeNotation = APeriode;
    R.NumeroMention = AMention;
    R.Commentaire = u"Bon trimestre";
    return FMentionsDEleves.Creer(R);
  }
  // The mark is passed on as its raw value, with no conversion or range test, so what Lire returns
  // can be compared directly with the argument.
  Cardinal NoteExamen(Cardinal AEleve, Cardinal AMeta, Cardinal APeriode, TypeNote ANote) {
    TypeNoteExamen N{};
    N.NumeroEleve = AEleve;
    N.NumeroMetaMatiere = AMeta;
    N.NumeroPeriodeNotation = APeriode;
    N.Note = ANote;
    return FNotesExamen.Creer(N);
  }
  // The order is the caller's choice and is not worked out from the student's existing subjects,
  // so a test can leave gaps or cause a clash on purpose. Without a year argument the row belongs
  // to the current year.
  Cardinal MatiereDEleve(Cardinal AEleve, Cardinal AMatiere, Cardinal AOrdre, TypeGenreAnnee AAnnee = IA_EnCours) {
    TypeRelationMatiereEleve R{};
    R.NumeroEleve = AEleve;
    R.NumeroMatiere = AMatiere;
    R.Ordre = AOrdre;
    R.GenreAnnee = AAnnee;
    R.ModaliteDElection = Facultative;
    return FMatieresDEleves.Creer(R);
  }

  // The base class is constructed before these members, so FBase already exists when the
  // references are bound, and they are bound before the constructor's body creates rows through
  // them. They remain usable as long as FBase does.
  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiMetaMatiere& FMetas = *FBase->Table<TXiMetaMatiere>();
  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  TXiMention& FMentions = *FBase->Table<TXiMention>();
  TXiRelationPeriodeNotationEleve& FMentionsDEleves = *FBase->Table<TXiRelationPeriodeNotationEleve>();
  TXiNoteExamen& FNotesExamen = *FBase->Table<TXiNoteExamen>();
  TXiRelationMatiereEleve& FMatieresDEleves = *FBase->Table<TXiRelationMatiereEleve>();
  Cardinal FAlice = 0, FBruno = 0, FFrancaisExamen = 0, FMathsExamen = 0, FT1 = 0, FT2 = 0;
};

// An example's label is recognised whatever its case, never by a prefix; an example mention may
// be changed and deleted like the user's, and each example origin is held once while the user's
// mentions are not indexed by origin.
TEST_F(MentionsEtMatieresDEleves, LesMentionsEtLeursOrigines) {
  // The second label starts with a whole example label and still counts as the user's, as does the
  // empty one. The first has an accented capital, so ignoring case has to work beyond the plain
  // ASCII letters.
  const std::pair<const char16_t*, TypeOrigineCreationMention> Libelles[] = {
      {u"FÉLICITATIONS", OCMent_Expl_Felicitations},
      {u"Félicitations du conseil", OCMent_Utilisateur},
      {u"encouragements", OCMent_Expl_Encouragements},
      {u"Avertissement de travail", OCMent_Expl_AvertissementDeTravail},
      {u"AVERTISSEMENT DE CONDUITE", OCMent_Expl_AvertissementDeConduite},
      {u"", OCMent_Utilisateur},
  };
  // The label is converted to UTF-8 for the failure message, which tells which case of the loop
  // went wrong.
  for (const auto& [Libelle, Origine] : Libelles)
    EXPECT_EQ(OrigineMentionDeLibelle(Libelle), Origine) << StringVersUtf8(Libelle);

  TypeMention LDefaut;
  FMentions.InitialiserContenu(LDefaut);
  EXPECT_EQ(LDefaut.OrigineCreation, OCMent_Utilisateur);
  const Cardinal LEncouragements = Mention(u"Encouragements", OCMent_Expl_Encouragements);
  // Both take the user's origin by default. If that origin were held once like the example ones,
  // the second creation would throw.
  const Cardinal LBravo = Mention(u"Bravo"), LTableau = Mention(u"Tableau d'honneur");
  EXPECT_NE(LBravo, LTableau);
  EXPECT_EQ(FMentions.NumeroDOrigine(OCMent_Expl_Encouragements), LEncouragements);
  // Two user mentions exist by now, yet the search gives 0, the answer for nothing found, and not
  // one of the two.
  EXPECT_EQ(FMentions.NumeroDOrigine(OCMent_Utilisateur), 0u);
  EXPECT_TRUE(FMentions.EstModifiable(LEncouragements) && FMentions.EstSupprimable(LEncouragements));
  // A number with no row answers false to both questions without throwing. The negated "or"
  // demands that both be false.
  EXPECT_FALSE(FMentions.EstModifiable(999) || FMentions.EstSupprimable(999));
  // Changing a copy of the stored row keeps its origin, so only the label differs after Modifier.
  TypeMention M = FMentions.Lire(LEncouragements);
  M.Libelle = u"Encouragements du conseil";
  FMentions.Modifier(LEncouragements, M);
  EXPECT_EQ(FMentions.NumeroDeLibelle(u"Encouragements du conseil"), LEncouragements);
  // The label is free again since the change above, so what refuses this creation is the example
  // origin, still held by the renamed mention.
  EXPECT_THROW(Mention(u"Encouragements", OCMent_Expl_Encouragements), EExceptionCreationImpossible);
  // Deleting the row releases its origin: the search falls back to 0, and the creation that was
  // refused just before now succeeds.
  FMentions.Supprimer(LEncouragements);
  EXPECT_EQ(FMentions.NumeroDOrigine(OCMent_Expl_Encouragements), 0u);
  EXPECT_NE(Mention(u"Encouragements", OCMent_Expl_Encouragements), 0u);
}

// A student's mention for a period, with the lists by student (by period), mention and period;
// a mention that a student holds is not deleted.
TEST_F(MentionsEtMatieresDEleves, LesMentionsDesEleves) {
  const Cardinal LBravo = Mention(u"Bravo"), LAvertissement = Mention(u"Avertissement de travail", OCMent_Expl_AvertissementDeTravail);
  // The second period's row is created before the first period's. The list expected below puts
  // AliceT1 first, which creation order could not give.
  const Cardinal AliceT2 = MentionDEleve(FAlice, FT2, LAvertissement), AliceT1 = MentionDEleve(FAlice, FT1, LBravo);
  const Cardinal BrunoT1 = MentionDEleve(FBruno, FT1, LBravo);
  EXPECT_EQ(FMentionsDEleves.GetListeRelationsDEleve(FAlice), (L{AliceT1, AliceT2}));
  EXPECT_EQ(FMentionsDEleves.GetListeRelationsDeMention(LBravo), (L{AliceT1, BrunoT1}));
  EXPECT_EQ(FMentionsDEleves.GetListeRelationsDePeriode(FT1), (L{AliceT1, BrunoT1}));
  // An unknown student gives an empty list, not an error.
  EXPECT_TRUE(FMentionsDEleves.GetListeRelationsDEleve(999).empty());
  EXPECT_EQ(FMentionsDEleves.Lire(AliceT2).Commentaire, u"Bon trimestre");
  // Two rows still point to this mention. Any exception type is accepted here; the next line
  // checks that the refused deletion left the mention readable.
  EXPECT_ANY_THROW(FMentions.Supprimer(LBravo));
  EXPECT_EQ(FMentions.Lire(LBravo).Libelle, u"Bravo");
}

// One exam mark per student and meta-subject, whatever the period (0 accepted), special marks
// kept as they are.
TEST_F(MentionsEtMatieresDEleves, LesNotesDExamen) {
  // The mark without a period is a valid row: 0 is stored and read back as 0, where a missing
  // student or meta-subject is refused.
  const Cardinal LSansPeriode = NoteExamen(FAlice, FFrancaisExamen, 0, 0x0C32);
  const Cardinal LAbsent = NoteExamen(FAlice, FMathsExamen, FT1, 0xFFFD);
  const Cardinal LBruno = NoteExamen(FBruno, FFrancaisExamen, FT1, 0x1400);
  EXPECT_EQ(FNotesExamen.Lire(LSansPeriode).NumeroPeriodeNotation, 0u);
  EXPECT_EQ(FNotesExamen.Lire(LAbsent).Note, 0xFFFD);
  // Only the two key fields are filled in. The period stays 0 while the stored mark has the first
  // period, and the row is still found, which shows that the period plays no part in this key.
  TypeNoteExamen LCle{};
  LCle.NumeroEleve = FBruno;
  LCle.NumeroMetaMatiere = FFrancaisExamen;
  EXPECT_EQ(FNotesExamen.NumeroDeCle(FNotesExamen.FIndexEleveMetaMatiere, LCle), LBruno);
  // The index and the field pointer have to designate the same field, as the list is searched in
  // the one by the value of the other. Marks of different periods come out together here.
  EXPECT_EQ(FNotesExamen.ListeNumerosDeChamp(FNotesExamen.FIndexMetaMatiere, &TypeNoteExamen::NumeroMetaMatiere,
                                             FFrancaisExamen),
            (L{LSansPeriode, LBruno}));
  // The mark with period 0 is absent: it belongs to no period's list but its own.
  EXPECT_EQ(FNotesExamen.ListeNumerosDeChamp(FNotesExamen.FIndexPeriode, &TypeNoteExamen::NumeroPeriodeNotation, FT1),
            (L{LAbsent, LBruno}));
}

// The students' subjects of both years: the lookups by subject and by order, the lists of a
// student and of a subject, and a student's subjects of one year from an order on.
TEST_F(MentionsEtMatieresDEleves, LesMatieresDesEleves) {
  // French is created first but has order 2, maths second with order 1, so that sorting by order
  // and sorting by creation give different lists.
  const Cardinal AliceFrancais = MatiereDEleve(FAlice, FFrancais, 2), AliceMaths = MatiereDEleve(FAlice, FMaths, 1);
  // Same student, subject and order as a current-year row, and accepted: the year is part of both
  // the subject key and the order key.
  const Cardinal AliceAvant = MatiereDEleve(FAlice, FMaths, 1, IA_Precedente);
  const Cardinal BrunoMaths = MatiereDEleve(FBruno, FMaths, 5);
  EXPECT_EQ(FMatieresDEleves.GetNumeroRelation(IA_EnCours, FAlice, FFrancais), AliceFrancais);
  // 0 means no such row: French is followed in the current year only, and a search never falls
  // back on the other year.
  EXPECT_EQ(FMatieresDEleves.GetNumeroRelation(IA_Precedente, FAlice, FFrancais), 0u);
  EXPECT_EQ(FMatieresDEleves.GetNumeroRelationDOrdre(IA_Precedente, FAlice, 1), AliceAvant);
  EXPECT_EQ(FMatieresDEleves.GetNumeroRelationDOrdre(IA_EnCours, FBruno, 1), 0u);
  // This list is not sorted by order, since French at 2 precedes maths at 1. The search from an
  // order on, tested below, does sort by it.
  EXPECT_EQ(FMatieresDEleves.GetListeRelationsDEleve(FAlice), (L{AliceFrancais, AliceMaths, AliceAvant}));
  // By year kind, student, then order.
  EXPECT_EQ(FMatieresDEleves.GetListeRelationsDeMatiere(FMaths), (L{AliceMaths, BrunoMaths, AliceAvant}));
  // The starting order is inclusive. For the current year, 0 gives maths (1) then French (2), 2
  // still gives French, and 3 gives nothing. The previous year's row never mixes in.
  struct {
    TypeGenreAnnee Annee;
    Cardinal Depuis;
    L Attendu;
  } const Cas[] = {
      {IA_EnCours, 0, {AliceMaths, AliceFrancais}},
      {IA_EnCours, 2, {AliceFrancais}},
      {IA_EnCours, 3, {}},
      {IA_Precedente, 0, {AliceAvant}},
  };
  for (const auto& C : Cas)
    EXPECT_EQ(FMatieresDEleves.GetListeRelationsDEleveDepuisOrdre(FAlice, C.Annee, C.Depuis), C.Attendu) << C.Depuis;
}

// Bad input through the checked operations: each refused with its error, no table changed.
TEST_F(MentionsEtMatieresDEleves, LesRefusNeChangentRien) {
  // One row in each table, all for the same student, so that each case below has something to
  // collide with.
  const Cardinal LFelicitations = Mention(u"Félicitations", OCMent_Expl_Felicitations);
  MentionDEleve(FAlice, FT1, LFelicitations);
  NoteExamen(FAlice, FFrancaisExamen, FT1, 0x0C32);
  MatiereDEleve(FAlice, FMaths, 1);
  // Reads the tables anew at each call. Row counts alone would miss a mark overwritten in place,
  // so the first period's mark is added. Taking element 0 requires that period to have a mark,
  // which the rows created above ensure.
  const auto Etat = [&] {
    std::vector<Cardinal> R{FMentions.NombreArticles(), FMentionsDEleves.NombreArticles(), FNotesExamen.NombreArticles(),
                            FMatieresDEleves.NombreArticles()};
    R.push_back(FNotesExamen.Lire(FNotesExamen.ListeNumerosDeChamp(FNotesExamen.FIndexPeriode,
                                                                   &TypeNoteExamen::NumeroPeriodeNotation, FT1)[0])
                    .Note);
    return R;
  };
  const std::vector<Cardinal> Avant = Etat();
  struct TCas {
    const char* Nom;
    std::function<void()> Action;
    bool Referencement;  // refused by the references' check, else by a unique key
  };
  // Each case breaks one rule only. "Bravo" is a new label, so its origin is what clashes; the
  // repeated label has the user's origin, so the label is. Maths at order 2 clashes by subject,
  // French at order 1 by order. The reference cases avoid the pairs already taken, so no unique
  // key can refuse them first. Nothing runs while the array is built.
  const TCas Cas[] = {
      {"a second mention of one example origin", [&] { Mention(u"Bravo", OCMent_Expl_Felicitations); }, false},
      {"a second mention of one label", [&] { Mention(u"Félicitations"); }, false},
      {"a student's second mention in a period", [&] { MentionDEleve(FAlice, FT1, LFelicitations); }, false},
      {"a student's mention without a mention", [&] { MentionDEleve(FBruno, FT1, 0); }, true},
      {"a student's mention without a period", [&] { MentionDEleve(FBruno, 0, LFelicitations); }, true},
      {"a second exam mark in another period", [&] { NoteExamen(FAlice, FFrancaisExamen, FT2, 0x1400); }, false},
      {"an exam mark without a meta-subject", [&] { NoteExamen(FAlice, 0, FT1, 0x1400); }, true},
      {"an exam mark of a missing student", [&] { NoteExamen(999, FMathsExamen, FT1, 0x1400); }, true},
      {"a student's link to the built-in subject", [&] { MatiereDEleve(FBruno, FMatiereVide, 1); }, true},
      {"a student's subject twice in a year", [&] { MatiereDEleve(FAlice, FMaths, 2); }, false},
      {"two subjects at one order", [&] { MatiereDEleve(FAlice, FFrancais, 1); }, false},
      {"a student's subject without a student", [&] { MatiereDEleve(0, FFrancais, 1); }, true},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // The two kinds of refusal have separate exception types, so a case refused for the wrong
    // reason fails even though it did throw.
    if (C.Referencement) {
      EXPECT_THROW(C.Action(), EExceptionReferencementInvalide);
    } else {
      EXPECT_THROW(C.Action(), EExceptionCreationImpossible);
    }
    // Compared after every case and not just at the end, so a leftover row is reported under the
    // case that made it. It also keeps the cases independent of their order.
    EXPECT_EQ(Etat(), Avant);
  }
}

}  // namespace
}  // namespace qv
