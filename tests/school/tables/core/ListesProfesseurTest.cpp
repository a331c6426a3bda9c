// The teachers' reference lists: built-in labels protected, user ones not, one article per
// built-in origin, and the statuses' own lookups and defaults.
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/lists/TableDor_Statut.h"

#include "AideOriginesPredefinies.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

template <class TTable>
class ListesProfesseur : public testing::Test {
 protected:
  Cardinal Article(const char16_t* ALibelle, Integer AOrigine) {
    return CreerArticleDOrigine(FTable, &TTable::TEnregistrement::Libelle, ALibelle, AOrigine);
  }
  TTable FTable;
};
using TTablesListes = testing::Types<TXiStatut, TXiModaliteAffectation, TXiModaliteService, TXiNatureSupport>;
TYPED_TEST_SUITE(ListesProfesseur, TTablesListes);

TYPED_TEST(ListesProfesseur, PredefinisProtegesUtilisateursNon) {
  auto& T = this->FTable;
  const Integer LDerniere = TypeParam::cDerniereOrigine;
  const Cardinal LPremier = this->Article(u"premier", 1), LDernier = this->Article(u"dernier", LDerniere);
  const Cardinal LUtilisateur = this->Article(u"utilisateur", 0);
  this->Article(u"autre utilisateur", 0);  // user articles share origin 0
  for (Cardinal N : {LPremier, LDernier}) {
    EXPECT_FALSE(T.EstModifiable(N));
    EXPECT_FALSE(T.EstSupprimable(N));
  }
  EXPECT_TRUE(T.EstModifiable(LUtilisateur));
  EXPECT_TRUE(T.EstSupprimable(LUtilisateur));
  EXPECT_TRUE(T.EstSupprimable(999));  // a missing article: the engine's deletion fails on it
  EXPECT_EQ(T.NumeroDOrigine(LDerniere), LDernier);
  EXPECT_EQ(T.NumeroDOrigine(0), 0u);
  EXPECT_ANY_THROW(this->Article(u"premier bis", 1));  // one article per built-in origin
  EXPECT_ANY_THROW(this->Article(u"utilisateur", 0));  // unique label
  EXPECT_TRUE(T.Supprimer(LUtilisateur));
}

TEST(Statuts, DefinitifEtRecherches) {
  TXiStatut LStatuts;
  TypeStatut L{};
  LStatuts.InitialiserContenu(L);
  EXPECT_EQ(L.OrigineCreation, OCST_Utilisateur);
  EXPECT_EQ(L.Statut, STP_Definitif);
  L.Libelle = u"Contractuel";
  LStatuts.Creer(L);
  EXPECT_EQ(LStatuts.GetStatutDefinitif(), 0u);
  L.Libelle = u"Définitif";
  L.OrigineCreation = OCST_Pre_Definitif;
  const Cardinal LDefinitif = LStatuts.Creer(L);
  EXPECT_EQ(LStatuts.GetStatutDefinitif(), LDefinitif);
  EXPECT_FALSE(LStatuts.EstSupprimable(LDefinitif));
  // The user's origin finds nothing, even with user statuses.
  EXPECT_EQ(LStatuts.ChercherParOrigineCreation(OCST_Utilisateur), 0u);
  EXPECT_EQ(LStatuts.ChercherParOrigineCreation(OCST_Pre_Provisoire), 0u);
}

}  // namespace
}  // namespace qv
