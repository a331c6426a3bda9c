// The course questions over the current base: the weeks a course takes place between two annual
// places (bounds on open places only), a pupil's courses through his class and his group, the
// places he spends in class less his exemptions, and where a course lands on a new grid.
#include "AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "school/helpers/VltCours.h"
#include "school/tables/assessment/TableDor_Dispense.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

// Checks course questions stated in annual places, where a day has 20 places and a week 140, so
// week w starts at 140 * (w - 1). The fixture prepares the year, a class, a group and one pupil;
// each test then adds courses, links them to the class or group and enrols the pupil, since a
// pupil reaches a course only through those two kinds of record. The last test needs no base: it
// converts a course's place from one daily grid to another.
TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine R;
  R.InclureIntervalle(A, B);
  return R;
}

class VltCours : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    TypeClasse K{};
    K.Ident = 21;
    K.Nom = u"6A";
    F6A = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
    TypeGroupe G{};
    G.Ident = 31;
    G.NomKRT = G.NomVELTRAC = u"LATIN";
    FLatin = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
    FEleve = Eleve(u"DURAND");
  }
  // A zero AMatiere keeps the subject that InitialiserContenu has set. APlace counts from the
  // start of the week: 20 is Tuesday's first place, 22 its third.
  Cardinal Cours(Cardinal APlace, Cardinal ADuree, TypeDomaine ADomaine, Cardinal AMatiere = 0) {
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    // One counter serves courses, links and memberships, so no two of them share an Ident.
    C.Ident = ++FIdent;
    C.Place = APlace;
    C.Duree = ADuree;
    C.DomaineCours = ADomaine;
    if (AMatiere) C.NumeroMatiere = AMatiere;
    return FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  }
  void Relier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource L{};
    FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    // The link holds all year, which leaves the course's own weeks to decide the results.
    L.DomaineRelation = DomaineAnneeComplete;
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L), 0u);
  }
  // Enrols FEleve, the fixture's only pupil, in a class or a group from the start of September to
  // the end of June.
  void Membre(TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdent;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.NumeroEleve = FEleve;
    L.DateDebut = EncodeDate(2026, 9, 1);
    L.DateFin = EncodeDate(2027, 6, 30);
    ASSERT_NE(FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(L), 0u);
  }
  Cardinal F6A = 0, FLatin = 0, FEleve = 0, FIdent = 1000;
};

TEST_F(VltCours, SemainesDUnCoursEntreDeuxPlaces) {
  // Occupies places 20 and 21 of weeks 1 to 10, hence annual places 160 and 161 in week 2.
  const Cardinal LMardi = Cours(20, 2, Semaines(1, 10));
  struct Cas {
    const char* Nom;
    Integer Debut, Fin;
    TypeDomaine Attendu;
  };
  // Overlap is what counts, not the course's start. In week 5 the course holds 580 and 581: a
  // period from 581 to 585 still touches its second place, while one from 582 to 585 misses it. In
  // the first case, 40 to 279 starts after week 1's places 20 and 21 but takes in 160 and 161, so
  // only week 2 is left.
  const Cas LCas[] = {
      {"from the Wednesday of week 1: Tuesday's course not in week 1", 40, 140 + 139, Semaines(2, 2)},
      {"from a Saturday to a Sunday: the nearest open places inside", 100, 140 * 2 + 120, Semaines(2, 3)},
      {"a Saturday to the Sunday after: no open place", 100, 139, {}},
      {"Tuesday's last places of week 5 only", 140 * 4 + 21, 140 * 4 + 25, Semaines(5, 5)},
      {"Tuesday's places after the course", 140 * 4 + 22, 140 * 4 + 25, {}},
  };
  for (const Cas& X : LCas) {
    TypeDomaine D;
    // The answer is true exactly when the weeks found are not empty.
    EXPECT_EQ(TCours::LeCoursNumeroEstDansLaPeriode(LMardi, X.Debut, X.Fin, D, false), !X.Attendu.EstVide()) << X.Nom;
    EXPECT_EQ(D, X.Attendu) << X.Nom;
  }
  TypeDomaine D;
  // An unknown course answers false, even over ten whole weeks.
  EXPECT_FALSE(TCours::LeCoursNumeroEstDansLaPeriode(9999, 0, 140 * 10, D, true));
}

