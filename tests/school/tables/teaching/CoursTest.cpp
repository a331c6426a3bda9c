// Courses and the homework book in a school base: a new course's defaults, real places of child
// courses, conflicts between sister child courses (a course of no duration included), the
// field-by-field comparison, course identifiers across a rollback, the counts and look-ups,
// and the homework-book entries, categories and lesson contents.
#include "school/tables/core/BaseXiVlt.h"

#include "tables/XiCS.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Runs the course, homework-book, category and lesson-content tables against a base built afresh
// for each test, so numbers and counts in one test owe nothing to another. The constructor first
// creates the subject, weighting, alternation and modality rows and registers their numbers,
// because a new course takes its default references from them. The tests then write courses
// through Creer and Modifier, which both use the checked calls of the course table, and read the
// results back by number. A father must therefore be created before its children.
class Cours : public testing::Test {
 protected:
  Cours() {
    TypeMatiere M{};
    FMatieres.InitialiserContenu(M);
    M.Libelle = u"";
    // Creer returns the row's number, and registering it is what lets InitialiserContenu give it
    // to a new course. A course whose subject is 0 is refused, so this row has to exist before any
    // course is created.
    FMatieres.SetNumeroMatiereVide(FMatieres.Creer(M));
    M.Libelle = u"Maths";
    FMaths = FMatieres.Creer(M);
    TypePonderation P{};
    P.Numerateur = P.Denominateur = 1;
    FPonderations.SetNumeroPonderationPrincipale(FPonderations.Creer(P));
    TypeAlternance A{};
    FAlternances.InitialiserContenu(A);
    A.OrigineCreation = OCA_Vide;
    FAlternances.SetNumeroParOrigine(OCA_Vide, FAlternances.Creer(A));
    TypeModalite LModalite{};
    FModalites.InitialiserContenu(LModalite);
    LModalite.Code = u"CG";
    LModalite.OrigineCreation = OCMod_Pre_CG;
    FModalites.SetNumeroModaliteCG(FModalites.Creer(LModalite));
  }

  // The defaults go in first: InitialiserContenu resets fields such as Place, so calling it after
  // the assignments would wipe the arguments. APere 0 means no father; any other number must
  // already exist.
  Cardinal Creer(TypeParenteCours AParente, Cardinal APere, Cardinal APlace, Cardinal ADuree,
                 TypeGenrePeriode APeriode = SemaineAB, TypeEtatCours AEtat = Pose,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours C{};
    FCours.InitialiserContenu(C);
    C.Parente = AParente;
    C.NumeroCoursPere = APere;
    C.Place = APlace;
    C.Duree = ADuree;
    C.Periode = APeriode;
    C.Etat = AEtat;
    C.StatutCours = AStatut;
    return FCours.Creer(C);
  }
  // Changes a working copy and writes it back, so the stored course moves only when
  // FCours.Modifier accepts the whole record.
  template <class TChanger>
  void Modifier(Cardinal ANumero, TChanger&& AChanger) {
    TypeCours C = FCours.Lire(ANumero);
    AChanger(C);
    FCours.Modifier(ANumero, C);
  }

  // Members are initialised in declaration order, and the references below dereference FBase, so
  // it must stay above them. They are bound before the constructor body uses them.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiMatiere& FMatieres = *FBase->Table<TXiMatiere>();
  TXiPonderation& FPonderations = *FBase->Table<TXiPonderation>();
  TXiAlternance& FAlternances = *FBase->Table<TXiAlternance>();
  TXiModalite& FModalites = *FBase->Table<TXiModalite>();
  TXiCours& FCours = *FBase->Table<TXiCours>();
  TXiCahierDeTexte& FCahiers = *FBase->Table<TXiCahierDeTexte>();
  TXiCategorieCahierDeTexte& FCategories = *FBase->Table<TXiCategorieCahierDeTexte>();
  TXiContenuDeCours& FContenus = *FBase->Table<TXiContenuDeCours>();
  Cardinal FMaths = 0;
};

