// The sanctions' default criteria: the week of today within the year's first 365 days from the
// start of its first week, else the second week, over the grid's open days; the deciders and
// natures with 0 among them; emptied.
#include "AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "school/helpers/VltSanction.h"
#include "school/tables/assessment/TableDor_NatureSanction.h"
#include "school/tables/core/TableDor_Personnel.h"

namespace qv {
namespace {

class VltSanction : public test::BaseCourante {};

TEST_F(VltSanction, CriteresParDefaut) {
  PreparerAnnee(*FBase);  // weeks from Monday 2026-08-31, five open days
  const TDateTime S = FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine();
  ASSERT_EQ(S, Date(2026, 8, 31));
  TypePersonnel P{};
  P.Ident = 801;
  P.Nom = u"CPE";
  P.AutoriseSanction = true;
  const Cardinal Decideur = FBase->Table<TXiPersonnel>()->CreerArticleSansControle(P);
  P.Ident = 802;
  P.Nom = u"Surveillant";
  P.AutoriseSanction = false;
  FBase->Table<TXiPersonnel>()->CreerArticleSansControle(P);
  TypeNatureSanction N{};
  N.Ident = 803;
  N.Libelle = u"Blâme";
  const Cardinal Nature = FBase->Table<TXiNatureSanction>()->CreerArticleSansControle(N);

  const struct {
    TDateTime Aujourdhui, Debut, Fin;
  } Cas[] = {
      {Date(2026, 9, 16) + 0.75, Date(2026, 9, 14), Date(2026, 9, 18)},  // the week of today, its time dropped
      {S + 364, S + 364, S + 368},                                        // the last day still in
      {S + 365, Date(2026, 9, 7), Date(2026, 9, 11)},                     // past it: the second week
      {S - 1, Date(2026, 9, 7), Date(2026, 9, 11)},                       // before the year
  };
  TypeCriteresExtractionSanction C;
  for (const auto& K : Cas) {
    InitialiserCriteresExtractionSanction(C, K.Aujourdhui);
    EXPECT_EQ(C.DatesDemande.Debut, K.Debut) << K.Aujourdhui;
    EXPECT_EQ(C.DatesDemande.Fin, K.Fin) << K.Aujourdhui;
  }
  EXPECT_EQ(C.TabDecideur.GetTableau(), (std::vector<Cardinal>{0, Decideur}));
  EXPECT_TRUE(C.TabNature.Contient(0));
  EXPECT_TRUE(C.TabNature.Contient(Nature));
  ViderCriteresExtractionSanction(C);
  EXPECT_EQ(C.TabNature.Count(), 0);
  EXPECT_EQ(C.DatesDemande.Debut, 0);
}

}  // namespace
}  // namespace qv
