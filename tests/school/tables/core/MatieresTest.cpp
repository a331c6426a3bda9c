// Competence pillars, meta-subjects and subjects in a school base: built-in pillars by code,
// the common core's pillars, the modern languages, protected meta-subjects and the empty
// subject, a new subject's and a new MEF's defaults.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/Unicode.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

// Gives each test its own base and direct references to its pillar, meta-subject and subject
// tables. The helpers create one article from the few fields a test cares about and return its
// number, and the refusals they meet pass through as exceptions. Meta-subjects come before the
// subjects that refer to them, and the language checks on subjects go through that reference.
class Matieres : public testing::Test {
 protected:
  Cardinal Pilier(const char16_t* ACode, Integer AOrdre) {
    TypePilierDeCompetence P{};
    P.Code = ACode;
    P.Ordre = AOrdre;
    return FPiliers.Creer(P);
  }
  // The defaults are laid down first, then the label and origin written over them. Several user
  // meta-subjects may exist, but a built-in origin can be used once.
  Cardinal MetaMatiere(const char16_t* ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    TypeMetaMatiere M{};
    FMetaMatieres.InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.OrigineCreation = AOrigine;
    return FMetaMatieres.Creer(M);
  }
  // AMeta 0 means no meta-subject, while an unknown number makes Creer throw. The code keeps its
  // default, so two calls with the same label collide.
  Cardinal Matiere(const char16_t* ALibelle, Integer AValeurTri, Cardinal AMeta = 0) {
    TypeMatiere M{};
    FMatieres.InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.ValeurTriMatiere = AValeurTri;
    M.NumeroMetaMatiere = AMeta;
    return FMatieres.Creer(M);
  }

  // Declared first because the three table references below are initialised from it.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiPilierDeCompetence& FPiliers = *FBase->Table<TXiPilierDeCompetence>();
  TXiMetaMatiere& FMetaMatieres = *FBase->Table<TXiMetaMatiere>();
  TXiMatiere& FMatieres = *FBase->Table<TXiMatiere>();
};

TEST_F(Matieres, PiliersPredefinisParCode) {
  // Written in lower case on purpose: the search for the built-in pillar finds it, yet its code is
  // not the exact built-in one, so it also counts as a user pillar.
  const Cardinal LLve = Pilier(u"lve-a2", 1);
  EXPECT_EQ(FPiliers.GetPilierLVEA2(), LLve);  // found ignoring case
  EXPECT_TRUE(FPiliers.EstPilierLVEA2(LLve));
  EXPECT_TRUE(FPiliers.EstPilierUtilisateur(LLve));  // the code is compared exactly there
  EXPECT_EQ(FPiliers.ChercherParCode(u"lve-a2", false), LLve);
  // The beginning of a code is not enough; the whole code has to match.
  EXPECT_EQ(FPiliers.ChercherParCode(u"LVE-A", false), 0u);
  // With true, neither case nor the spaces around the code count.
  EXPECT_EQ(FPiliers.ChercherParCode(u" LVE-A2 ", true), LLve);

  // Every built-in code but "MATH", created out of order.
  const Cardinal LCivique = Pilier(u"CIVIQ", 6), LInfcom = Pilier(u"INFCOM", 4), LFrancais = Pilier(u"LANGFRANC", 2),
                 LAutonomie = Pilier(u"AUTOINI", 7), LHumain = Pilier(u"HUMAN", 5), LScience = Pilier(u"CSCT", 3);
  // The list has its own sequence: LFrancais, of order 2, comes before LLve, of order 1. LScience
  // exists but is not part of it, and the absent "MATH" simply leaves no entry.
  EXPECT_EQ(FPiliers.NumerosPiliersDuSocle(), (TCardinalDynArray{LFrancais, LLve, LInfcom, LHumain, LCivique, LAutonomie}));
  EXPECT_EQ(FPiliers.NumerosPiliersINFCOM(), (TCardinalDynArray{LInfcom}));
  EXPECT_EQ(FPiliers.GetPilierMATH(), 0u);
  EXPECT_EQ(FPiliers.GetPilierCSCT(), LScience);
  EXPECT_FALSE(FPiliers.EstPilierUtilisateur(LScience));
  EXPECT_TRUE(FPiliers.EstPilierUtilisateur(99));  // a missing pillar reads as empty
  // Here the order field decides, from 1 to 7, whatever the order of creation.
  EXPECT_EQ(FPiliers.NumerosPiliersParOrdre(),
            (TCardinalDynArray{LLve, LFrancais, LScience, LInfcom, LHumain, LCivique, LAutonomie}));
  EXPECT_EQ(FPiliers.ChercherParOrdre(4), LInfcom);
  // Seven pillars with orders 1 to 7 exist, so the proposed name takes 8.
  EXPECT_EQ(FPiliers.NomNouveauPilier(), u"Pilier8");
  // Each of these two calls breaks one rule only: "MATH" is a free code with the taken order 4,
  // "HUMAN" a taken code with the free order 8.
  EXPECT_ANY_THROW(Pilier(u"MATH", 4));  // the order is unique
  EXPECT_ANY_THROW(Pilier(u"HUMAN", 8));  // so is the code

  struct TCasOrigine {
    const char16_t* FCode;
    TypeOrigineCreationPilier FOrigine;
  };
  // Codes are matched exactly: "MATH" is built in but "math" belongs to the user, as does an empty
  // code. Both B2I labels lead to the same origin as "INFCOM".
  for (const TCasOrigine& C : {TCasOrigine{u"B2I Lycée", OCPIL_INFCOM}, {u"B2I Collège", OCPIL_INFCOM},
                               {u"INFCOM", OCPIL_INFCOM}, {u"MATH", OCPIL_MATH}, {u"math", OCPIL_Utilisateur},
                               {u"CSCT", OCPIL_CSCT}, {u"", OCPIL_Utilisateur}})
    EXPECT_EQ(TXiPilierDeCompetence::OrigineCreationDeCode(C.FCode), C.FOrigine) << StringVersUtf8(C.FCode);
}

