// The resources' absences' service on the grid of the students' absences' tests (20 places a day,
// Monday to Friday open, week 6 from Monday 5 October 2026 at place 700): an absence added inside
// another is cut around it, one that continues another under the same reason merged into it
// (over a weekend too), a holing cut week by week, week places recorded per week with the
// holidays left out, accompanying teachers given to a class outing and taken with it, and each
// change told once to a published notification.
#include <gtest/gtest.h>

#include <tuple>

#include "school/services/life/ServiceAbsenceRessource.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"
#include "tests/school/services/life/AideAbsencesEleves.h"
#include "tests/support/school/services/timetable/NotificationChgtEssai.h"

namespace qv {
namespace test {
namespace {

// Places run on without a gap through nights and weekends: 20 a day over 7 days make 140 a week,
// so place 700 is five full weeks past place 0. Friday of week 6 is 780 to 799, the closed weekend
// still takes 800 to 839, and the next Monday starts at 840.
constexpr Cardinal cLundi6 = 700, cJour = 20, cSemaine = 140;

// Tests lay down a starting state with Stockee or DuProf, act through Service(), then compare the
// whole list from Pieces. Record numbers are left out of that comparison because cutting and
// merging replace records, so only places, reason and memo can be predicted.
class AbsencesRessources : public AbsencesEleves {
 protected:
  AbsencesRessources() {
    // Each service is created only when the list has no proxy for its interface, so one that is
    // already registered is not doubled.
    if (!Liste()->ProxyRecense(IServiceAbsenceRessource::IID)) Creer<TServiceAbsenceRessource>(Liste(), FBase.get());
    if (!Liste()->ProxyRecense(IServiceRelationAbsenceRessourceProf::IID))
      Creer<TServiceRelationAbsenceRessourceProf>(Liste(), FBase.get());
    FMotif = Motif(u"Stage", Personnel);
    FAutre = Motif(u"Formation", Personnel);
    FSortie = Motif(u"Sortie", Accompagnateur);
    FProf = Professeur(u"Durand");
  }
  // The extension dictionary is a singleton that outlives the fixture. Without this removal, a
  // notification published by one test would still be found by the next. It runs after tests that
  // published nothing too.
  ~AbsencesRessources() override { TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID); }

