// Week-set queries in a school base whose year runs from Tuesday 1 September 2026 to Wednesday 30
// June 2027 on a Monday-to-Friday grid: 44 grid weeks from Monday 31 August, week k starting
// 7 (k - 1) days later. The closed weeks follow the holidays, the open days and the dates without
// being told, a rollback included; the weeks of the periods a week set meets; the A and B parts
// of a week set moved onto a shifted year.
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "tables/XiCS.h"

#include "AideCalendrier.h"
#include "AideSemaines.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class RequetesDomaines : public testing::Test {
 protected:
  RequetesDomaines() { PreparerAnnee(*FBase); }
  Cardinal Ferie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie L{};
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    return FJoursFeries.Creer(L);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TParametresGrille& FGrille = *FBase->Parametres<TParametresGrille>();
  TParametresAnnee& FAnnee = *FBase->Parametres<TParametresAnnee>();
  TXiJourFerie& FJoursFeries = *FBase->Table<TXiJourFerie>();
  TRequetesDomaines& FDomaines = *FBase->Requetes<TRequetesDomaines>();
};

TEST_F(RequetesDomaines, SemainesFermees) {
  struct TCas {
    const char* FQuoi;
    std::vector<std::array<TDateTime, 2>> FFeries;
    TypeDomaine FFermees;
  };
  ASSERT_EQ(FAnnee.GetPremiereDateSemaine(), Date(2026, 8, 31));
  const TypeDomaine LApresAnnee = Semaines(45, 52);
  const TCas cCas[] = {
      {"sans jour férié: les semaines après les 44 de la grille", {}, LApresAnnee},
      {"deux semaines entières, samedi au dimanche",
       {{Date(2026, 10, 17), Date(2026, 11, 1)}},
       Semaines(8, 9) + LApresAnnee},
      {"du lundi au jeudi: le vendredi reste ouvert", {{Date(2026, 12, 21), Date(2026, 12, 24)}}, LApresAnnee},
      {"hors des semaines de la grille, ou à des dates sans mesure",
       {{Date(2026, 8, 1), Date(2026, 8, 30)}, {Date(2027, 7, 12), Date(2027, 7, 16)}, {1e300, 2e300}, {-2e300, -1e300}},
       LApresAnnee},
  };
  for (const TCas& C : cCas) {
    FJoursFeries.Vider();
    for (const auto& F : C.FFeries) Ferie(F[0], F[1]);
    EXPECT_EQ(FDomaines.DomaineSemainesFermees(), C.FFermees) << C.FQuoi;
  }
  // Week 1's Monday is before the year, its other days are open; so is week 44 up to Wednesday.
  EXPECT_FALSE(FDomaines.DomaineSemainesFermees().Contient(1));
  EXPECT_EQ(FDomaines.NombreSemainesOuvertes(DomaineAnneeComplete), 44);
  Ferie(Date(2026, 10, 17), Date(2026, 11, 1));
  EXPECT_EQ(FDomaines.NombreSemainesOuvertes(DomaineAnneeComplete), 42);
  EXPECT_EQ(FDomaines.NombreSemainesOuvertes(Semaines(5, 10)), 4);
  EXPECT_EQ(FDomaines.NombreSemainesOuvertes(DomaineVide), 0);
}

TEST_F(RequetesDomaines, SemainesFermeesSuiventLaBaseSansQuOnLesInvalide) {
  const TypeDomaine LApresAnnee = Semaines(45, 52);
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), LApresAnnee);

  // A holiday added, then rolled back.
  TypeTransactionXi LTransaction = FJoursFeries.DebuterTransaction();
  Ferie(Date(2026, 10, 17), Date(2026, 11, 1));
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(8, 9) + LApresAnnee);
  LTransaction.Annuler();
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), LApresAnnee);

  // A holiday moved by a week.
  const Cardinal LFerie = Ferie(Date(2026, 10, 19), Date(2026, 10, 23));
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(8, 8) + LApresAnnee);
  TypeJourFerie L = FJoursFeries.Lire(LFerie);
  L.DateDebut += 7;
  L.DateFin += 7;
  FJoursFeries.Modifier(LFerie, &L);
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(9, 9) + LApresAnnee);
  FJoursFeries.Supprimer(LFerie);

  // The year ends on Friday 28 May: 39 grid weeks.
  FAnnee.SetPremiereEtDerniereDate(true, Date(2027, 5, 28), Date(2026, 9, 1));
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(40, 52));
  // Monday the only open day: week 1's Monday is before the year.
  FGrille.SetJoursOuvres({true, false, false, false, false, false, false});
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(1, 1) + Semaines(40, 52));

  EXPECT_TRUE(FDomaines.InvaliderSemainesFermees());
  EXPECT_FALSE(FDomaines.InvaliderSemainesFermees());
  EXPECT_EQ(FDomaines.DomaineSemainesFermees(), Semaines(1, 1) + Semaines(40, 52));
}

