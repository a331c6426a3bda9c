// Week vectors (wrapping arithmetic limited to a filter, homogeneity, comparisons), the weeks a
// resource is really present in a course under a planned substitution, and the refusal tallies.
#include "school/tables/timetable/Type_SubstitutionRessources.h"
#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"
#include "school/tables/timetable/VecteurSemaineCardinal.h"

#include "AideRelationsCours.h"

namespace qv {
namespace {

TVecteurSemaineCardinal Uniforme(Cardinal AValeur) {
  TVecteurSemaineCardinal V;
  V.Incrementer(DomaineAnneeComplete, AValeur);
  return V;
}

TEST(VecteurSemaineCardinal, ArithmetiqueFiltree) {
  TVecteurSemaineCardinal V = Uniforme(4);
  V.Soustraire(Uniforme(5), Semaines(1, 2));
  EXPECT_EQ(V[1], 4294967295u);  // wraps
  EXPECT_EQ(V[3], 4u);           // outside the filter
  V.Multiplier(2);
  EXPECT_EQ(V[3], 8u);
  EXPECT_EQ(V[1], 4294967294u);

  TVecteurSemaineCardinal W = Uniforme(7);
  W.OpererScalaire(TVecteurSemaineCardinal::opAjouter, 100, DomaineVide);  // empty filter: nothing
  EXPECT_EQ(W, Uniforme(7));
  W.GarderMin(3, Semaines(50, 52));
  W.GarderMax(Uniforme(9), Semaines(1, 1));
  EXPECT_EQ(W[52], 3u);
  EXPECT_EQ(W[1], 9u);
  EXPECT_EQ(W[2], 7u);
  W.Incrementer(52, 1);
  W.Decrementer(2, 7);
  W.Incrementer(53, 1);  // outside the year: nothing
  EXPECT_EQ(W[52], 4u);
  EXPECT_EQ(W[2], 0u);
  EXPECT_EQ(W[53], 0u);

  // The vector form starts at week 1: source values 0..n go to weeks 1..n+1, never past 52.
  const Cardinal cValeurs[60] = {10, 20, 30};
  TVecteurSemaineCardinal X;
  X.OpererVecteur(TVecteurSemaineCardinal::opAjouter, cValeurs, 51, DomaineAnneeComplete, 59);
  EXPECT_EQ(X[51], 10u);
  EXPECT_EQ(X[52], 20u);
  X.Vider();
  EXPECT_EQ(X, TVecteurSemaineCardinal());
}

TEST(VecteurSemaineCardinal, HomogeneiteEtComparaisons) {
  TVecteurSemaineCardinal V = Uniforme(3);
  Cardinal Val = 99;
  EXPECT_TRUE(V.ValeurHomogene(DomaineVide, Val));
  EXPECT_EQ(Val, 0u);
  EXPECT_TRUE(V.ValeurHomogene(Semaines(1, 52), Val));
  EXPECT_EQ(Val, 3u);
  V.Incrementer(10, 1);
  EXPECT_FALSE(V.ValeurHomogene(Semaines(9, 11), Val));
  EXPECT_TRUE(V.ValeurHomogene(Semaines(10, 10), Val));
  EXPECT_EQ(Val, 4u);

  EXPECT_TRUE(Uniforme(3).OuEstPlusGrand(3).EstVide());
  EXPECT_EQ(V.OuEstPlusGrand(3), Semaines(10, 10));
  EXPECT_EQ(V.OuEstPlusPetit(4), Semaines(1, 52) - Semaines(10, 10));
  EXPECT_EQ(V.OuEstEgal(4), Semaines(10, 10));
  TVecteurSemaineCardinal Seuils = Uniforme(3);
  Seuils.Incrementer(20, 5);
  EXPECT_EQ(V.OuEstPlusGrand(Seuils), Semaines(10, 10));
  EXPECT_EQ(V.OuEstPlusPetit(Seuils), Semaines(20, 20));
}

class SubstitutionRessources : public TAideRelationsCours {};

TEST_F(SubstitutionRessources, PresenceDuRemplaceEtDuRemplacant) {
  const Cardinal LDupont = UnProfesseur(1, u"DUPONT"), LMartin = UnProfesseur(2, u"MARTIN");
  const Cardinal LCours = Cours(0, 2);
  TypeCours C = FCours.Lire(LCours);
  C.DomainePotentiel = Semaines(1, 40);
  FCours.ModifierArticleSansControle(LCours, C);
  const Cardinal LLien = Relier(LCours, Professeur, LDupont, Semaines(1, 30));

  TSubstitutionRessources S(FBase.get(), DomaineAnneeComplete);
  EXPECT_EQ(S.DomainePresence(Professeur, LDupont, LCours), Semaines(1, 30));  // no vector: the link's weeks
  S.Vecteur(LLien).Incrementer(Semaines(10, 12), LMartin);
  EXPECT_EQ(S.DomainePresence(Professeur, LDupont, LCours), Semaines(1, 30) - Semaines(10, 12));
  EXPECT_EQ(S.DomainePresence(Professeur, LMartin, LCours), Semaines(10, 12));
  // The replacing teacher takes the weeks of the potential weeks, even beyond the link's.
  S.Vecteur(LLien).Incrementer(Semaines(35, 45), LMartin);
  EXPECT_EQ(S.DomainePresence(Professeur, LMartin, LCours), Semaines(10, 12) + Semaines(35, 40));
  // The filter of creation limits everything.
  TSubstitutionRessources F(FBase.get(), Semaines(11, 20));
  F.Vecteur(LLien).Incrementer(Semaines(10, 12), LMartin);
  EXPECT_EQ(F.DomainePresence(Professeur, LMartin, LCours), Semaines(11, 12));
  EXPECT_EQ(F.DomainePresence(Professeur, LDupont, LCours), Semaines(13, 20));

  TypeEnsembleCardinal T;
  T.Initialiser();
  S.AjouterNumerosSubstituesPar(LMartin, Semaines(1, 9), T);
  EXPECT_EQ(T.Count(), 0);
  S.AjouterNumerosSubstituesPar(LMartin, Semaines(12, 12), T);
  EXPECT_TRUE(T.Contient(LLien));
}

TEST(RefusMultiple, CompteFusionEtEnsemble) {
  TypeRefusMultiple A{{CODE_REFUS_SUPERPOSITION, 1}};
  AjouterRefusMultiple(A, {{CODE_REFUS_SUPERPOSITION, 2}, {CODE_REFUS_COURS_FILS, 1}});
  EXPECT_EQ(A, (TypeRefusMultiple{{CODE_REFUS_SUPERPOSITION, 3}, {CODE_REFUS_COURS_FILS, 1}}));

  TypeRefusMultiple B;
  EXPECT_FALSE(AjouterRefus(B, {}));
  EXPECT_TRUE(AjouterRefus(B, {CODE_REFUS_NON_IMPLEMENTE, CODE_REFUS_COURS_INEXISTANT}));
  AjouterCodeRefus(B, CODE_REFUS_NON_IMPLEMENTE);
  // Each code once, in increasing order, then counted.
  EXPECT_EQ(B, (TypeRefusMultiple{{CODE_REFUS_COURS_INEXISTANT, 1}, {CODE_REFUS_NON_IMPLEMENTE, 2}}));
  EXPECT_EQ(RefusMultipleEnRefus(B), (TypeRefus{CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_NON_IMPLEMENTE}));
  static_assert(sizeof(TypeRefus) == 5);  // room for codes 0 to 39

  TypeResultatPlacement R{{1, 2}, {rasJourFerie}, {CODE_REFUS_PARTIEL}};
  EXPECT_FALSE(ViderResultatPlacement(R));
  EXPECT_TRUE(R.CousinsGenants.empty() && R.ConditionsBloquantes.EstVide() && R.Refus.EstVide());
}

TEST(RefusMultiple, LesTrenteQuatreCodesDansLOrdre) {
  struct TCode {
    TypeCodeRefus FCode;
    Integer FOrdre;
  };
  const TCode cCodes[] = {
      {CODE_REFUS_OK, 0}, {CODE_REFUS_COURS_INEXISTANT, 1}, {CODE_REFUS_COURS_CLOTURE, 2},
      {CODE_REFUS_COURS_VERROUILLE, 3}, {CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, 4}, {CODE_REFUS_COURS_FILS, 5},
      {CODE_REFUS_COURS_NON_PERE, 6}, {CODE_REFUS_COURS_NON_PLACE, 7}, {CODE_REFUS_COURS_PLACE, 8},
      {CODE_REFUS_REFERENCE_INVALIDE, 9}, {CODE_REFUS_COURS_NON_SIMPLE, 10}, {CODE_REFUS_CORRECTION_REFERENCEMENT, 11},
      {CODE_REFUS_SUPERPOSITION, 12}, {CODE_REFUS_CONDITIONS_SPECIFIQUES, 13}, {CODE_REFUS_PLACEMENT_INVALIDE, 14},
      {CODE_REFUS_COENSEIGNEMENT, 15}, {CODE_REFUS_MULTIPLICITE, 16}, {CODE_REFUS_DOMAINE_INVALIDE, 17},
      {CODE_REFUS_CALENDRIER_INCOMPATIBLE, 18}, {CODE_REFUS_SUPERPOSITION_MEME_COURS, 19},
      {CODE_REFUS_GROUPE_INVALIDE, 20}, {CODE_REFUS_TRANSACTION, 21}, {CODE_REFUS_CORRECTION_FILS, 22},
      {CODE_REFUS_GROUPE_INDIVISIBLE, 23}, {CODE_REFUS_PARTIEL, 24}, {CODE_REFUS_OPERATION_COMPOSANTE, 25},
      {CODE_REFUS_STATUS_COURS, 26}, {CODE_REFUS_FRACTIONNEMENT, 27}, {CODE_REFUS_TROP_AGENCEMENTS, 28},
      {CODE_REFUS_FAIRE_PLACE_SUBSTITUT, 29}, {CODE_REFUS_GAEV_INCOMPATIBLE, 30}, {CODE_REFUS_ANORMAL, 31},
      {CODE_REFUS_EXCEPTION, 32}, {CODE_REFUS_NON_IMPLEMENTE, 33}};
  EXPECT_EQ(std::size(cCodes), static_cast<size_t>(cNombreCodesRefus));
  for (const auto& C : cCodes) EXPECT_EQ(static_cast<Integer>(C.FCode), C.FOrdre);
}

}  // namespace
}  // namespace qv