TEST_F(Matieres, MetaMatieresPredefiniesEtLangues) {
  EXPECT_FALSE(FMetaMatieres.EstLV1(0));  // no meta-subject labelled "LV1": both answer 0
  const Cardinal LFrancais = MetaMatiere(u"Français", OCMM_Pre_Francais);
  // Created with the user origin: EstLV1 still recognises it, so the label is enough.
  const Cardinal LLv1 = MetaMatiere(u"LV1");
  const Cardinal LLv2 = MetaMatiere(u"LV2", OCMM_Pre_LV2);
  // Number 0 stays refused now that an "LV1" exists.
  EXPECT_FALSE(FMetaMatieres.EstLV1(0));
  EXPECT_TRUE(FMetaMatieres.EstLV1(LLv1));
  EXPECT_FALSE(FMetaMatieres.EstLV2(LLv1));
  EXPECT_TRUE(FMetaMatieres.EstLangueVivante(LLv2));
  EXPECT_FALSE(FMetaMatieres.EstLangueVivante(LFrancais));

  EXPECT_EQ(FMetaMatieres.ChercherParOrigineCreation(OCMM_Pre_Francais), LFrancais);
  // LLv1 has the user origin, but the search answers 0 because that origin does not single out one
  // article.
  EXPECT_EQ(FMetaMatieres.ChercherParOrigineCreation(OCMM_Utilisateur), 0u);
  EXPECT_EQ(FMetaMatieres.ChercherParOrigineCreation(OCMM_Pre_EPS), 0u);
  // With true the search ignores case and accents, so "francais" reaches "Français"; with false it
  // does not.
  EXPECT_EQ(FMetaMatieres.ChercherParLibelle(u"francais", true), LFrancais);
  EXPECT_EQ(FMetaMatieres.ChercherParLibelle(u"francais", false), 0u);
  EXPECT_ANY_THROW(MetaMatiere(u"Lettres", OCMM_Pre_Francais));  // one meta-subject per built-in origin
  MetaMatiere(u"Atelier");  // user meta-subjects share origin 0
  EXPECT_ANY_THROW(MetaMatiere(u"LV1"));  // the label is unique

  // Protection depends on the origin. LFrancais and LLv2 are built in, while LLv1 can be changed
  // and deleted although it is recognised as a language.
  EXPECT_FALSE(FMetaMatieres.EstModifiable(LFrancais));
  EXPECT_FALSE(FMetaMatieres.EstSupprimable(LLv2));
  EXPECT_TRUE(FMetaMatieres.EstModifiable(LLv1));
  EXPECT_TRUE(FMetaMatieres.EstSupprimable(LLv1));
  EXPECT_FALSE(FMetaMatieres.EstSupprimable(99));  // a missing meta-subject
  EXPECT_FALSE(FMetaMatieres.EstModifiable(99));

  TypeMetaMatiere LNeuve{};
  FMetaMatieres.InitialiserContenu(LNeuve);
  EXPECT_EQ(LNeuve.CouleurMeta, 65535);
  EXPECT_EQ(LNeuve.Ordre, 0xFFFFFFFFu);
  EXPECT_TRUE(LNeuve.EstAffichee);

  const Cardinal LAnglais = Matiere(u"Anglais", 0, LLv1), LAllemand = Matiere(u"Allemand", 0, LLv2);
  EXPECT_TRUE(FMatieres.EstMatiereLV1(LAnglais));
  EXPECT_FALSE(FMatieres.EstMatiereLV1(LAllemand));
  // This subject has no meta-subject, so its reference is 0 and it is no language.
  EXPECT_FALSE(FMatieres.EstMatiereLV1(Matiere(u"Dessin", 0)));
  EXPECT_EQ(FMatieres.NumerosMatieresDeMetaMatiere(LLv2), (TCardinalDynArray{LAllemand}));
  EXPECT_EQ(FMatieres.NumeroMetaMatiereDeMatiere(LAnglais), LLv1);
  EXPECT_ANY_THROW(Matiere(u"Russe", 0, 99));  // no such meta-subject
}