TEST_F(VltCours, CoursDUnEleveParSaClasseEtSonGroupe) {
  const Cardinal LCommun = Cours(20, 2, Semaines(1, 52)), LClasse = Cours(22, 2, Semaines(1, 52));
  Relier(LCommun, TypeGenreRessource::Classe, F6A);
  Relier(LCommun, Groupe, FLatin);
  Relier(LClasse, TypeGenreRessource::Classe, F6A);
  Membre(TypeGenreRessource::Classe, F6A);
  Membre(Groupe, FLatin);
  // Places 140 to 279 are week 2. LCommun comes twice, once through the class and once through the
  // group: this list does not remove duplicates.
  EXPECT_EQ(TCours::GetListeArticleDELeveSurLaPeriode(FEleve, 140, 279, false),
            (TCardinalDynArray{LCommun, LClasse, LCommun}));
  const TypeDomainesParCours M = TCours::GetListeArticleDomaineDELeveSurLaPeriode(FEleve, 140, 279, false);
  // Keyed by course, the map holds LCommun once, so two entries stand for the three above.
  EXPECT_EQ(M.size(), 2u);
  // The weeks are cut down to the period: the course runs over weeks 1 to 52 but only week 2 is
  // asked for.
  EXPECT_EQ(M.at(LCommun), Semaines(2, 2));
  // The group linked beside the class is enough to make the answer false.
  EXPECT_FALSE(TCours::EstEnClasse(LCommun));
  EXPECT_TRUE(TCours::EstEnClasse(LClasse));
  EXPECT_FALSE(TCours::EstIdentiqueALaSallePres(LCommun, LClasse));
}

TEST_F(VltCours, DureeDeLEleveMoinsSesDispenses) {
  // Two places on weeks 3 and 4; exempted from its subject in week 4.
  const Cardinal LMatiere = FBase->Table<TXiCours>()->Lire(Cours(0, 0, {})).NumeroMatiere;
  const Cardinal C = Cours(20, 2, Semaines(3, 4), LMatiere);
  Relier(C, TypeGenreRessource::Classe, F6A);
  Membre(TypeGenreRessource::Classe, F6A);
  // Two places in each of weeks 3 and 4, at 300 and 440, make 4.
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(FEleve, 0, 140 * 6), 4);
  TypeDispense X{};
  X.Ident = 1;
  X.NumeroEleve = FEleve;
  // The exemption bears the course's own subject; its dates are the Monday and Sunday of week 4,
  // so 2 of the 4 places go.
  X.NumeroMatiere = LMatiere;
  X.DateDebut = EncodeDate(2026, 9, 21);
  X.DateFin = EncodeDate(2026, 9, 27);
  FBase->Table<TXiDispense>()->CreerArticleSansControle(X);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(FEleve, 0, 140 * 6), 2);
}

TEST(PlaceCoursNouvelleGrille, DeHuitADixPlacesParJour) {
  struct Cas {
    Cardinal Place, Duree;
    bool Change;
    Cardinal NouvellePlace, NouvelleDuree;
  };
  // A place splits into day and rank by the old places per day, then is rebuilt with the new: 17 =
  // 2 * 8 + 1 becomes 2 * 10 + 1 = 21, and 9 = 1 * 8 + 1 becomes 11. Rank 7 with 4 places would
  // end at 11, beyond 10. Places last 30 on both sides, so durations stay the same.
  const Cas LCas[] = {
      {17, 2, true, 21, 2},   // the third day's second place
      {17, 0, false, 0, 0},   // no duration: left alone
      {7, 4, false, 0, 0},    // would end past the tenth place of its day
      {9, 1, true, 11, 1},
  };
  for (const Cas& X : LCas) {
    TypeCours C{};
    C.Place = X.Place;
    C.Duree = X.Duree;
    Cardinal P = 0, D = 0;
    EXPECT_EQ(PlaceCoursNouvelleGrille(C, 8, 30, 10, 30, P, D), X.Change) << X.Place;
    // P and D are checked only on success; nothing is promised about them after a refusal.
    if (X.Change) {
      EXPECT_EQ(P, X.NouvellePlace);
      EXPECT_EQ(D, X.NouvelleDuree);
    }
  }
  // An old grid of no place, or a new one of places of no length, changes nothing.
  TypeCours C{};
  C.Place = 3;
  C.Duree = 1;
  Cardinal P = 0, D = 0;
  EXPECT_FALSE(PlaceCoursNouvelleGrille(C, 0, 30, 10, 30, P, D));
  EXPECT_FALSE(PlaceCoursNouvelleGrille(C, 8, 30, 10, 0, P, D));
}

}  // namespace
}  // namespace qv
