// The levels of the current base: the default labels compared exactly, the label with its
// built-in rank, the built-in levels found, and the walks over the levels and a level's classes,
// each leaving the cursors where they were, also when the callback stops it.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/lists/VltNiveau.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {
namespace test {
namespace {

class VltNiveau : public BaseCourante {
 protected:
  TXiNiveau& Niveaux() { return *FBase->Table<TXiNiveau>(); }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  Cardinal Niveau(const String& ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
    TypeNiveau N{};
    N.Ident = 500 + Niveaux().NombreArticles();
    N.Libelle = ALibelle;
    N.OrigineCreation = AOrigine;
    const Cardinal Numero = Niveaux().CreerArticleSansControle(N);
    if (AOrigine != OCN_Utilisateur) Niveaux().SetNiveauPredefini(AOrigine, Numero);
    return Numero;
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    TypeClasse K{};
    K.Ident = 600 + Classes().NombreArticles();
    K.Nom = ANom;
    K.NumeroNiveau = ANiveau;
    return Classes().CreerArticleSansControle(K);
  }
};

TEST_F(VltNiveau, LibellesParDefautEtRangs) {
  const Cardinal Cinquieme = Niveau(u"5EME", OCN_Pre_5EME), Terminale = Niveau(u"Terminale", OCN_Pre_TERMINALE),
                 Option = Niveau(u"Option"), Premiere = Niveau(u"1ERE");
  struct TCas {
    Cardinal Numero;
    TypeEnumereLibelleNiveauParDefaut Cherche;
    bool Attendu;
  };
  for (const TCas& C : {TCas{Cinquieme, NiveauCinquieme, true}, TCas{Terminale, NiveauTerminale, false},
                        TCas{Premiere, NiveauPremiere, true}, TCas{Option, NiveauBidon, false}, TCas{0, NiveauBidon, false},
                        TCas{999, NiveauSixieme, false}})
    EXPECT_EQ(TNiveau::LeNiveauNumeroEstLeNiveau(C.Numero, C.Cherche), C.Attendu) << C.Numero;
  EXPECT_TRUE(TNiveau::LeNiveauNumeroEstLeNiveauPremiere(Premiere));
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstLeNiveauTerminale(Terminale)) << "the case counts";
  EXPECT_EQ(TNiveau::StrLibelle(Cinquieme, true), u"5EME(2)");
  EXPECT_EQ(TNiveau::StrLibelle(Option, true), u"Option(0)");
  EXPECT_EQ(TNiveau::StrLibelle(Terminale, false), u"Terminale");
  EXPECT_THROW(TNiveau::StrLibelle(999, true), Exception);
  const Cardinal Quatrieme = Niveau(u"4EME", OCN_Pre_4EME);
  EXPECT_EQ(NumeroNiveauPredefini(0), Quatrieme);
  EXPECT_EQ(NumeroNiveauPredefini(1), 0u) << "no built-in 3e";
  EXPECT_EQ(NumeroNiveauPredefini(2), 0u);
  EXPECT_FALSE(AccederAuNiveauSeconde());
  const Cardinal Seconde = Niveau(u"2NDE", OCN_Pre_2ND);
  EXPECT_TRUE(AccederAuNiveauSeconde());
  EXPECT_EQ(Niveaux().Courant().NumeroArticleCourant(), Seconde);
}

// A level's classes in name order, the empty class left out, every one visited whatever the
// callback answers; a level is used by a class or a history record; the cursors come back.
TEST_F(VltNiveau, ClassesDuNiveauEtNiveauxUtilises) {
  const Cardinal Sixieme = Niveau(u"6EME", OCN_Pre_6EME), Vide = Niveau(u"Vide"), Ancien = Niveau(u"Ancien");
  const Cardinal B = Classe(u"6B", Sixieme), A = Classe(u"6A", Sixieme);
  Classe(u"5A", Vide + 100);
  TypeHistorique H{};
  H.Ident = 700;
  H.NumeroNiveau = Ancien;
  H.Annee = 2012;
  FBase->Table<TXiHistorique>()->CreerArticleSansControle(H);
  Classes().Courant().Acceder(B);
  ASSERT_TRUE(Niveaux().Courant().Acceder(Sixieme));
  std::vector<Cardinal> Vues;
  EXPECT_TRUE(ParcourirClassesDuNiveauCourant(
      [&](void* AData) {
        EXPECT_EQ(AData, this);
        Vues.push_back(Classes().Courant().NumeroArticleCourant());
        Classes().Courant().Acceder(B);
        return true;
      },
      this));
  EXPECT_EQ(Vues, (std::vector<Cardinal>{A, B}));
  EXPECT_EQ(Classes().Courant().NumeroArticleCourant(), B);
  EXPECT_TRUE(NiveauCourantEstUtilise());
  EXPECT_FALSE(NiveauCourantAUnHistorique());
  ASSERT_TRUE(Niveaux().Courant().Acceder(Ancien));
  EXPECT_TRUE(NiveauCourantAUnHistorique());
  EXPECT_EQ(NombreNiveauxUtilises(), 2);
  EXPECT_EQ(Niveaux().Courant().NumeroArticleCourant(), Ancien) << "the walk puts the cursor back";
  // A walk stopped by its callback puts the cursor back too.
  Integer Appels = 0;
  EXPECT_TRUE(ParcourirNiveaux(
      [&](void*) {
        ++Appels;
        return Niveaux().Courant().NumeroArticleCourant() == Vide;
      },
      nullptr));
  EXPECT_GE(Appels, 2);
  EXPECT_EQ(Niveaux().Courant().NumeroArticleCourant(), Ancien);
}

// The years of the father history records only, each once, ascending.
TEST_F(VltNiveau, AnneesDeLHistorique) {
  EXPECT_EQ(StrAnneesHistorique(), u"");
  EXPECT_EQ(NombreAnneesHistorique(), 0);
  auto& Historiques = *FBase->Table<TXiHistorique>();
  Cardinal Ident = 700;
  for (const auto& [Annee, Pere] : {std::pair{2012u, true}, std::pair{2011u, true}, std::pair{2012u, true},
                                    std::pair{2009u, false}}) {
    TypeHistorique H{};
    H.Ident = ++Ident;
    H.Annee = Annee;
    H.EstPere = Pere;
    H.NumeroEleve = Ident;  // distinct keys
    Historiques.CreerArticleSansControle(H);
  }
  EXPECT_EQ(StrAnneesHistorique(), u"2011 - 2012, 2012 - 2013");
  EXPECT_EQ(NombreAnneesHistorique(), 2);
  EXPECT_EQ(AnneeDeDate(EncodeDate(2013, 9, 2)), 2013);
}

}  // namespace
}  // namespace test
}  // namespace qv