TEST_F(Cours, NouveauCoursEtReferences) {
  TypeCours C{};
  // Values other than 0 go in beforehand to show that InitialiserContenu resets the record instead
  // of filling only what is blank.
  C.Place = 7;
  C.NumeroSite = 3;
  FCours.InitialiserContenu(C);
  EXPECT_EQ(C.Place, 0u);
  EXPECT_EQ(C.NumeroSite, 0u);
  EXPECT_EQ(C.NumeroMatiere, FMatieres.NumeroMatiereVide());
  EXPECT_EQ(C.NumeroPonderation, FPonderations.NumeroPonderationPrincipale());
  EXPECT_EQ(C.NumeroAlternance, FAlternances.GetNumeroParOrigine(OCA_Vide));
  EXPECT_EQ(C.NumeroModalite, FModalites.NumeroModaliteCG());
  EXPECT_NE(FCours.Creer(C), 0u);

  // Subject required; label, site, calendar and father must exist when given.
  for (void (*LFaute)(TypeCours&) : {+[](TypeCours& L) { L.NumeroMatiere = 0; },
                                    +[](TypeCours& L) { L.NumeroAlternance = 0; },
                                    +[](TypeCours& L) { L.NumeroLibelle = 99; },
                                    +[](TypeCours& L) { L.NumeroCoursPere = 99; }}) {
    // Each fault is applied to a fresh copy of C, which was accepted just above, so the exception
    // can only come from that one field. The unary plus turns each lambda into a plain function
    // pointer, giving the list a single element type.
    TypeCours LFautif = C;
    LFaute(LFautif);
    EXPECT_THROW(FCours.Creer(LFautif), EExceptionReferencementInvalide);
  }
}

TEST_F(Cours, PlacesReellesEtEtats) {
  const Cardinal LPere = Creer(CoursPere, 0, 10, 4, SemaineAB, Pose);
  const Cardinal LFils = Creer(CoursFils, LPere, 2, 1, SemaineAB, EnEchec);
  // A child's place is an offset from its father's: 10 + 2 = 12.
  EXPECT_EQ(FCours.PlaceReelleDeCours(LFils), 12u);
  EXPECT_EQ(FCours.GetPlacement(LFils), (TypePlaceEtDuree{12, 1, SemaineAB, TypeDomaine()}));
  EXPECT_EQ(FCours.EtatReel(LFils), Pose);  // the father's
  EXPECT_EQ(FCours.PlaceReelleDeCours(LPere), 10u);
  EXPECT_FALSE(FCours.EstPlaceSurDomaine(LPere, TypeDomaine()));  // a father
  EXPECT_FALSE(FCours.EstPlaceSurDomaine(LFils, TypeDomaine()));  // failed itself
  const Cardinal LSimple = Creer(CoursSimple, 0, 3, 1, SemaineAB, Impose);
  // An empty domain asks for no particular week, so being placed is enough, and Impose counts as
  // placed. Asking for week 3 fails until the course's own domain holds it, as it does after 1 to
  // 10 is included.
  EXPECT_TRUE(FCours.EstPlaceSurDomaine(LSimple, TypeDomaine()));  // no week asked
  TypeDomaine LSemaine;
  LSemaine.Inclure(3);
  EXPECT_FALSE(FCours.EstPlaceSurDomaine(LSimple, LSemaine));
  Modifier(LSimple, [](TypeCours& C) { C.DomaineCours.InclureIntervalle(1, 10); });
  EXPECT_TRUE(FCours.EstPlaceSurDomaine(LSimple, LSemaine));

  Modifier(LPere, [](TypeCours& C) { C.Etat = APoser; });
  // With the father no longer placed, the child's offset of 2 is left out and the father's own 10
  // comes back.
  EXPECT_EQ(FCours.PlaceReelleDeCours(LFils), 10u);
  EXPECT_EQ(FCours.EtatReel(LFils), APoser);

  // Look-ups differ on a missing number: GetPlacement and EtatReel answer with a default value,
  // while PlaceReelleDeCours raises.
  EXPECT_EQ(FCours.GetPlacement(999), TypePlaceEtDuree());
  EXPECT_EQ(FCours.EtatReel(999), EnEchec);
  // A child named as its own father (a corrupted base) ends the walk up.
  const Cardinal LBoucle = Creer(CoursFils, LPere, 0, 1);
  // The loop needs two steps, since the course's number is known only after its creation under a
  // real father.
  Modifier(LBoucle, [LBoucle](TypeCours& C) { C.NumeroCoursPere = LBoucle; });
  EXPECT_EQ(FCours.EtatReel(LBoucle), EnEchec);
  EXPECT_THROW(FCours.PlaceReelleDeCours(999), EExceptionArticleInexistant);
  // PlaceReelle takes a record, not a number, so the missing father can be tried on a copy that is
  // never written to the table.
  TypeCours LOrphelin = FCours.Lire(LFils);
  LOrphelin.NumeroCoursPere = 999;
  EXPECT_THROW(FCours.PlaceReelle(LOrphelin), EExceptionArticleInexistant);
}

