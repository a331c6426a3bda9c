// Calendar periods and alternation links in a school base: the unique keys, the built-in period
// and link, a new link's defaults, the periods of a calendar by mode, the origin index, the
// alternation of a period and the weeks of several periods.
#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/Requetes_Alternance.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/XiCS.h"

#include "AideSemaines.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class PeriodesCalendrier : public testing::Test {
 protected:
  PeriodesCalendrier() {
    FVide = Alternance(u"VIDE", OCA_Vide);
    FHebdo = Alternance(u"H", OCA_Pre_H);
    FAnnee = Periode(u"Année", DomaineAnneeComplete, OCPC_Pre_AnneeComplete);
    FPeriodes.SetNumeroPeriodeAnneeComplete(FAnnee);
  }

  Cardinal Alternance(const char16_t* ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
    TypeAlternance L{};
    FAlternances.InitialiserContenu(L);
    L.Code = ACode;
    L.OrigineCreation = AOrigine;
    const Cardinal R = FAlternances.Creer(L);
    if (AOrigine != OCA_Utilisateur) FAlternances.SetNumeroParOrigine(AOrigine, R);
    return R;
  }
  Cardinal Calendrier(const char16_t* ALibelle, Cardinal ARang) {
    TypeCalendrier L{};
    L.Libelle = ALibelle;
    L.Rang = ARang;
    return FCalendriers.Creer(L);
  }
  Cardinal Periode(const char16_t* ALibelle, TypeDomaine ADomaine,
                   TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
    TypePeriodeCalendrier L{};
    FPeriodes.InitialiserContenu(L);
    L.Libelle = ALibelle;
    L.DomainePeriode = ADomaine;
    L.OrigineCreation = AOrigine;
    return FPeriodes.Creer(L);
  }
  TypeRelationAlternancePeriodeCalendrierCalendrier Lien(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier,
                                                         TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
    TypeRelationAlternancePeriodeCalendrierCalendrier L{};
    FLiens.InitialiserContenu(L);
    L.NumeroAlternance = AAlternance;
    L.NumeroPeriodeCalendrier = APeriode;
    L.NumeroCalendrier = ACalendrier;
    L.OrigineCreation = AOrigine;
    return L;
  }
  Cardinal Relier(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier,
                  TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Utilisateur) {
    return FLiens.Creer(Lien(AAlternance, APeriode, ACalendrier, AOrigine));
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAlternance& FAlternances = *FBase->Table<TXiAlternance>();
  TXiCalendrier& FCalendriers = *FBase->Table<TXiCalendrier>();
  TXiPeriodeCalendrier& FPeriodes = *FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FLiens =
      *FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  Cardinal FVide = 0, FHebdo = 0, FAnnee = 0;
};

