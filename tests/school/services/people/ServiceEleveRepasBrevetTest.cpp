// The students' weekly meals and their planned meal absences, and the exam information at the
// level "P3" that the regional-language option, the head teacher's opinion and a new student
// reach.
#include <gtest/gtest.h>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "core/base/DateHeure.h"
#include "services/ExceptionsServices.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {
namespace {

using test::ServicesEleves;

constexpr TypeRepasEleve cLesDeux{RepasMidi, RepasSoir};

// A Monday-to-Friday grid, a year from Monday 31 August 2026, and a clock on Wednesday 9
// September 2026 (the year's second week).
class ServiceEleveRepas : public ServicesEleves {
 protected:
  ServiceEleveRepas() {
    TypeValeursGrille G;
    TParametresGrille::ValeursParDefautGrille(G);
    G.JoursOuvres = {true, true, true, true, true, false, false};
    G.PremierJourSemaine = 2;  // Monday
    FBase->Parametres<TParametresGrille>()->Initialiser(G);
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 4),
                                                                      EncodeDate(2026, 8, 31));
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 9, 9) + 0.5; });
  }
  ~ServiceEleveRepas() override { DefinirHorloge(FHorloge); }

  TXiAbsenceRepas& Absences() { return *FBase->Table<TXiAbsenceRepas>(); }
  // A meal absence of the student on that date with these states for lunch and dinner.
  Cardinal Absence(Cardinal AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas A{};
    A.NumeroEleve = AEleve;
    A.DateRepas = ADate;
    A.GenreAbsenceRepas[RepasMidi] = AMidi;
    A.GenreAbsenceRepas[RepasSoir] = ASoir;
    return Absences().Creer(A);
  }
  TypeRepasEleve Jour(Cardinal AEleve, Integer AJour) { return LireEleve(AEleve).RegimeHebdomadaire[TypeJourGrille(AJour)]; }

  THorloge FHorloge;
};

TEST_F(ServiceEleveRepas, LaSemaineNePrendQueLesJoursOuvresDeLaGrille) {
  const Cardinal N = Eleve(u"Dupont");
  ServiceDesEleves()->ModifierRegimeHebdomadaire(N, cLesDeux, false);
  for (Integer J = 0; J < 7; ++J) EXPECT_EQ(Jour(N, J), J < 5 ? cLesDeux : TypeRepasEleve{}) << J;

  // A regime gives its meals to the open days; none (0) empties the week.
  TypeRegimeEleve R{};
  R.LibelleCourt = u"DP";
  R.GenreRegime = {RepasMidi};
  const Cardinal Regime = FBase->Table<TXiRegimeEleve>()->Creer(R);
  ServiceDesEleves()->ModifierRegimeEleve(N, Regime, false);
  EXPECT_EQ(LireEleve(N).ScolariteActive.NumeroRegimeEleve, Regime);
  EXPECT_EQ(Jour(N, 2), TypeRepasEleve{RepasMidi});
  ServiceDesEleves()->ModifierRegimeEleve(N, 0, false);
  EXPECT_EQ(Jour(N, 2), TypeRepasEleve{});
  // An unknown regime or day changes nothing.
  EXPECT_THROW(ServiceDesEleves()->ModifierRegimeEleve(N, Regime + 100, false), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceDesEleves()->ModifierRegimeQuotidien(N, cLesDeux, 7, false), ERangeError);
  for (Integer J = 0; J < 7; ++J) EXPECT_EQ(Jour(N, J), TypeRepasEleve{}) << J;
}

TEST_F(ServiceEleveRepas, EnleverLeSoirEfface_OuAllegeLesAbsencesPrevues) {
  const Cardinal N = Eleve(u"Dupont");
  ServiceDesEleves()->ModifierRegimeHebdomadaire(N, cLesDeux, false);
  const TypeSetEtatAbsenceRepas Prevue{EAR_Prevue}, Aucun{};
  // Tuesdays (grid day 1) from the clock's week on, one Wednesday, one Tuesday of the week before.
  const Cardinal SoirSeul = Absence(N, EncodeDate(2026, 9, 15), Aucun, Prevue);
  const Cardinal AvecMidi = Absence(N, EncodeDate(2026, 9, 22), Prevue, {EAR_Prevue, EAR_Effective});
  const Cardinal CetteSemaine = Absence(N, EncodeDate(2026, 9, 8), Aucun, Prevue);
  const Cardinal Mercredi = Absence(N, EncodeDate(2026, 9, 16), Aucun, Prevue);
  const Cardinal Passee = Absence(N, EncodeDate(2026, 9, 1), Aucun, Prevue);

  ServiceDesEleves()->ModifierRegimeQuotidien(N, {RepasMidi}, 1, true);

  EXPECT_EQ(Jour(N, 1), TypeRepasEleve{RepasMidi});
  EXPECT_FALSE(Absences().ArticleExiste(SoirSeul));
  EXPECT_FALSE(Absences().ArticleExiste(CetteSemaine));
  const TypeAbsenceRepas A = Absences().Lire(AvecMidi);
  EXPECT_EQ(A.GenreAbsenceRepas[RepasMidi], Prevue);
  EXPECT_EQ(A.GenreAbsenceRepas[RepasSoir], TypeSetEtatAbsenceRepas{EAR_Effective});
  for (const Cardinal Garde : {Mercredi, Passee}) EXPECT_EQ(Absences().Lire(Garde).GenreAbsenceRepas[RepasSoir], Prevue);

  // The whole week without meals clears both meals of the planned absences left.
  ServiceDesEleves()->ModifierRegimeHebdomadaire(N, {}, true);
  EXPECT_FALSE(Absences().ArticleExiste(Mercredi));
  EXPECT_EQ(Absences().Lire(AvecMidi).GenreAbsenceRepas[RepasMidi], Aucun);
  EXPECT_TRUE(Absences().ArticleExiste(Passee));
}