TEST_F(Cours, CoursFilsEnConflit) {
  struct TCas {
    const char* FNom;
    Cardinal FPlace1, FDuree1;
    TypeGenrePeriode FPeriode1;
    Cardinal FPlace2, FDuree2;
    TypeGenrePeriode FPeriode2;
    bool FConflit;
  };
  // Place 0 with duration 2 covers places 0 and 1. The first three cases therefore all meet at
  // place 1, and the periods decide: A meets AB and A, but not B. In the fourth, the second child
  // starts at 2, just past the end. In the last, place 1 with duration 0 gives an end of 0 without
  // wrapping, and a plain overlap test against 0 to 2 would still pass (1 <= 2 and 0 <= 0), so a
  // null duration has to be excluded for itself.
  for (const TCas& C : {TCas{"A and AB overlapping", 0, 2, SemaineA, 1, 1, SemaineAB, true},
                        {"A and B", 0, 2, SemaineA, 1, 1, SemaineB, false},
                        {"A and A", 0, 2, SemaineA, 1, 1, SemaineA, true},
                        {"side by side", 0, 2, SemaineAB, 2, 1, SemaineAB, false},
                        // Place + Duree - 1 wraps for no duration: such a child occupies no place.
                        {"no duration", 0, 0, SemaineAB, 0, 3, SemaineAB, false},
                        {"no duration at the end", 1, 0, SemaineAB, 0, 3, SemaineAB, false}}) {
    // A new father for each case keeps the children of earlier cases, which sit at the same
    // places, from counting as sisters.
    const Cardinal LPere = Creer(CoursPere, 0, 10, 4);
    const Cardinal L1 = Creer(CoursFils, LPere, C.FPlace1, C.FDuree1, C.FPeriode1);
    const Cardinal L2 = Creer(CoursFils, LPere, C.FPlace2, C.FDuree2, C.FPeriode2);
    // Asked from both sides, because the conflict must be mutual, and compared with the exact
    // list, because a course must not appear in its own conflicts.
    EXPECT_EQ(FCours.CoursFilsEnConflit(L1), C.FConflit ? TCardinalDynArray{L2} : TCardinalDynArray{}) << C.FNom;
    EXPECT_EQ(FCours.CoursFilsEnConflit(L2), C.FConflit ? TCardinalDynArray{L1} : TCardinalDynArray{}) << C.FNom;
  }
  EXPECT_TRUE(FCours.CoursFilsEnConflit(Creer(CoursSimple, 0, 0, 2)).empty());
}

TEST_F(Cours, ComparerCours) {
  TypeCours A{};
  FCours.InitialiserContenu(A);
  A.DomaineCours.Inclure(5);
  EXPECT_TRUE(TXiCours::ComparerCours(A, A).EstVide());

  TypeCours B = A;
  B.NumeroCoursPere = 4;  // not compared
  // The weeks lie in the low 56 bits of the 64-bit value, and this sets bits 56 to 63 only. The
  // cast is needed because shifting a plain int by 56 is undefined.
  B.DomaineCours.FValeur |= uint64_t(0xFF) << 56;  // the byte after the weeks alone
  EXPECT_TRUE(TXiCours::ComparerCours(A, B).EstVide());

  // FBit is the position a field's difference takes in the result set. Each change touches one
  // field, so exactly one bit must come out.
  struct TCas {
    Integer FBit;
    void (*FChanger)(TypeCours&);
  };
  for (const TCas& C : {TCas{0, [](TypeCours& L) { L.Ident = 9; }},
                        {3, [](TypeCours& L) { L.DomaineCours.Inclure(52); }},
                        {17, [](TypeCours& L) { L.InfosCours.Inclure(static_cast<TypeEnumereInfosCours>(15)); }},
                        {18, [](TypeCours& L) { L.DerniereModif = 0.5; }},
                        {20, [](TypeCours& L) { L.NumeroMatiere = 77; }},
                        {33, [](TypeCours& L) { L.VerrouJaune = true; }}}) {
    TypeCours LAutre = A;
    C.FChanger(LAutre);
    TypeDifferencesCours LAttendu;
    LAttendu.Inclure(static_cast<TypeDifferenceCours>(C.FBit));
    const TypeDifferencesCours R = TXiCours::ComparerCours(A, LAutre);
    EXPECT_EQ(R, LAttendu) << C.FBit;
    // Pins the byte layout as well as the set's content: bit 17 is in byte 17 / 8 = 2 with value 1
    // << 1 = 2, and bit 33 is in byte 4, also with value 2.
    EXPECT_EQ(R.FOctets[C.FBit / 8], 1 << (C.FBit % 8)) << C.FBit;
  }
}