TEST_F(PeriodesCalendrier, ClesUniquesEtArticlesPredefinis) {
  const Cardinal LT1 = Periode(u"T1", Semaines(1, 12), OCPC_Expl_Trimestriel);
  EXPECT_EQ(FPeriodes.ChercherParDomaineEtLibelle(Semaines(1, 12), u"T1"), LT1);
  EXPECT_EQ(FPeriodes.ChercherParDomaineEtLibelle(Semaines(1, 13), u"T1"), 0u);
  EXPECT_NE(Periode(u"T2", Semaines(1, 12), OCPC_Expl_Trimestriel), 0u);  // explicit origins repeat
  EXPECT_ANY_THROW(Periode(u"T1", Semaines(1, 12)));
  EXPECT_ANY_THROW(Periode(u"Autre année", DomaineAnneeComplete, OCPC_Pre_AnneeComplete));

  const TypePeriodeCalendrier LNouvelle = [&] {
    TypePeriodeCalendrier L{};
    FPeriodes.InitialiserContenu(L);
    return L;
  }();
  EXPECT_EQ(LNouvelle.OrigineCreation, OCPC_Utilisateur);
  EXPECT_EQ(LNouvelle.Couleur, cCouleurPeriodeParDefaut);
  EXPECT_FALSE(LNouvelle.EstCloturee);
  EXPECT_FALSE(FPeriodes.EstModifiable(FAnnee));
  EXPECT_FALSE(FPeriodes.EstSupprimable(FAnnee));
  EXPECT_TRUE(FPeriodes.EstSupprimable(LT1));

  // A new link: the empty alternation over the full year, without calendar.
  const TypeRelationAlternancePeriodeCalendrierCalendrier LDefaut = Lien(FVide, FAnnee, 0);
  TypeRelationAlternancePeriodeCalendrierCalendrier LNouveau{};
  FLiens.InitialiserContenu(LNouveau);
  EXPECT_EQ(LNouveau.NumeroAlternance, FVide);
  EXPECT_EQ(LNouveau.NumeroPeriodeCalendrier, FAnnee);
  EXPECT_EQ(LNouveau.NumeroCalendrier, 0u);
  EXPECT_EQ(LNouveau.OrigineCreation, OCRAPCC_Utilisateur);

  const Cardinal LLienVide = Relier(FVide, FAnnee, 0, OCRAPCC_Vide);
  FLiens.SetNumeroRelationParDefaut(LLienVide);
  EXPECT_TRUE(FLiens.EstModifiable(LLienVide));
  EXPECT_FALSE(FLiens.EstSupprimable(LLienVide));
  EXPECT_EQ(FLiens.LienRelationParOrigine(OCRAPCC_Vide), LLienVide);
  EXPECT_ANY_THROW(Relier(FHebdo, FAnnee, 0, OCRAPCC_Vide));
  EXPECT_ANY_THROW(FLiens.Creer(LDefaut));  // the same three again
  const Cardinal LUtilisateur = Relier(FHebdo, LT1, 0);
  EXPECT_NE(LUtilisateur, 0u);
  EXPECT_EQ(FLiens.LienRelationParOrigine(OCRAPCC_Utilisateur), 0u);
  EXPECT_EQ(FLiens.ChercherRelation(FHebdo, LT1, 0), LUtilisateur);
  EXPECT_EQ(FLiens.ChercherRelationAlternanceCalendrierPeriode(FHebdo, 0, LT1), LUtilisateur);
  // The alternation and the period are required, the calendar optional but existing.
  EXPECT_ANY_THROW(Relier(0, LT1, 0));
  EXPECT_ANY_THROW(Relier(FHebdo, 0, 0));
  EXPECT_ANY_THROW(Relier(FHebdo, FAnnee, 99));
}

TEST_F(PeriodesCalendrier, PeriodesDeCalendrierParMode) {
  const Cardinal LC = Calendrier(u"Trimestres", 1), LAutre = Calendrier(u"Autre", 2);
  Relier(FHebdo, FAnnee, LC);
  struct TCas {
    Integer FMode;
    TCardinalDynArray FSeule, FAvecTrimestre;
  };
  const Cardinal LT1 = Periode(u"T1", Semaines(1, 12));
  const TCas cCas[] = {{0, {FAnnee}, {LT1}}, {1, {}, {LT1}}, {2, {FAnnee}, {FAnnee, LT1}}};
  for (const TCas& C : cCas) EXPECT_EQ(FLiens.PeriodesDeCalendrier(LC, C.FMode), C.FSeule) << C.FMode;
  Relier(FHebdo, LT1, LC);
  Relier(FVide, LT1, LC);  // a period once however many links
  for (const TCas& C : cCas) EXPECT_EQ(FLiens.PeriodesDeCalendrier(LC, C.FMode), C.FAvecTrimestre) << C.FMode;
  EXPECT_EQ(FLiens.NombrePeriodesDeCalendrier(LC, 2), 2);

  Relier(FHebdo, FAnnee, LAutre);
  EXPECT_EQ(FLiens.PeriodesPropresDeCalendrier(LC), TCardinalDynArray{LT1});
  EXPECT_EQ(FLiens.CalendriersDePeriode(FAnnee), (TCardinalDynArray{LC, LAutre}));
  EXPECT_TRUE(FLiens.EstPeriodeDeCalendrier(LT1, LC));
  EXPECT_FALSE(FLiens.EstPeriodeDeCalendrier(LT1, LAutre));
}