  TRef<IServiceAbsenceRessource> Service() { return GetServiceAbsenceRessource(Liste()); }
  TXiAbsenceRessource& Absences() { return Table<TXiAbsenceRessource>(); }
  // The same status is set for teachers and for classes, because one outing reason is carried both
  // by the class's absence and by those of the teachers who go with it.
  Cardinal Motif(const String& ALibelle, TypeStatutMotif AStatutProfesseur) {
    Cardinal N = 0;
    GetServiceMotifAbsenceRessource(Liste())->Creer(0, {}, ALibelle, N);
    GetServiceMotifAbsenceRessource(Liste())->ModifierStatutMotifDeGenre(N, TypeGenreRessource::Professeur,
                                                                         AStatutProfesseur);
    GetServiceMotifAbsenceRessource(Liste())->ModifierStatutMotifDeGenre(N, TypeGenreRessource::Classe,
                                                                         AStatutProfesseur);
    return N;
  }
  Cardinal Professeur(const String& ANom) {
    TypeProfesseur P{};
    P.Nom = ANom;
    // Teachers and classes draw from one counter, incremented before use: the first record gets
    // 901, and no two records made here share an Ident within a test.
    P.Ident = ++FIdent;
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }
  Cardinal Classe(const String& ANom) {
    TypeClasse C{};
    C.Nom = ANom;
    C.Ident = ++FIdent;
    return Table<TXiClasse>().CreerArticleSansControle(C);
  }
  TypeAbsenceRessource Modele(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif, Cardinal ADebut,
                              Cardinal AFin, const String& AMemo = u"") {
    TypeAbsenceRessource A;
    // The defaults must come first: the assignments below then replace only the fields the tests
    // care about.
    Absences().InitialiserContenu(A);
    A.GenreRessource = AGenre;
    A.NumeroRessource = ARessource;
    A.NumeroMotif = AMotif;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.MemoAbsence = AMemo;
    return A;
  }
  // Stored as given.
  Cardinal Stockee(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif, Cardinal ADebut, Cardinal AFin,
                   const String& AMemo = u"") {
    // Unlike Ajouter, this path neither cuts nor merges its neighbours and keeps the memo. Tests
    // rely on that to place two touching absences under one reason and have them still separate
    // when the grouping is called.
    Cardinal N = 0;
    Service()->CreerSurModele(Modele(AGenre, ARessource, AMotif, ADebut, AFin, AMemo), N);
    return N;
  }
  Cardinal DuProf(Cardinal ADebut, Cardinal AFin, Cardinal AMotif, const String& AMemo = u"") {
    return Stockee(TypeGenreRessource::Professeur, FProf, AMotif, ADebut, AFin, AMemo);
  }
  // The resource's absences by first place: (first place, last place, reason, memo).
  using TPiece = std::tuple<Cardinal, Cardinal, Cardinal, String>;
  std::vector<TPiece> Pieces(TypeGenreRessource AGenre, Cardinal ARessource) {
    std::vector<TPiece> R;
    // Nothing is sorted here: the expected lists count on the table returning a resource's
    // absences by first place.
    for (const Cardinal N : Absences().GetListeAbsencesDeRessource(ARessource, AGenre)) {
      const TypeAbsenceRessource& A = Absences().Lire(N);
      R.emplace_back(A.PlaceDebut, A.PlaceFin, A.NumeroMotif, A.MemoAbsence);
    }
    return R;
  }
  std::vector<TPiece> PiecesDuProf() { return Pieces(TypeGenreRessource::Professeur, FProf); }
  TRef<TNotificationChgtEssai> PublierNotification() {
    // The dictionary and the caller hold the same object, so the test reads in FNombre what the
    // service has told it.
    const TRef<TNotificationChgtEssai> N = Creer<TNotificationChgtEssai>(Byte(1));
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, TRef<IInterface>(N));
    return N;
  }
  static TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
    TypeDomaine D;
    for (const Integer S : ASemaines) D.Inclure(S);
    return D;
  }

  Cardinal FMotif = 0, FAutre = 0, FSortie = 0, FProf = 0, FIdent = 900;
};

// The 700 to 779 absence is cut twice. Adding 720 to 729 leaves 700 to 719 and 730 to 779; adding
// 740 to 749 then cuts only that second remainder, into 730 to 739 and 750 to 779. That makes five
// pieces in all.
TEST_F(AbsencesRessources, UneAbsenceAjouteeDansUneAutreLaCoupeEnTeteEtQueue) {
  DuProf(cLundi6, cLundi6 + 79, FMotif, u"ancien");
  for (const bool Publiee : {false, true}) {
    SCOPED_TRACE(Publiee ? "notification published" : "none published");
    // The first pass runs with no notification published, which covers the service's path without
    // a listener; the second counts from a fresh object, so the first cut is not in its total.
    const TRef<TNotificationChgtEssai> Notification = Publiee ? PublierNotification() : nullptr;
    const Cardinal Debut = cLundi6 + (Publiee ? 40 : 20);
    Cardinal N = 0;
    Service()->Ajouter(Modele(TypeGenreRessource::Professeur, FProf, FAutre, Debut, Debut + 9, u"non stocké"), N);
    EXPECT_EQ(Absences().Lire(N).PlaceDebut, Debut);
    EXPECT_EQ(Absences().Lire(N).MemoAbsence, u"");
    if (Notification) {
      // The old absence deleted, its tail, its head and the new one created.
      EXPECT_EQ(Notification->FNombre, 4);
    }
  }
  // The memo of the absence that was cut is lost: the head and tail come back with an empty one,
  // whereas Trouer keeps it on its pieces.
  EXPECT_EQ(PiecesDuProf(), (std::vector<TPiece>{{cLundi6, cLundi6 + 19, FMotif, u""},
                                                 {cLundi6 + 20, cLundi6 + 29, FAutre, u""},
                                                 {cLundi6 + 30, cLundi6 + 39, FMotif, u""},
                                                 {cLundi6 + 40, cLundi6 + 49, FAutre, u""},
                                                 {cLundi6 + 50, cLundi6 + 79, FMotif, u""}}));
  Cardinal N = 0;
  EXPECT_EQ(Message([&] {
              Service()->Ajouter(Modele(TypeGenreRessource::Professeur, FProf, FMotif, cLundi6 + 9, cLundi6), N);
            }),
            u"Création impossible");
  // Places 2000 to 2009 are clear of the stored absences, so the unknown reason is what gets this
  // one refused, not an overlap.
  EXPECT_ANY_THROW(Service()->Ajouter(Modele(TypeGenreRessource::Professeur, FProf, 999, 2000, 2009), N));
  EXPECT_EQ(PiecesDuProf().size(), 5u) << "a refused record leaves the table as it was";
}

