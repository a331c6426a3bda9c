// Student-resource relations in a school base: periods with both bounds included, a new
// relation without end, students listed once, incoherent dates, one open relation per
// resource, and references to the student and to the resource of its genre.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/DateHeure.h"
#include "tables/XiCS.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Checks how relations between students and classes, groups or class parts are found by date,
// sorted, and accepted or refused. Le turns a calendar day into the TDateTime that the table
// compares. Most tests write rows through Relation, which needs no student or resource rows, then
// question the same few rows through many look-ups that must agree. The last test goes through the
// checked Creer instead, so it has to build real rows first.
TDateTime Le(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

class RelationsRessourceEleve : public testing::Test {
 protected:
  // Without reference checks: the lookups only read the numbers.
  Cardinal Relation(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut,
                    TDateTime AFin = DateSansFin) {
    // Skipping the reference checks does not skip every rule: a second open relation for the same
    // student and resource still raises through this path.
    return test::CreerRelationSansControle(*FBase, AGenre, ARessource, AEleve, ADebut, AFin, FIdent);
  }

  Cardinal FIdent = 0;

  // Must stay above FRelations, which dereferences it during initialisation.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiRelationRessourceEleve& FRelations = *FBase->Table<TXiRelationRessourceEleve>();
};

TEST_F(RelationsRessourceEleve, PeriodesBornesComprises) {
  const Cardinal LAnnee = Relation(Classe, 7, 1, Le(2026, 9, 1), Le(2027, 6, 30));
  struct TCas {
    TDateTime FDebut, FFin;
    bool FDedans;
  };
  // The first two periods touch the relation only on its last or first day, and the next two miss
  // it by one day on either side. The last one encloses the whole relation: neither of its bounds
  // falls inside, so a test of the bounds alone would miss it.
  for (const TCas& C : {TCas{Le(2027, 6, 30), Le(2027, 7, 5), true}, {Le(2026, 9, 1), Le(2026, 9, 1), true},
                        {Le(2027, 7, 1), Le(2027, 7, 1), false}, {Le(2026, 8, 1), Le(2026, 8, 31), false},
                        {Le(2026, 8, 1), Le(2027, 8, 1), true}}) {
    const TCardinalDynArray LAttendu = C.FDedans ? TCardinalDynArray{LAnnee} : TCardinalDynArray{};
    // All these look-ups must give the same answer for a period. Their argument order varies
    // (student, genre, resource here; genre, student or resource, genre below) and the numbers
    // share one type, so the compiler would not catch a student swapped with a resource. Using 1
    // for the student and 7 for the class makes such a swap show.
    EXPECT_EQ(FRelations.EleveEstDansRessourceSurPeriode(1, Classe, 7, C.FDebut, C.FFin), C.FDedans);
    EXPECT_EQ(FRelations.NumerosRelationsDElevePourGenreSurPeriode(Classe, 1, C.FDebut, C.FFin), LAttendu);
    EXPECT_EQ(FRelations.RelationsDElevePourGenreSurPeriode(1, Classe, C.FDebut, C.FFin), LAttendu);
    EXPECT_EQ(FRelations.NumerosRelationsDeRessourceSurPeriode(Classe, 7, C.FDebut, C.FFin), LAttendu);
    EXPECT_EQ(FRelations.RessourcesDElevePourGenreSurPeriode(Classe, 1, C.FDebut, C.FFin).Count(), C.FDedans ? 1 : 0);
    EXPECT_EQ(FRelations.ElevesDeRessourceSurPeriode(7, Classe, C.FDebut, C.FFin).Count(), C.FDedans ? 1 : 0);
    EXPECT_EQ(FRelations.RessourceAElevesSurPeriode(7, Classe, C.FDebut, C.FFin), C.FDedans);
    EXPECT_EQ(FRelations.NombreRelationsDeGenreSurPeriode(Classe, C.FDebut, C.FFin), C.FDedans ? 1 : 0);
  }
  // Another genre or student shares nothing.
  EXPECT_FALSE(FRelations.EleveEstDansRessourceSurPeriode(1, Groupe, 7, Le(2026, 9, 1), Le(2026, 9, 1)));
  EXPECT_EQ(FRelations.NombreRelationsDeGenreSurPeriode(Groupe, 0, DateSansFin), 0);
  EXPECT_TRUE(FRelations.RessourcesDElevePourGenreALaDate(Classe, 2, Le(2026, 10, 1)).Count() == 0);
}

TEST_F(RelationsRessourceEleve, NouvelleRelationSansFin) {
  TypeRelationRessourceEleve R{};
  // A leftover value, to show that InitialiserContenu clears the student.
  R.NumeroEleve = 99;
  FRelations.InitialiserContenu(R);
  EXPECT_EQ(R.GenreRessource, Classe);
  EXPECT_EQ(R.NumeroEleve, 0u);
  EXPECT_EQ(R.DateDebut, 0.0);
  // The open end is 2 to the power 63, which a double holds exactly, so comparing for equality is
  // reliable.
  EXPECT_EQ(R.DateFin, 9223372036854775808.0);
  R.NumeroRessource = 3;
  R.NumeroEleve = 4;
  R.Ident = 1;
  // Student 4 and class 3 have no rows in this base, so the checked creation would refuse them.
  const Cardinal N = FRelations.CreerArticleSansControle(R);
  // Runs from the start bound itself, 0, up to DateSansFin: a relation with no end must cover both
  // extremes.
  for (TDateTime D : {0.0, Le(1900, 1, 1), Le(2099, 12, 31), DateSansFin})
    EXPECT_EQ(FRelations.RessourcesDElevePourGenreALaDate(Classe, 4, D).GetTableau(), std::vector<Cardinal>{3});
  EXPECT_EQ(FRelations.NumerosRelationsDeGenreSurPeriode(Classe, Le(2030, 1, 1), Le(2031, 1, 1)),
            TCardinalDynArray{N});
}

TEST_F(RelationsRessourceEleve, ElevePartiEtRevenuUneFois) {
  // Student 1 leaves group 5 at the end of October and comes back in January; student 2 joins
  // in February.
  const Cardinal LAvant = Relation(Groupe, 5, 1, Le(2026, 9, 1), Le(2026, 10, 31));
  const Cardinal LApres = Relation(Groupe, 5, 1, Le(2027, 1, 4));
  const Cardinal LAutre = Relation(Groupe, 5, 2, Le(2027, 2, 1), Le(2027, 6, 30));
  // Group 6 fills the gap exactly, from the day after the first stay to the day before the return,
  // so student 1 has one group on each date from September on.
  Relation(Groupe, 6, 1, Le(2026, 11, 1), Le(2027, 1, 3));
  // Student 1 has two relations with group 5 but must appear once.
  EXPECT_EQ(FRelations.ElevesDeRessource(5, Groupe).GetTableau(), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(FRelations.ElevesDeRessourceSurPeriode(5, Groupe, Le(2026, 11, 1), Le(2026, 12, 31)).Count(), 0);
  // Relations on either side of the gap, none in it; the group is not empty in February.
  EXPECT_FALSE(FRelations.RessourceAElevesSurPeriode(5, Groupe, Le(2026, 11, 1), Le(2026, 12, 31)));
  EXPECT_TRUE(FRelations.RessourceAElevesSurPeriode(5, Groupe, Le(2027, 2, 1), Le(2027, 2, 1)));
  EXPECT_FALSE(FRelations.RessourceAElevesSurPeriode(6, Groupe, Le(2027, 2, 1), Le(2027, 2, 1)));
  EXPECT_EQ(FRelations.RelationsDeRessourceEtEleveSurPeriode(1, Groupe, 5, 0, DateSansFin),
            (TCardinalDynArray{LAvant, LApres}));
  // The period touches both stays of student 1 and the later one wins. The next period stops
  // before January 4, so the first stay is the answer, and student 2, who has not joined by then,
  // gives 0.
  EXPECT_EQ(FRelations.DerniereRelationDeRessourceEtEleveSurPeriode(1, Groupe, 5, Le(2026, 10, 1), Le(2027, 3, 1)),
            LApres);
  EXPECT_EQ(FRelations.DerniereRelationDeRessourceEtEleveSurPeriode(1, Groupe, 5, Le(2026, 10, 1), Le(2026, 12, 1)),
            LAvant);
  EXPECT_EQ(FRelations.DerniereRelationDeRessourceEtEleveSurPeriode(2, Groupe, 5, Le(2026, 10, 1), Le(2026, 12, 1)),
            0u);
  // Group 6 in between: the student's groups by date.
  EXPECT_EQ(FRelations.RessourcesDElevePourGenreALaDate(Groupe, 1, Le(2026, 12, 1)).GetTableau(),
            std::vector<Cardinal>{6});
  // October 31 is the last day of the first stay and January 4 the first day of the second, so
  // group 5 is reached twice and still listed once, with group 6 between.
  EXPECT_EQ(FRelations.RessourcesDElevePourGenreSurPeriode(Groupe, 1, Le(2026, 10, 31), Le(2027, 1, 4)).GetTableau(),
            (std::vector<Cardinal>{5, 6}));
  // The order here follows the end dates: October 31, June 30, then no end. Sorting by start or by
  // creation would put LApres before LAutre.
  EXPECT_EQ(FRelations.NumerosRelationsDeRessource(5, Groupe), (TCardinalDynArray{LAvant, LAutre, LApres}));
  EXPECT_EQ(FRelations.NumerosRelationsDElevePourGenre(Groupe, 2), TCardinalDynArray{LAutre});
  EXPECT_EQ(FRelations.PremiereRelationDElevePourGenre(Groupe, 2), LAutre);
  EXPECT_EQ(FRelations.PremiereRelationDElevePourGenre(Classe, 2), 0u);
  EXPECT_EQ(FRelations.NumerosRelationsDEleve(1).size(), 3u);
  // The date given is the relation's exact end, not a day within it: October 30 finds nothing
  // although the student is in the group that day, and an open relation is found with DateSansFin.
  EXPECT_EQ(FRelations.ChercherRelation(Groupe, 5, 1, Le(2026, 10, 31)), LAvant);
  EXPECT_EQ(FRelations.ChercherRelation(Groupe, 5, 1, DateSansFin), LApres);
  EXPECT_EQ(FRelations.ChercherRelation(Groupe, 5, 1, Le(2026, 10, 30)), 0u);
}

TEST_F(RelationsRessourceEleve, DatesIncoherentesEtRelationOuverteUnique) {
  const Cardinal LInverse = Relation(PartieDivision, 2, 1, Le(2027, 1, 2), Le(2027, 1, 1));
  // A relation that starts and ends on the same day lasts one day and is coherent. The inverted
  // one below belongs to another genre, so neither may appear in the class parts' list.
  Relation(PartieDivision, 2, 2, Le(2027, 1, 1), Le(2027, 1, 1));
  Relation(Classe, 2, 3, Le(2027, 1, 3), Le(2027, 1, 1));
  EXPECT_EQ(FRelations.NumerosRelationsIncoherentes(PartieDivision), TCardinalDynArray{LInverse});
  EXPECT_EQ(FRelations.NumerosRelationsIncoherentes(Groupe), TCardinalDynArray{});

  EXPECT_NE(Relation(Classe, 4, 1, Le(2026, 9, 1)), 0u);
  EXPECT_THROW(Relation(Classe, 4, 1, Le(2027, 1, 1)), EExceptionCreationImpossible);  // a second open relation is refused
  EXPECT_NE(Relation(Classe, 4, 1, Le(2026, 1, 1), Le(2026, 6, 30)), 0u);  // a closed one is not
}

TEST_F(RelationsRessourceEleve, ReferencesEleveEtRessourceDeSonGenre) {
  // Adds a row holding only its table's defaults, whatever the table, by taking the record type
  // from the table itself. The checks are skipped because such a row serves only as a target for
  // references.
  auto Vide = [](auto& ATable) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement L{};
    ATable.InitialiserContenu(L);
    return ATable.CreerArticleSansControle(L);
  };
  const Cardinal LEleve = Vide(*test::TableEleves(*FBase));
  const Cardinal LClasse = Vide(*FBase->Table<TXiClasse>());
  const Cardinal LGroupe = Vide(*FBase->Table<TXiGroupe>());
  // Uses the checked Creer, unlike the fixture's Relation, so both the student and the resource
  // are looked up.
  auto Creer = [&](TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    TypeRelationRessourceEleve R{};
    FRelations.InitialiserContenu(R);
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    return FRelations.Creer(R);
  };
  EXPECT_NE(Creer(Classe, LClasse, LEleve), 0u);
  EXPECT_NE(Creer(Groupe, LGroupe, LEleve), 0u);
  // Only one group was created, so the next number has no row.
  EXPECT_THROW(Creer(Groupe, LGroupe + 1, LEleve), EExceptionReferencementInvalide);
  // The number does exist, but as a class: the genre decides which table is searched, and the
  // class parts have no row.
  EXPECT_THROW(Creer(PartieDivision, LClasse, LEleve), EExceptionReferencementInvalide);  // no class part
  EXPECT_THROW(Creer(Classe, 0, LEleve), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(Classe, LClasse, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(Classe, LClasse, LEleve + 1), EExceptionReferencementInvalide);
  // Only the two accepted relations remain: a refused creation leaves no row behind.
  EXPECT_EQ(FRelations.NombreArticles(), 2u);
}

}  // namespace
}  // namespace qv