TEST_F(Cours, IdentifiantsEtComptes) {
  EXPECT_EQ(FCours.CompteurIdentifiantsCours(), 0u);
  FCours.MettreAJourCompteurIdentifiantCours(500);
  // A lower identifier must not pull the counter back: it stays at 500, so the next one issued is
  // 501.
  FCours.MettreAJourCompteurIdentifiantCours(20);
  TypeTransactionXi LTransaction = FCours.DebuterTransaction();
  EXPECT_EQ(FCours.NouvelIdentifiantCours(), 501u);
  LTransaction.Annuler();
  // If the rollback restored the counter, 501 would be issued twice.
  EXPECT_EQ(FCours.NouvelIdentifiantCours(), 502u);  // not given back by the rollback

  const Cardinal LPere = Creer(CoursPere, 0, 10, 4);
  const Cardinal LFils1 = Creer(CoursFils, LPere, 0, 1), LFils2 = Creer(CoursFils, LPere, 1, 1);
  Creer(CoursSimple, 0, 3, 1, SemaineAB, Pose, EnseignementAnnule);
  // Only the father counts here: its two children have the same status but are left out, and the
  // simple course is cancelled.
  EXPECT_EQ(FCours.NombreCoursNonFils(EnseignementNormal), 1u);
  EXPECT_EQ(FCours.NombreCoursNonFils(EnseignementAnnule), 1u);
  EXPECT_EQ(FCours.NombreCoursNonFils(ConseilDeClasse), 0u);
  EXPECT_EQ(FCours.NumerosCoursFils(LPere), (TCardinalDynArray{LFils1, LFils2}));
  // Unlike the count above, this list includes children: the father and both sons, without the
  // cancelled course.
  EXPECT_EQ(FCours.NumerosCoursNormaux().size(), 3u);
  EXPECT_EQ(FCours.StatutDeCours(999), EnseignementNormal);

  Modifier(LFils1, [](TypeCours& C) { C.IdentifiantCours = 7; });
  EXPECT_EQ(FCours.NumerosCoursDIdentifiant(7), TCardinalDynArray{LFils1});
  EXPECT_TRUE(FCours.EstIdentifiantCoursIndexe(LFils1));
  EXPECT_THROW(FCours.EstIdentifiantCoursIndexe(999), EExceptionArticleInexistant);

  // By descending place.
  const Cardinal LTot = Creer(CoursSimple, 0, 2, 1), LTard = Creer(CoursSimple, 0, 8, 1);
  // The subject must be set afterwards because Creer leaves the default one. The course at place 2
  // was created before the one at place 8, so creation order could not give the expected list.
  Modifier(LTot, [this](TypeCours& C) { C.NumeroMatiere = FMaths; });
  Modifier(LTard, [this](TypeCours& C) { C.NumeroMatiere = FMaths; });
  EXPECT_EQ(FCours.NumerosCoursDeMatiere(FMaths), (TCardinalDynArray{LTard, LTot}));
}