TEST_F(Matieres, NouvelleMatiereEtMatiereVide) {
  TypeMatiere LNeuve{};
  FMatieres.InitialiserContenu(LNeuve);
  EXPECT_EQ(LNeuve.CouleurMatiere, 12632256);
  EXPECT_EQ(LNeuve.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(LNeuve.EffectifParGroupe, 15u);
  // Both numbers are expected to be 0; the sum checks them in one line.
  EXPECT_EQ(LNeuve.NumeroMetaMatiere + LNeuve.NumeroDiscipline, 0u);
  EXPECT_FALSE(LNeuve.EstExtraite);

  // Sorted before every subject but the lowest value and the subjects already at its own.
  const Cardinal LMinimum = Matiere(u"A", INT_MIN), LMemeValeur = Matiere(u"B", -2147483647);
  const Cardinal LMoins = Matiere(u"C", -5), LZero = Matiere(u"D", 0), LMaximum = Matiere(u"E", INT_MAX);
  LNeuve.Libelle = u"Neuve";
  const Cardinal LNeuveN = FMatieres.Creer(LNeuve);
  TCardinalDynArray LOrdre;
  TypeParcoursXi LParcours;
  // Walks the sort-value index: INT_MIN, then -2147483647 twice, -5, 0 and INT_MAX. Of the two
  // equal values, the subject created first comes first.
  FMatieres.InitialiserParcoursIndex(FMatieres.FIndexValeurTri, LParcours);
  while (FMatieres.Suivant(LParcours)) LOrdre.push_back(LParcours.FNumero);
  EXPECT_EQ(LOrdre, (TCardinalDynArray{LMinimum, LMemeValeur, LNeuveN, LMoins, LZero, LMaximum}));

  EXPECT_EQ(FMatieres.ChercherParLibelleCode(u"Neuve", u""), LNeuveN);
  EXPECT_EQ(FMatieres.GetLibelle(LMoins), u"C");
  EXPECT_EQ(FMatieres.GetLibelle(99), u"");
  EXPECT_ANY_THROW(Matiere(u"C", 1));  // label and code unique

  const Cardinal LVide = Matiere(u"", 0);
  // The six subjects above and the one with the empty label make 7.
  EXPECT_EQ(FMatieres.NombreMatieresUtilisateur(), 7u);
  EXPECT_TRUE(FMatieres.EstModifiable(LVide));
  // Only this call makes the subject the empty one. Its blank label alone left it modifiable and
  // counted; now it is protected and the count falls to 6.
  FMatieres.SetNumeroMatiereVide(LVide);
  EXPECT_FALSE(FMatieres.EstModifiable(LVide));
  EXPECT_FALSE(FMatieres.EstSupprimable(LVide));
  EXPECT_TRUE(FMatieres.EstSupprimable(LZero));
  EXPECT_EQ(FMatieres.NombreMatieresUtilisateur(), 6u);
  // The number of the empty subject goes back to 0 together with the articles.
  FMatieres.Vider();
  EXPECT_EQ(FMatieres.NumeroMatiereVide(), 0u);
}

// The forecast parameters give the sizes of new subjects and new MEFs.
TEST_F(Matieres, EffectifsDuPrevisionnel) {
  TypeMEF LMef{};
  FBase->Table<TXiMEF>()->InitialiserContenu(LMef);
  EXPECT_EQ(LMef.EffectifParClasse, 30u);
  // InitialiserContenu reads the parameter when it is called, so the change reaches the next new
  // subject: 20 instead of the 15 seen without it.
  FBase->Parametres<TParametresPrevisionnel>()->SetNombreElevesParGroupeParDefaut(20);
  TypeMatiere LMatiere{};
  FMatieres.InitialiserContenu(LMatiere);
  EXPECT_EQ(LMatiere.EffectifParGroupe, 20u);
}

}  // namespace
}  // namespace qv