TEST_F(RequetesDomaines, DomaineEtenduAuxPeriodes) {
  TXiPeriodeCalendrier& LPeriodes = *FBase->Table<TXiPeriodeCalendrier>();
  TypeAlternance LAlternance{};
  LAlternance.Code = u"H";
  const Cardinal LH = FBase->Table<TXiAlternance>()->Creer(LAlternance);
  const auto Periode = [&](const char16_t* ALibelle, TypeDomaine ADomaine) { return CreerPeriode(*FBase, ALibelle, ADomaine); };
  const auto Calendrier = [&](const char16_t* ALibelle, std::initializer_list<Cardinal> APeriodes) {
    return CreerCalendrier(*FBase, ALibelle, LH, APeriodes);
  };

  // The full year alone: all weeks whatever meets it.
  const Cardinal LAnnee = Periode(u"Année", DomaineAnneeComplete);
  LPeriodes.SetNumeroPeriodeAnneeComplete(LAnnee);
  EXPECT_EQ(FDomaines.DomaineEtenduAuxPeriodes(Semaines(3, 3), 0), DomaineAnneeComplete);
  const Cardinal LT1 = Periode(u"T1", Semaines(1, 14)), LT2 = Periode(u"T2", Semaines(15, 28)),
                 LT3 = Periode(u"T3", Semaines(29, 44));
  const Cardinal LTrimestres = Calendrier(u"Trimestres", {LT1, LT2, LT3}), LAnnuel = Calendrier(u"Annuel", {LAnnee});
  const Cardinal LDeuxTrimestres = Calendrier(u"T1 et T2", {LT1, LT2});
  struct TCas {
    const char* FQuoi;
    TypeDomaine FSemaines;
    Cardinal FCalendrier;
    TypeDomaine FAttendu;
  };
  const TCas cCas[] = {
      {"le premier trimestre", Semaines(3, 3), LTrimestres, Semaines(1, 14)},
      {"sans calendrier, toutes les périodes", Semaines(3, 3), 0, Semaines(1, 14)},
      {"deux trimestres", Semaines(14, 15), LTrimestres, Semaines(1, 28)},
      {"un trimestre qui n'est pas du calendrier", Semaines(30, 30), LDeuxTrimestres, DomaineVide},
      {"les trois couvrent les semaines de l'année", Semaines(10, 40), LTrimestres, DomaineAnneeComplete},
      {"l'année seule au calendrier", Semaines(3, 3), LAnnuel, DomaineAnneeComplete},
      {"aucune semaine", DomaineVide, LTrimestres, DomaineVide},
  };
  for (const TCas& C : cCas)
    EXPECT_EQ(FDomaines.DomaineEtenduAuxPeriodes(C.FSemaines, C.FCalendrier), C.FAttendu) << C.FQuoi;
}

TEST_F(RequetesDomaines, DecalerDomainesAB) {
  // The year's A weeks are the odd weeks 1 to 43, its B weeks the even weeks 2 to 44.
  TypeDomaine LA, LB;
  for (Integer S = 1; S <= 44; ++S) (S % 2 ? LA : LB).Inclure(S);
  FAnnee.SetDomaineFrequence(QZ1, LA);
  FAnnee.SetDomaineFrequence(QZ2, LB);
  // A week set holding weeks 1, 3 and 43 in A, 2 and 44 in B.
  TypeDomaine LPartA, LPartB;
  for (Integer S : {1, 3, 43}) LPartA.Inclure(S);
  for (Integer S : {2, 44}) LPartB.Inclure(S);
  TypeDomaine LPaires, LImpaires;
  for (Integer S = 1; S <= 52; ++S) (S % 2 ? LImpaires : LPaires).Inclure(S);
  const auto Plus = [](TypeDomaine D, std::initializer_list<Integer> ASemaines) {
    for (Integer S : ASemaines) D.Inclure(S);
    return D;
  };
  struct TCas {
    const char* FQuoi;
    Integer FDecalage, FNombreCible, FNombre;
    TypeDomaine FA, FB;
  };
  const TCas cCas[] = {
      {"sans décalage", 1, 52, 52, LPartA, LPartB},
      // Source week 3 is target week 1.
      {"décalage de deux semaines", 3, 52, 52, Plus({}, {1, 41}), Plus({}, {42})},
      // Two target weeks before the source's first: A (week 1 held) then B (week 2 held).
      {"deux semaines avant la source", -1, 52, 52, Plus({}, {1, 3, 5, 45}), Plus({}, {2, 4, 46})},
      // One target week before the source's first: B (week 2 held).
      {"une semaine avant la source", 0, 52, 52, Plus({}, {2, 4, 44}), Plus({}, {1, 3, 45})},
      // Target weeks 41 to 44 after the source's 40: A, B, A, B from weeks 43 and 44.
      {"la cible dépasse la source", 1, 44, 40, Plus({}, {1, 3, 41, 43}), Plus({}, {2, 42, 44})},
      // 2^31 + 1 weeks before the source, an odd count: B first, every target week filled.
      {"des bornes extrêmes", -2147483647 - 1, 2147483647, 2147483647, LPaires, LImpaires},
  };
  for (const TCas& C : cCas) {
    TypeDomaine LResultatA, LResultatB;
    FDomaines.DecalerDomainesAB(C.FDecalage, C.FNombreCible, C.FNombre, LPartA, LPartB, LResultatA, LResultatB);
    EXPECT_EQ(LResultatA, C.FA) << C.FQuoi;
    EXPECT_EQ(LResultatB, C.FB) << C.FQuoi;
  }
}

}  // namespace
}  // namespace qv