TEST_F(PeriodesCalendrier, AlternanceDePeriode) {
  const Cardinal LC = Calendrier(u"C", 1);
  const Cardinal LQ1 = Alternance(u"Q1"), LQ2 = Alternance(u"Q2"), LPropre = Alternance(u"P");
  const Cardinal LT1 = Periode(u"T1", Semaines(1, 12)), LT2 = Periode(u"T2", Semaines(13, 24));
  // The full year's own alternations without calendar: Q1 and Q2.
  Relier(LQ1, FAnnee, 0);
  Relier(LQ2, FAnnee, 0);
  Relier(LPropre, LT1, LC);
  EXPECT_EQ(FLiens.AlternanceDePeriode(LT1, LC), LPropre);
  // T2 holds the full year's own alternations: the weekly one.
  Relier(LQ2, LT2, LC);
  Relier(LQ1, LT2, LC);
  EXPECT_EQ(FLiens.AlternanceDePeriode(LT2, LC), FHebdo);
  // Two own alternations that are not the full year's: none.
  Relier(FHebdo, LT1, LC);
  EXPECT_EQ(FLiens.AlternanceDePeriode(LT1, LC), cAucuneAlternance);
  EXPECT_EQ(cAucuneAlternance, 2147483647u);
  EXPECT_EQ(FLiens.AlternancesPropresDePeriode(LT1, LC), (TCardinalDynArray{LPropre, FHebdo}));
  EXPECT_EQ(FLiens.DomaineDAlternance(LQ1), DomaineAnneeComplete);
  EXPECT_EQ(FLiens.DomaineDAlternance(LPropre), Semaines(1, 12));
}

TEST_F(PeriodesCalendrier, AlternanceDeCours) {
  const Cardinal LC = Calendrier(u"C", 1), LAutre = Calendrier(u"Autre", 2);
  auto AlternanceSurLAnnee = [&](const char16_t* ACode, TypeChoixFrequencePlace AChoix, Cardinal ANumerateur = 0) {
    TypeAlternance L{};
    FAlternances.InitialiserContenu(L);
    L.Code = ACode;
    L.ChoixFrequence = AChoix;
    L.DomaineAlternance = DomaineAnneeComplete;
    L.Numerateur = ANumerateur;
    return FAlternances.Creer(L);
  };
  const TRequetesAlternance& LRequetes = *FBase->Requetes<TRequetesAlternance>();
  TypeCours LCours{};
  LCours.Periode = SemaineA;
  LCours.Etat = APoser;
  LCours.NumeroCalendrier = LC;
  LCours.DomainePotentiel = DomaineAnneeComplete;

  // Only a weekly alternation: it shares nothing with week A.
  const Cardinal LH = AlternanceSurLAnnee(u"A", {H}, 3);
  Relier(LH, FAnnee, LC);
  EXPECT_EQ(LRequetes.AlternanceDeCours(LCours), FVide);
  // One sharing week A but linked in another calendar only does not count either.
  Relier(AlternanceSurLAnnee(u"AB", {QZ1, QZ2}), FAnnee, LAutre);
  EXPECT_EQ(LRequetes.AlternanceDeCours(LCours), FVide);
  const Cardinal LQZ12 = AlternanceSurLAnnee(u"B", {QZ1, QZ2});
  Relier(LQZ12, FAnnee, LC);
  EXPECT_EQ(LRequetes.AlternanceDeCours(LCours), LQZ12);
  // Two exact ones: the smaller code; one linked in another calendar only does not count.
  const Cardinal LQZ1d = AlternanceSurLAnnee(u"D", {QZ1}), LQZ1c = AlternanceSurLAnnee(u"C", {QZ1}),
                 LQZ1a = AlternanceSurLAnnee(u"AA", {QZ1});
  Relier(LQZ1d, FAnnee, LC);
  Relier(LQZ1c, FAnnee, LC);
  Relier(LQZ1a, FAnnee, LAutre);
  EXPECT_EQ(LRequetes.AlternanceDeCours(LCours), LQZ1c);
  // Not the whole year and not an A/B course: the empty alternation at once.
  EXPECT_EQ(LRequetes.AlternanceDeCoursSurDomaine(LCours, Semaines(1, 10)), FVide);

  EXPECT_EQ(LRequetes.NumerateurAlternanceHebdomadaire(DomaineAnneeComplete, LC), 3u);
  EXPECT_EQ(LRequetes.NumerateurAlternanceHebdomadaire(DomaineAnneeComplete, LAutre), 0u);
}

