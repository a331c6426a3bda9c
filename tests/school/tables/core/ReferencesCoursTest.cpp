// Course labels, modalities, weightings and sites in a school base: which articles users may
// change or delete, the modalities' lookups and reference, and the weightings' values, index
// and durations.
#include "school/tables/core/BaseXiVlt.h"

#include "tables/XiCS.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/parameters/Type_Support.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// AvecOrigine creates labels, modalities and sites through the checked creation, while Ponderation
// uses the unchecked one. A test then gives the tables the numbers of their built-in records,
// since part of the protection depends on those numbers.
class ReferencesCours : public testing::Test {
 protected:
  // The text field is passed as a pointer to member because its name changes with the table:
  // Libelle, Code or Nom.
  template <class TTable, class TOrigine>
  Cardinal AvecOrigine(TTable& ATable, String TTable::TEnregistrement::*AChamp, const char16_t* ATexte,
                       TOrigine AOrigine) {
    typename TTable::TEnregistrement L{};
    ATable.InitialiserContenu(L);
    L.*AChamp = ATexte;
    L.OrigineCreation = AOrigine;
    return ATable.Creer(L);
  }
  Cardinal Ponderation(Double ANumerateur, Double ADenominateur) {
    TypePonderation P{};
    P.Numerateur = ANumerateur;
    P.Denominateur = ADenominateur;
    // Each weighting gets a new Ident, even after a refused creation. When a second 2/4 is
    // refused, a repeated Ident therefore cannot be the cause.
    P.Ident = ++FIdent;
    return FPonderations.CreerArticleSansControle(P);
  }

  Cardinal FIdent = 0;

  // FBase is declared before the references because they are initialised from it.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiLibelleCours& FLibelles = *FBase->Table<TXiLibelleCours>();
  TXiModaliteGEP& FModalitesGEP = *FBase->Table<TXiModaliteGEP>();
  TXiModalite& FModalites = *FBase->Table<TXiModalite>();
  TXiPonderation& FPonderations = *FBase->Table<TXiPonderation>();
  TXiSite& FSites = *FBase->Table<TXiSite>();
};