TEST_F(Cours, CahierDeTexte) {
  const Cardinal LCours = Creer(CoursSimple, 0, 0, 1);
  TypeDomaine LSemaines;
  LSemaines.Inclure(3);
  LSemaines.Inclure(4);
  TypeCahierDeTexte E{};
  E.NumeroCours = LCours;
  E.Domaine = LSemaines;
  const Cardinal LPremier = FCahiers.Creer(E), LSecond = FCahiers.Creer(E);
  ASSERT_NE(LSecond, 0u);  // same course and weeks accepted
  // With two entries for the same course and weeks, the search settles on the lower number.
  EXPECT_EQ(FCahiers.ChercherParCoursEtDomaine(LCours, LSemaines), std::min(LPremier, LSecond));
  EXPECT_EQ(FCahiers.NumerosCahiersDeTexteDeCours(LCours).size(), 2u);
  TypeDomaine LAutre;
  LAutre.Inclure(4);
  // The search wants exactly the same weeks: {4} does not find an entry for {3, 4}, although
  // DomaineIntersecte sees that they share week 4.
  EXPECT_EQ(FCahiers.ChercherParCoursEtDomaine(LCours, LAutre), 0u);
  EXPECT_TRUE(FCahiers.DomaineIntersecte(LPremier, LAutre));
  E.Domaine = TypeDomaine();
  // An entry with no week intersects nothing.
  EXPECT_FALSE(FCahiers.DomaineIntersecte(FCahiers.Creer(E), LSemaines));

  E.NumeroCours = 0;
  EXPECT_THROW(FCahiers.Creer(E), EExceptionReferencementInvalide);
  // The entries still refer to the course, so its deletion is refused and the course stays in the
  // table.
  EXPECT_THROW(FCours.Supprimer(LCours), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FCours.ArticleExiste(LCours));
}

TEST_F(Cours, CategoriesEtContenus) {
  struct TCas {
    const char16_t* FLibelle;
    TypeOrigineCreationCategorieCahierDeTexte FOrigine;
  };
  // Surrounding blanks, tabs and line ends are ignored, and so is case, accented letters included:
  // DIRIGÉS still gives the TD origin.
  for (const TCas& C : {TCas{u" TRAVAUX pratiques ", OCCCDT_Pre_TP},
                        {u"Devoir sur table", OCCCDT_Pre_Devoir},
                        {u"\tTravaux DIRIGÉS\n", OCCCDT_Pre_TD},
                        {u"Cours de maths", OCCCDT_Utilisateur},
                        {u"", OCCCDT_Utilisateur}})
    EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineDeLibelle(C.FLibelle), C.FOrigine);

  TypeCategorieCahierDeTexte C{};
  FCategories.InitialiserContenu(C);
  EXPECT_EQ(C.OrigineCreation, OCCCDT_Utilisateur);
  C.Libelle = u"Cours";
  C.OrigineCreation = OCCCDT_Pre_Cours;
  const Cardinal LCours = FCategories.Creer(C);
  // The label changes so that the repeated origin is the only possible cause of the refusal. The
  // refused creation leaves the label free, which is why the user category can take it next.
  C.Libelle = u"Cours bis";
  EXPECT_THROW(FCategories.Creer(C), EExceptionCreationImpossible);  // one category per built-in origin
  C.OrigineCreation = OCCCDT_Utilisateur;
  const Cardinal LAtelier = FCategories.Creer(C);
  EXPECT_THROW(FCategories.Creer(C), EExceptionCreationImpossible);  // label unique
  EXPECT_FALSE(FCategories.EstModifiable(LCours));
  EXPECT_FALSE(FCategories.EstSupprimable(LCours));
  // A missing category is reported as not modifiable instead of raising.
  EXPECT_FALSE(FCategories.EstModifiable(999));
  EXPECT_TRUE(FCategories.EstModifiable(LAtelier));
  EXPECT_EQ(FCategories.NumeroDOrigine(OCCCDT_Pre_Cours), LCours);
  EXPECT_EQ(FCategories.GetLibelle(LAtelier), u"Cours bis");
  EXPECT_EQ(FCategories.GetLibelle(999), u"");

  TypeContenuDeCours LContenu{};
  LContenu.NumeroCategorie = LAtelier;
  const Cardinal LNumero = FContenus.Creer(LContenu);
  // The category is optional: 0 is accepted and that content stays out of the category's list,
  // whereas a number given but not found is refused.
  LContenu.NumeroCategorie = 0;
  FContenus.Creer(LContenu);
  EXPECT_EQ(FContenus.NumerosContenusDeCategorie(LAtelier), TCardinalDynArray{LNumero});
  LContenu.NumeroCategorie = 999;
  EXPECT_THROW(FContenus.Creer(LContenu), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace qv