TEST_F(ServiceEleveRepas, AjouterOuEnleverUnRepasAChaqueJourGardeLesAbsences) {
  const TCardinalDynArray Deux{Eleve(u"A"), Eleve(u"B")};
  ServiceDesEleves()->ModifierRegimeHebdomadaire(Deux[0], cLesDeux, false);
  const Cardinal Prevue = Absence(Deux[0], EncodeDate(2026, 9, 15), {}, {EAR_Prevue});
  const TRef<IResultat> R = ServiceDesEleves()->ModifierRepasSoirTableau(Deux, false, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 2);
  EXPECT_EQ(Jour(Deux[0], 0), TypeRepasEleve{RepasMidi});
  EXPECT_TRUE(Absences().ArticleExiste(Prevue));
  // Adding a meal reaches every day of the week, the closed ones too.
  ServiceDesEleves()->ModifierRepasMidiTableau(Deux, true, OOT_AnnulerSiErreur);
  for (Integer J = 0; J < 7; ++J) EXPECT_TRUE(Jour(Deux[1], J).Contient(RepasMidi)) << J;
}

// The exam information at the level "P3".
class ServiceEleveBrevet : public ServicesEleves {
 protected:
  Cardinal PalierP3() {
    TypePalier P{};
    P.Libelle = u"Palier 3";
    P.Code = u"P3";
    P.Ordre = 3;
    return FBase->Table<TXiPalier>()->Creer(P);
  }
  TXiInfosBrevetEleve& Infos() { return *FBase->Table<TXiInfosBrevetEleve>(); }
};

TEST_F(ServiceEleveBrevet, LOptionDeLangueRegionaleCreeLaFicheP3QuiManque) {
  const Cardinal N = Eleve(u"Dupont");
  // Without the level "P3" the option has nowhere to put its evaluation: refused, unchanged.
  EXPECT_THROW(ServiceDesEleves()->ModifierOptionLangueRegionaleA2(N, true), EExceptionArticleInexistant);
  EXPECT_FALSE(LireEleve(N).OptionLangueRegionaleA2);

  const Cardinal P3 = PalierP3();
  // Without the option the evaluation changes nothing.
  ServiceDesEleves()->ModifierEvaluationA2LangueRegionale(N, 2);
  EXPECT_EQ(Infos().GetNumeroInfosBrevetPalierP3(N), 0u);

  ServiceDesEleves()->ModifierOptionLangueRegionaleA2(N, true);
  const Cardinal I = Infos().GetNumeroInfosBrevetPalierP3(N);
  ASSERT_NE(I, 0u);
  EXPECT_EQ(Infos().Lire(I).NumeroPalier, P3);
  EXPECT_EQ(Infos().Lire(I).EvaluationA2LangueRegionale, 1u);
  ServiceDesEleves()->ModifierEvaluationA2LangueRegionale(N, 3);
  EXPECT_EQ(Infos().GetListeInfosBrevetDEleve(N), TCardinalDynArray{I});
  EXPECT_EQ(Infos().Lire(I).EvaluationA2LangueRegionale, 3u);
  // Leaving the option keeps the evaluation (the evaluation 0 then does nothing).
  ServiceDesEleves()->ModifierOptionLangueRegionaleA2(N, false);
  EXPECT_FALSE(LireEleve(N).OptionLangueRegionaleA2);
  EXPECT_EQ(Infos().Lire(I).EvaluationA2LangueRegionale, 3u);
}

TEST_F(ServiceEleveBrevet, UnNouvelEleveALaFicheP3QuandLaBaseALeNiveau) {
  const Cardinal Avant = Eleve(u"Avant");
  EXPECT_TRUE(Infos().GetListeInfosBrevetDEleve(Avant).empty());
  // The opinion needs the record: without it nothing happens; an unknown student raises.
  ServiceDesEleves()->ModifierAvisChefDEtablissement(Avant, 0);
  EXPECT_THROW(ServiceDesEleves()->ModifierAvisChefDEtablissement(Avant + 100, 0), EExceptionArticleInexistant);

  const Cardinal P3 = PalierP3();
  const Cardinal Apres = Eleve(u"Apres");
  const TCardinalDynArray Siennes = Infos().GetListeInfosBrevetDEleve(Apres);
  ASSERT_EQ(Siennes.size(), 1u);
  EXPECT_EQ(Infos().Lire(Siennes[0]).NumeroPalier, P3);
  // An opinion the base does not hold is refused by the table (0 names none).
  EXPECT_THROW(ServiceDesEleves()->ModifierAvisChefDEtablissement(Apres, 7), Exception);
  // Deleting the student takes his exam information with him.
  ServiceDesEleves()->Supprimer(Apres, true, false);
  EXPECT_FALSE(Infos().ArticleExiste(Siennes[0]));
}

}  // namespace
}  // namespace qv