TEST_F(ReferencesCours, ModifiablesEtSupprimables) {
  const Cardinal LTP = AvecOrigine(FLibelles, &TypeLibelleCours::Libelle, u"Travaux pratiques", OCLC_Pre_TP);
  const Cardinal LLibelle = AvecOrigine(FLibelles, &TypeLibelleCours::Libelle, u"Atelier", OCLC_Utilisateur);
  const Cardinal LVide = AvecOrigine(FModalites, &TypeModalite::Code, u"", OCMod_Vide);
  const Cardinal LCG = AvecOrigine(FModalites, &TypeModalite::Code, u"CG", OCMod_Pre_CG);
  const Cardinal LModalite = AvecOrigine(FModalites, &TypeModalite::Code, u"AP", OCMod_Utilisateur);
  FModalites.SetNumeroModaliteVide(LVide);
  FModalites.SetNumeroModaliteCG(LCG);
  const Cardinal LPrincipale = Ponderation(1, 1), LProtegee = Ponderation(1.25, 1), LPonderation = Ponderation(3, 2);
  FPonderations.SetNumeroPonderationPrincipale(LPrincipale);
  // Protected weightings form a set that is added to, whereas the main weighting is a single
  // number.
  FPonderations.AjouterPonderationProtegee(LProtegee);
  const Cardinal LPrincipal = AvecOrigine(FSites, &TypeSite::Nom, u"Principal", OCS_Pre_Principal);
  const Cardinal LAnnexe = AvecOrigine(FSites, &TypeSite::Nom, u"Annexe", OCS_Utilisateur);
  FSites.SetNumeroSitePrincipal(LPrincipal);

  struct TCas {
    const char* FNom;
    // A pointer to the common base type lets one loop put the same two questions to four different
    // tables.
    TXi_* FTable;
    Cardinal FNumero;
    bool FModifiable, FSupprimable;
  };
  // The two answers are independent: a protected weighting and the principal site may be changed
  // but not deleted, while the main weighting allows neither. For labels, a missing number such as
  // 99 gets false twice.
  for (const TCas& C : {TCas{"built-in label", &FLibelles, LTP, false, false},
                        {"user label", &FLibelles, LLibelle, true, true},
                        {"no label", &FLibelles, 99, false, false},
                        {"empty modality", &FModalites, LVide, false, false},
                        {"CG modality", &FModalites, LCG, false, false},
                        {"user modality", &FModalites, LModalite, true, true},
                        {"main weighting", &FPonderations, LPrincipale, false, false},
                        {"protected weighting", &FPonderations, LProtegee, true, false},
                        {"user weighting", &FPonderations, LPonderation, true, true},
                        {"principal site", &FSites, LPrincipal, true, false},
                        {"user site", &FSites, LAnnexe, true, true}}) {
    EXPECT_EQ(C.FTable->EstModifiable(C.FNumero), C.FModifiable) << C.FNom;
    EXPECT_EQ(C.FTable->EstSupprimable(C.FNumero), C.FSupprimable) << C.FNom;
  }

  // Built-in articles by origin; a second one of an origin, or a repeated text, is refused.
  EXPECT_EQ(FLibelles.NumeroDeChamp(FLibelles.FIndexOrigine, &TypeLibelleCours::OrigineCreation, OCLC_Pre_TP), LTP);
  EXPECT_EQ(FModalites.ChercherParOrigine(OCMod_Pre_CG), LCG);
  // Many records can share the user origin, so it designates no single one and the search gives 0.
  EXPECT_EQ(FModalites.ChercherParOrigine(OCMod_Utilisateur), 0u);
  EXPECT_EQ(FSites.NumeroDOrigine(OCS_Pre_Principal), LPrincipal);
  // The name "Second" is new, so the refusal comes from the origin; on the next line the origin
  // may be repeated and the text is the cause.
  EXPECT_ANY_THROW(AvecOrigine(FSites, &TypeSite::Nom, u"Second", OCS_Pre_Principal));
  EXPECT_ANY_THROW(AvecOrigine(FLibelles, &TypeLibelleCours::Libelle, u"Atelier", OCLC_Utilisateur));

  // The numbers kept follow a rollback and are forgotten by Vider.
  TypeTransactionXi LTransaction = FSites.DebuterTransaction();
  FSites.SetNumeroSitePrincipal(LAnnexe);
  // The former principal site keeps its origin OCS_Pre_Principal and becomes deletable all the
  // same: the protection follows the number held by the table, and the rollback brings it back.
  EXPECT_TRUE(FSites.EstSupprimable(LPrincipal));
  LTransaction.Annuler();
  EXPECT_FALSE(FSites.EstSupprimable(LPrincipal));
  FModalites.Vider();
  EXPECT_EQ(FModalites.NumeroModaliteVide(), 0u);
  EXPECT_EQ(FModalites.NumeroModaliteCG(), 0u);
}