TEST_F(PeriodesCalendrier, UneMemoireDesAlternancesVoitChaqueChangementFaitOuDefait) {
  // While a memory lives, each answer is still the rule's: a course of another calendar or of
  // the other week is answered for itself, and every change of the alternations or of their
  // links, made, modified or undone, is seen at the next question.
  const Cardinal LC = Calendrier(u"C", 1), LAutre = Calendrier(u"Autre", 2);
  auto AlternanceSurLAnnee = [&](const char16_t* ACode, TypeChoixFrequencePlace AChoix) {
    TypeAlternance L{};
    FAlternances.InitialiserContenu(L);
    L.Code = ACode;
    L.ChoixFrequence = AChoix;
    L.DomaineAlternance = DomaineAnneeComplete;
    return FAlternances.Creer(L);
  };
  const TRequetesAlternance& LRequetes = *FBase->Requetes<TRequetesAlternance>();
  const TMemoireAlternances LMemoire(LRequetes);
  TypeCours LSemaineA{};
  LSemaineA.Periode = SemaineA;
  LSemaineA.Etat = APoser;
  LSemaineA.NumeroCalendrier = LC;
  LSemaineA.DomainePotentiel = DomaineAnneeComplete;
  TypeCours LAilleurs = LSemaineA;
  LAilleurs.NumeroCalendrier = LAutre;
  TypeCours LSemaineB = LSemaineA;
  LSemaineB.Periode = SemaineB;
  const auto Voulues = [&](const TypeCours& ACours) { return LRequetes.AlternanceDeCours(ACours); };

  // Weeks A and B in C: the best one for both weeks there, none in the other calendar.
  const Cardinal LAB = AlternanceSurLAnnee(u"AB", {QZ1, QZ2});
  Relier(LAB, FAnnee, LC);
  EXPECT_EQ(Voulues(LSemaineA), LAB);
  EXPECT_EQ(Voulues(LAilleurs), FVide);
  EXPECT_EQ(Voulues(LSemaineB), LAB);
  // An exact one for week A made and linked: week A takes it, week B keeps hers.
  const Cardinal LA = AlternanceSurLAnnee(u"A1", {QZ1});
  Relier(LA, FAnnee, LC);
  EXPECT_EQ(Voulues(LSemaineA), LA);
  EXPECT_EQ(Voulues(LSemaineB), LAB);
  // A link made in the other calendar.
  Relier(LAB, FAnnee, LAutre);
  EXPECT_EQ(Voulues(LAilleurs), LAB);
  // An exact one for week B, asked inside the tables' levels, which are then undone.
  const TypeTransactionXi LNiveauAlternances = FAlternances.DebuterTransaction();
  const TypeTransactionXi LNiveauLiens = FLiens.DebuterTransaction();
  const Cardinal LB = AlternanceSurLAnnee(u"B2", {QZ2});
  Relier(LB, FAnnee, LC);
  EXPECT_EQ(Voulues(LSemaineB), LB);
  LNiveauLiens.Annuler();
  LNiveauAlternances.Annuler();
  EXPECT_EQ(Voulues(LSemaineB), LAB);
  // The exact one for week A made weekly: week A goes back to the one of both weeks.
  TypeAlternance LHebdo = FAlternances.Lire(LA);
  LHebdo.ChoixFrequence = {H};
  FAlternances.Modifier(LA, LHebdo);
  EXPECT_EQ(Voulues(LSemaineA), LAB);
}

TEST_F(PeriodesCalendrier, DomaineDePeriodes) {
  const Cardinal LT1 = Periode(u"T1", Semaines(1, 12)), LT3 = Periode(u"T3", Semaines(40, 52));
  EXPECT_EQ(FPeriodes.DomaineDePeriodes({LT1, LT3}), Semaines(1, 12) + Semaines(40, 52));
  EXPECT_EQ(FPeriodes.DomaineDePeriodes({}), DomaineVide);
  EXPECT_THROW(FPeriodes.DomaineDePeriodes({LT1, 999}), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace qv
