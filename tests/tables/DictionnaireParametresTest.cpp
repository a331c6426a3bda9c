// The typed parameters of a change of a base parameter object: typed reads, absent names,
// parameters of another class, and the growth of the builders' array.
#include <gtest/gtest.h>

#include "core/ordres/Initialisation.h"
#include "tables/ParametresBase.h"

namespace qv {
namespace {

class DictionnaireParametres : public testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    D.Ajouter(u"PB", TParametresBase::CreerParametreBooleen(true, u"PB"));
    D.Ajouter(u"PI", TParametresBase::CreerParametreInteger(-5, u"PI"));
    D.Ajouter(u"PC", TParametresBase::CreerParametreCardinal(0xFFFFFFFFu, u"PC"));
    D.Ajouter(u"PS", TParametresBase::CreerParametreString(u"Lycée", u"PS"));
    D.Ajouter(u"PR", TParametresBase::CreerParametreReal(1.5, u"PR"));
    D.Ajouter(u"PD", TParametresBase::CreerParametreDateTime(45000.25, u"PD"));
    D.Ajouter(u"PL", TParametresBase::CreerParametreInt64(-(Int64(1) << 40), u"PL"));
    D.Ajouter(u"PW", TParametresBase::CreerParametreDomaine(TypeDomaine(0x6), u"PW"));
  }
  TDictionnaireParametres D;
};

TEST_F(DictionnaireParametres, TypedGettersReadTheirClassOnly) {
  EXPECT_TRUE(D.GetBoolean(u"PB"));
  EXPECT_EQ(D.GetInteger(u"PI"), -5);
  EXPECT_EQ(D.GetCardinal(u"PC"), 0xFFFFFFFFu);
  EXPECT_EQ(D.GetChaine(u"PS"), u"Lycée");
  EXPECT_EQ(D.GetReal(u"PR"), 1.5);
  EXPECT_EQ(D.GetDateTime(u"PD"), 45000.25);
  EXPECT_EQ(D.GetInt64(u"PL"), -(Int64(1) << 40));
  EXPECT_EQ(D.GetDomaine(u"PW"), TypeDomaine(0x6));
  EXPECT_EQ(D.GetParametre(u"PS")->GetNom(), u"PS");
  EXPECT_EQ(D.GetParametre(u"ps"), nullptr);  // names match exactly

  // A date-time is not a real although both hold a double; a string is not an integer.
  EXPECT_THROW(D.GetReal(u"PD"), EInvalidCast);
  Integer Entier = 0;
  EXPECT_THROW(D.TryGetInteger(u"PS", Entier), EInvalidCast);
  // Without the store's registration, an absent name is a read error.
  EXPECT_THROW(D.GetBoolean(u"ABSENT"), EReadError);

  String Chaine = u"avant";
  EXPECT_FALSE(D.TryGetChaine(u"ABSENT", Chaine));
  EXPECT_EQ(Chaine, u"avant");
  EXPECT_TRUE(D.TryGetChaine(u"PS", Chaine));
  EXPECT_EQ(Chaine, u"Lycée");
}

TEST_F(DictionnaireParametres, AjouterParametreGrowsAFullArrayByTen) {
  TParametresModification Tableau;
  Integer Nombre = 0;
  for (Integer I = 0; I < 11; ++I) {
    TParametresBase::AjouterParametre(Tableau, TParametresBase::CreerParametreInteger(I, u"P"), Nombre);
    EXPECT_EQ(Tableau.size(), I < 10 ? 10u : 20u);
  }
  EXPECT_EQ(Nombre, 11);
  EXPECT_EQ(dynamic_cast<TParametreDe<Integer>*>(Tableau[10]->GetObjet())->GetValeur(), 10);
  EXPECT_FALSE(Tableau[11]);
}

}  // namespace
}  // namespace qv