TEST_F(ReferencesCours, ModalitesImportees) {
  TypeModaliteGEP G{};
  G.Code = u"CO-ENS";
  G.CoEns = true;
  const Cardinal LGEP = FModalitesGEP.Creer(G);
  EXPECT_EQ(FModalitesGEP.ChercherParCode(u"CO-ENS"), LGEP);
  EXPECT_ANY_THROW(FModalitesGEP.Creer(G));  // the code is unique

  TypeModalite M{};
  // A value is put in beforehand so that the 0 read after InitialiserContenu proves the field is
  // reset, not just left alone.
  M.NumeroModaliteGEP = 12;
  FModalites.InitialiserContenu(M);
  EXPECT_EQ(M.NumeroModaliteGEP, 0u);
  M.Code = u"CE";
  M.NumeroModaliteGEP = LGEP;
  const Cardinal LModalite = FModalites.Creer(M);
  // The same record is reused with another code, so both modalities point to LGEP.
  M.Code = u"CE2";
  const Cardinal LModalite2 = FModalites.Creer(M);
  M.Code = u"SANS";
  // The reference is optional: 0 is accepted, and this modality must not appear in the list for
  // LGEP.
  M.NumeroModaliteGEP = 0;
  FModalites.Creer(M);
  EXPECT_EQ(FModalites.ChercherParCode(u"CE2"), LModalite2);
  EXPECT_EQ(FModalites.NumerosModalitesDeModaliteGEP(LGEP), (TCardinalDynArray{LModalite, LModalite2}));
  M.Code = u"X";
  // Only one imported modality was stored, so the next number names none. Unlike 0, it is refused.
  M.NumeroModaliteGEP = LGEP + 1;
  EXPECT_THROW(FModalites.Creer(M), EExceptionReferencementInvalide);
}

TEST_F(ReferencesCours, ValeursDesPonderations) {
  // A null denominator is accepted at creation; its effect shows only in the coefficient, which is
  // 0.
  const Cardinal LDemi = Ponderation(1, 2), LDeuxQuarts = Ponderation(2, 4), LNulle = Ponderation(5, 0),
                 LTroisQuarts = Ponderation(3, 4);
  EXPECT_NE(LDeuxQuarts, 0u);  // 1/2 and 2/4 are two weightings
  EXPECT_THROW(Ponderation(2, 4), EExceptionCreationImpossible);  // but 2/4 only once

  const TypeDuree LHeure = TypeDuree::Creer(1.0 / 24);
  struct TCas {
    Cardinal FNumero;
    Double FCoefficient;
  };
  // No weighting (0) and a missing one (99) both count as 1, so the duration is unchanged. With
  // 3/4, one hour becomes 0.75 hour, or 45 minutes; with 5/0 it becomes nothing.
  for (const TCas& C : {TCas{0, 1.0}, {99, 1.0}, {LDemi, 0.5}, {LDeuxQuarts, 0.5}, {LNulle, 0.0}, {LTroisQuarts, 0.75}}) {
    EXPECT_EQ(FPonderations.CoefficientDePonderation(C.FNumero), C.FCoefficient) << C.FNumero;
    EXPECT_EQ(FPonderations.AppliquerPonderation(LHeure, C.FNumero).Valeur(), LHeure.Valeur() * C.FCoefficient)
        << C.FNumero;
  }

  // By value: the zero of the null denominator, the two halves together, then 3/4.
  std::vector<Cardinal> LOrdre;
  TypeParcoursXi LParcours;
  // Walking the index shows its real order, which differs from the creation order: LNulle was
  // created third and comes first.
  FPonderations.InitialiserParcoursIndex(FPonderations.FIndexValeur, LParcours);
  while (FPonderations.Suivant(LParcours)) LOrdre.push_back(LParcours.FNumero);
  EXPECT_EQ(LOrdre, (std::vector<Cardinal>{LNulle, LDemi, LDeuxQuarts, LTroisQuarts}));
  TypePonderation LCle{};
  // No weighting is stored as 10/20. The key is compared by its value, 0.5, so it finds both 1/2
  // and 2/4.
  LCle.Numerateur = 10;
  LCle.Denominateur = 20;
  EXPECT_EQ(FPonderations.ListeNumerosDeCle(FPonderations.FIndexValeur, LCle), (TCardinalDynArray{LDemi, LDeuxQuarts}));

  // A protected weighting leaves the set when it is deleted.
  FPonderations.AjouterPonderationProtegee(LDemi);
  // Supprimer goes through although the weighting is protected: the protection is what
  // EstSupprimable answers, and a caller has to ask it first.
  EXPECT_TRUE(FPonderations.Supprimer(LDemi));
  EXPECT_FALSE(FPonderations.EstPonderationProtegee(LDemi));
}

}  // namespace
}  // namespace qv