TEST_F(AbsencesRessources, LesAbsencesContinuesSousLeMemeMotifSontRegroupees) {
  // Added right after another under the same reason: merged into the new number.
  const Cardinal Ancienne = DuProf(cLundi6, cLundi6 + 19, FMotif, u"old");
  Cardinal N = 0;
  // 720 follows 719 directly, so the two become 700 to 739. The surviving number is the new one,
  // and the old memo is kept because the added absence has none.
  Service()->Ajouter(Modele(TypeGenreRessource::Professeur, FProf, FMotif, cLundi6 + 20, cLundi6 + 39), N);
  EXPECT_FALSE(Absences().ArticleExiste(Ancienne));
  EXPECT_EQ(PiecesDuProf(), (std::vector<TPiece>{{cLundi6, cLundi6 + 39, FMotif, u"old"}}));
  EXPECT_EQ(Absences().GetListeAbsencesDeRessource(FProf, TypeGenreRessource::Professeur), TCardinalDynArray{N});
  // Both memos set and different: joined by a line break.
  DuProf(cLundi6 + 40, cLundi6 + 59, FMotif, u"new");
  Service()->RegrouperContinues(FProf, TypeGenreRessource::Professeur, 0);
  EXPECT_EQ(PiecesDuProf(), (std::vector<TPiece>{{cLundi6, cLundi6 + 59, FMotif, u"old\r\nnew"}}));

  // Friday's last place, then Monday's first: one absence; a Tuesday start stays apart.
  struct TCas {
    const char* Nom;
    Cardinal DebutSuivante;
    size_t Nombre;
  } Cas[] = {{"Friday then Monday", cLundi6 + cSemaine, 1}, {"Friday then Tuesday", cLundi6 + cSemaine + cJour, 2}};
  // Friday is 780 to 799. A next absence from 840 has only the closed weekend between, so the
  // result is 780 to 859; from 860, the open Monday 840 to 859 lies uncovered and the two stay
  // apart.
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Service()->SupprimerToutes(OOT_AnnulerSiErreur);
    DuProf(cLundi6 + 4 * cJour, cLundi6 + 5 * cJour - 1, FMotif);
    DuProf(C.DebutSuivante, C.DebutSuivante + cJour - 1, FMotif);
    // This third absence has another reason and starts two days after the previous one ends, so it
    // is never merged. It accounts for the extra one in the expected size.
    DuProf(C.DebutSuivante + 3 * cJour, C.DebutSuivante + 4 * cJour - 1, FAutre);
    Service()->RegrouperDeTouslesProfesseurs();
    const auto P = PiecesDuProf();
    ASSERT_EQ(P.size(), C.Nombre + 1);
    EXPECT_EQ(std::get<1>(P[0]), C.Nombre == 1 ? C.DebutSuivante + cJour - 1 : cLundi6 + 5 * cJour - 1);
  }
  EXPECT_THROW(Service()->RegrouperContinues(0, TypeGenreRessource::Professeur, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->RegrouperContinues(FProf, static_cast<TypeGenreRessource>(7), 0), EExceptionArticleInexistant);
}

