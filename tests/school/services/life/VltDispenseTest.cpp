// The current student's exemptions through the users' layer: walked in subject order with the
// exemptions' current article given back, even when the visit raises; the student is exempted
// from the current placed course in a week when an exemption of his subject in that course holds
// that week's day.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "core/base/DateHeure.h"
#include "school/services/life/VltDispense.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "users/VltDroitFonctionnel.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class VltDispense : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    InstallerAccesDispensesEleveCourant();
    PreparerAnnee(*FBase);
    FEleve = Eleve(u"DURAND");
    FMaths = Matiere(1, u"MATHS");
    FSport = Matiere(2, u"EPS");
  }
  void TearDown() override {
    RetirerAccesDispensesEleveCourant();
    BaseCourante::TearDown();
  }
  Cardinal Matiere(Cardinal AIdent, const char16_t* ACode) {
    TypeMatiere M{};
    M.Ident = 100 + AIdent;
    M.Code = ACode;
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  Cardinal Dispense(Cardinal AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense D{};
    D.Ident = ++FIdent;
    D.NumeroEleve = FEleve;
    D.NumeroMatiere = AMatiere;
    D.DateDebut = ADebut;
    D.DateFin = AFin;
    return Dispenses().CreerArticleSansControle(D);
  }
  TXiDispense& Dispenses() { return *FBase->Table<TXiDispense>(); }
  Cardinal FEleve = 0, FMaths = 0, FSport = 0, FIdent = 0;
};

TEST_F(VltDispense, ParcoursDansLOrdreDesMatieresEtCurseurRendu) {
  const Cardinal LSport = Dispense(FSport, EncodeDate(2026, 9, 1), EncodeDate(2026, 12, 31));
  const Cardinal LMaths = Dispense(FMaths, EncodeDate(2026, 10, 1), EncodeDate(2026, 10, 31));
  EXPECT_EQ(Dispenses().GetListeDispensesDEleve(FEleve), (TCardinalDynArray{LMaths, LSport}));
  EXPECT_EQ(Dispenses().GetListeDispensesDeMatiere(FSport), TCardinalDynArray{LSport});
  // No current student: nothing walked.
  std::vector<Cardinal> LVues;
  const auto Noter = [](void* AData) {
    static_cast<std::vector<Cardinal>*>(AData)->push_back(
        GetBaseXiVlt(1)->Table<TXiDispense>()->Courant().NumeroArticleCourant());
    return false;
  };
  EXPECT_FALSE(ParcourirDispensesEleveCourant(Noter, &LVues));
  EXPECT_TRUE(LVues.empty());
  test::TableEleves(*FBase)->Courant().Acceder(FEleve);
  Dispenses().Courant().Acceder(LSport);
  EXPECT_FALSE(ParcourirDispensesEleveCourant(Noter, &LVues));
  EXPECT_EQ(LVues, (std::vector<Cardinal>{LMaths, LSport}));
  EXPECT_EQ(Dispenses().Courant().NumeroArticleCourant(), LSport);
  // The first true answer stops the walk; a raising visit still gives the current article back.
  EXPECT_TRUE(ParcourirDispensesEleveCourant([](void*) { return true; }, nullptr));
  EXPECT_ANY_THROW(ParcourirDispensesEleveCourant([](void*) -> bool { throw Exception(u"visite"); }, nullptr));
  EXPECT_EQ(Dispenses().Courant().NumeroArticleCourant(), LSport);
}

TEST_F(VltDispense, DispenseDuCoursCourantParSemaine) {
  Dispense(FSport, EncodeDate(2026, 9, 14), EncodeDate(2026, 9, 23));  // Monday of week 3 to Wednesday of week 4
  TypeCours C{};
  FBase->Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 1;
  C.NumeroMatiere = FSport;
  C.Place = 40;  // Wednesday
  C.Duree = 2;
  C.Etat = TypeEtatCours::Pose;
  const Cardinal LCours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  // The student is in the course through his class.
  TypeClasse K{};
  FBase->Table<TXiClasse>()->InitialiserContenu(K);
  K.Ident = 1;
  K.Nom = u"6A";
  const Cardinal LClasse = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  TypeRelationRessourceEleve R{};
  R.Ident = 1;
  R.GenreRessource = TypeGenreRessource::Classe;
  R.NumeroRessource = LClasse;
  R.NumeroEleve = FEleve;
  R.DateDebut = EncodeDate(2026, 8, 1);
  R.DateFin = EncodeDate(2027, 7, 31);
  ASSERT_NE(FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(R), 0u);
  TypeRelationCoursRessource L{};
  FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
  L.NumeroCours = LCours;
  L.GenreRessource = TypeGenreRessource::Classe;
  L.NumeroRessource = LClasse;
  L.DomaineRelation = DomaineAnneeComplete;
  ASSERT_NE(FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L), 0u);
  test::TableEleves(*FBase)->Courant().Acceder(FEleve);
  FBase->Table<TXiCours>()->Courant().Acceder(LCours);
  const struct {
    Cardinal Semaine;
    bool Dispense;
  } Cas[] = {{2, false}, {3, true}, {4, true}, {5, false}};
  for (const auto& X : Cas) EXPECT_EQ(EleveCourantDispenseDuCours(X.Semaine), X.Dispense) << X.Semaine;
  // Another subject is not covered.
  C.NumeroMatiere = FMaths;
  FBase->Table<TXiCours>()->ModifierArticleSansControle(LCours, C);
  FBase->Table<TXiCours>()->Courant().Acceder(LCours);
  EXPECT_FALSE(EleveCourantDispenseDuCours(3));
  // A course not placed exempts no one.
  C.NumeroMatiere = FSport;
  C.Etat = TypeEtatCours::APoser;
  FBase->Table<TXiCours>()->ModifierArticleSansControle(LCours, C);
  FBase->Table<TXiCours>()->Courant().Acceder(LCours);
  EXPECT_FALSE(EleveCourantDispenseDuCours(3));
  // Taken back: no exemption at all.
  RetirerAccesDispensesEleveCourant();
  EXPECT_FALSE(EleveCourantDispenseDuCours(3));
}

}  // namespace
}  // namespace qv