TEST_F(AbsencesRessources, UnTrouCoupeLAbsenceParSemaine) {
  const TRef<TNotificationChgtEssai> Notification = PublierNotification();
  const Cardinal N = DuProf(cLundi6, cLundi6 + 2 * cSemaine + 5 * cJour - 1, FMotif, u"m");
  // Monday and Tuesday of the second week (week places 0 to 39).
  TypeDomaineHebdomadaire Trou;
  // The domain picks the weeks to hole and the two place arguments the stretch inside each: week 7
  // starts at 840, so week places 0 to 39 are 840 to 879.
  Trou.Inclure(static_cast<TypeIntervalleDomaineHebdomadaire>(7));
  Service()->Trouer(N, 0, 2 * cJour - 1, Trou, true, true);
  // The absence ran unbroken from 700 to 1079, yet the weeks left whole are split off too, and
  // each piece stops at Friday's last place: 700 to 799, 880 to 939, 980 to 1079. The weekend
  // places 800 to 839 and 940 to 979 are dropped.
  EXPECT_EQ(PiecesDuProf(), (std::vector<TPiece>{{cLundi6, cLundi6 + 5 * cJour - 1, FMotif, u"m"},
                                                 {cLundi6 + cSemaine + 2 * cJour, cLundi6 + cSemaine + 5 * cJour - 1, FMotif, u"m"},
                                                 {cLundi6 + 2 * cSemaine, cLundi6 + 2 * cSemaine + 5 * cJour - 1, FMotif, u"m"}}));
  // One deletion, three creations and the holing itself.
  EXPECT_EQ(Notification->FNombre, 5);
  // An absence running past the year's weeks is refused, nothing changed.
  const Cardinal Loin = DuProf(cLundi6 + 60 * cSemaine, cLundi6 + 60 * cSemaine + 9, FAutre);
  EXPECT_EQ(Message([&] { Service()->Trouer(Loin, 0, 9, Trou, false, false); }), u"Modification impossible");
  EXPECT_TRUE(Absences().ArticleExiste(Loin));
}

TEST_F(AbsencesRessources, LaSaisieParSemaineEviteLesJoursFeries) {
  // Week 7's Monday (12 October) and week 9's Tuesday (27 October) are holidays.
  Ferie(Date(2026, 10, 12));
  Ferie(Date(2026, 10, 27));
  struct TCas {
    const char* Nom;
    Integer Semaine;
    Cardinal Debut, Fin;  // week places
    std::vector<std::pair<Cardinal, Cardinal>> Attendues;  // from the week's Monday
  } Cas[] = {
      {"an ordinary Monday", 6, 0, cJour - 1, {{0, cJour - 1}}},
      {"all on the holiday: none", 7, 0, cJour - 1, {}},
      {"a start on the holiday moves to Tuesday", 7, 0, 2 * cJour - 1, {{cJour, 2 * cJour - 1}}},
      {"an end on the holiday moves back to Monday", 9, 5, 2 * cJour - 1, {{5, cJour - 1}}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Each case needs an empty table, since the whole list of the teacher's absences is compared.
    Service()->SupprimerToutes(OOT_AnnulerSiErreur);
    Service()->TraiterSaisieDeRessourceNumeroDuGenre(FProf, TypeGenreRessource::Professeur, FMotif, C.Debut, C.Fin,
                                                     Semaines({C.Semaine}), false, false, false);
    std::vector<TPiece> Attendues;
    // Week 9 gives 700 + 3 * 140 = 1120. Its Tuesday holiday covers 1140 to 1159, so a request for
    // week places 5 to 39 ends at 19 and is stored as 1125 to 1139.
    const Cardinal Lundi = cLundi6 + Cardinal(C.Semaine - 6) * cSemaine;
    for (const auto& [D, F] : C.Attendues) Attendues.emplace_back(Lundi + D, Lundi + F, FMotif, u"");
    EXPECT_EQ(PiecesDuProf(), Attendues);
  }
  // Recorded again with the removal: the stretch holed out.
  Service()->SupprimerToutes(OOT_AnnulerSiErreur);
  DuProf(cLundi6, cLundi6 + 5 * cJour - 1, FMotif);
  // Removal needs no reason, hence the 0. Week places 20 to 39 of week 6 are Tuesday, 720 to 739,
  // which leaves 700 to 719 and 740 to 799.
  Service()->TraiterSaisieDeRessourceNumeroDuGenre(FProf, TypeGenreRessource::Professeur, 0, cJour, 2 * cJour - 1,
                                                   Semaines({6}), true, false, false);
  EXPECT_EQ(PiecesDuProf(), (std::vector<TPiece>{{cLundi6, cLundi6 + cJour - 1, FMotif, u""},
                                                 {cLundi6 + 2 * cJour, cLundi6 + 5 * cJour - 1, FMotif, u""}}));
}

// An outing is an absence of a class; each accompanying teacher has an absence of their own, tied
// to the outing by a relation record. The tests therefore check both sides: the teachers' pieces
// and the links.
class AccompagnateursSortie : public AbsencesRessources {
 protected:
  AccompagnateursSortie() {
    FClasse = Classe(u"6A");
    FT1 = Professeur(u"T1");
    FT2 = Professeur(u"T2");
    FT3 = Professeur(u"T3");
  }
  Cardinal Sortie(Cardinal AClasse, Cardinal ADebut, Cardinal AFin, Cardinal AMotif) {
    return Stockee(TypeGenreRessource::Classe, AClasse, AMotif, ADebut, AFin);
  }
  TCardinalDynArray Affecter(Cardinal ASortie, const TCardinalDynArray& AProfs, bool ATotale) {
    TCardinalDynArray Modifies;
    Service()->AffecterAccompagnateursANumero(ASortie, AProfs, ATotale, false, Modifies);
    return Modifies;
  }
  std::vector<TPiece> PiecesDe(Cardinal AProf) { return Pieces(TypeGenreRessource::Professeur, AProf); }
  TCardinalDynArray ProfsLies(Cardinal ASortie) {
    TCardinalDynArray R;
    auto& Liens = Table<TXiRelationAbsenceRessourceProf>();
    for (const Cardinal L : Liens.GetListeRelationsDAbsence(ASortie)) R.push_back(Liens.Lire(L).NumeroProf);
    // Sorted so that the expected lists do not depend on the order in which the links were made.
    std::sort(R.begin(), R.end());
    return R;
  }

  Cardinal FClasse = 0, FT1 = 0, FT2 = 0, FT3 = 0;
};

TEST_F(AccompagnateursSortie, LesAccompagnateursRemplacentLesAnciens) {
  // A reason whose status for teachers is not accompanying: refused before any change.
  const Cardinal Personnelle = Sortie(FClasse, cLundi6, cLundi6 + 39, FMotif);
  // The list starts with a stray value so that finding it empty afterwards proves the call clears
  // it even when it refuses.
  TCardinalDynArray Modifies{42};
  EXPECT_EQ(Message([&] { Service()->AffecterAccompagnateursANumero(Personnelle, {FT1}, true, false, Modifies); }),
            u"Modification impossible");
  EXPECT_TRUE(Modifies.empty());
  EXPECT_TRUE(PiecesDe(FT1).empty());
  EXPECT_EQ(Message([&] { Service()->AffecterAccompagnateursANumero(999, {FT1}, true, false, Modifies); }),
            u"Modification impossible");

  for (const bool Totale : {true, false}) {
    SCOPED_TRACE(Totale ? "old teachers' absences deleted" : "old teachers' absences holed");
    // This also clears the outing of the refused case, which holds the same places for the same
    // class, and whatever the previous pass left.
    Service()->SupprimerToutes(OOT_AnnulerSiErreur);
    // Monday and Tuesday; t3 accompanied it and stays away from Wednesday to Thursday.
    const Cardinal A = Sortie(FClasse, cLundi6, cLundi6 + 2 * cJour - 1, FSortie);
    EXPECT_EQ(Affecter(A, {FT3}, true), TCardinalDynArray{FT3});
    const Cardinal T3 = Absences().GetListeAbsencesDeRessource(FT3, TypeGenreRessource::Professeur).at(0);
    // The teacher's absence now runs to 779 while the outing ends at 739. Without this overhang
    // the two modes would give the same result: deletion takes all of it, holing leaves 740 to
    // 779.
    Service()->ModifierPlaceFin(T3, cLundi6 + 4 * cJour - 1);
    ASSERT_EQ(PiecesDe(FT3), (std::vector<TPiece>{{cLundi6, cLundi6 + 4 * cJour - 1, FSortie, u""}}));

    // The returned list names the replaced teacher along with the two new ones, and comes back as
    // FT1, FT2, FT3 although FT2 was passed first.
    EXPECT_EQ(Affecter(A, {FT2, FT1}, Totale), (TCardinalDynArray{FT1, FT2, FT3}));
    for (const Cardinal T : {FT1, FT2})
      EXPECT_EQ(PiecesDe(T), (std::vector<TPiece>{{cLundi6, cLundi6 + 2 * cJour - 1, FSortie, u""}})) << T;
    const std::vector<TPiece> Reste{{cLundi6 + 2 * cJour, cLundi6 + 4 * cJour - 1, FSortie, u""}};
    EXPECT_EQ(PiecesDe(FT3), Totale ? std::vector<TPiece>{} : Reste);
    // The replaced teacher's link goes in both modes, even when part of the absence remains.
    EXPECT_EQ(ProfsLies(A), (TCardinalDynArray{FT1, FT2}));
  }
}

TEST_F(AccompagnateursSortie, LaSuppressionDUneSortiePrendLesAbsencesQuiNAccompagnentQuElle) {
  const Cardinal Autre = Classe(u"6B");
  const Cardinal A = Sortie(FClasse, cLundi6, cLundi6 + 2 * cJour - 1, FSortie);
  const Cardinal B = Sortie(Autre, cLundi6, cLundi6 + cJour - 1, FSortie);
  Affecter(A, {FT1, FT2}, true);
  // FT2 is already absent from 700 to 739 for the first outing, which contains this one's 700 to
  // 719, so a second link is added to that absence instead of a second absence.
  Affecter(B, {FT2}, true);
  ASSERT_EQ(PiecesDe(FT2).size(), 1u) << "t2's absence covers both outings";
  // Published only now, so that the creations and assignments above are not counted.
  const TRef<TNotificationChgtEssai> Notification = PublierNotification();
  Service()->Supprimer(A);
  EXPECT_FALSE(Absences().ArticleExiste(A));
  EXPECT_TRUE(PiecesDe(FT1).empty());
  EXPECT_EQ(PiecesDe(FT2).size(), 1u) << "it still accompanies the other outing";
  EXPECT_TRUE(ProfsLies(A).empty());
  EXPECT_EQ(ProfsLies(B), TCardinalDynArray{FT2});
  // The outing and t1's absence.
  EXPECT_EQ(Notification->FNombre, 2);

  // [outing, its teacher's absence]: the second, taken by the first's cascade, is skipped.
  const Cardinal T2 = Absences().GetListeAbsencesDeRessource(FT2, TypeGenreRessource::Professeur).at(0);
  // Deleting B leaves FT2's absence with no outing to accompany, so it goes as well. When the loop
  // reaches T2 the record no longer exists, and that must not fail the whole batch.
  const TRef<IResultat> R = Service()->SupprimerTableau({B, T2}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Absences().ArticleExiste(B));
  EXPECT_FALSE(Absences().ArticleExiste(T2));
  EXPECT_EQ(Table<TXiRelationAbsenceRessourceProf>().NombreArticles(), 0u);
  // Asked for directly, a number already deleted is an error, unlike in the batch above.
  EXPECT_THROW(Service()->TraiterSuppression(B, true, true), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
