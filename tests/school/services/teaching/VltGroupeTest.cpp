// The helpers over the current base's groups: the grading rhythm taken from the students'
// classes, the changes through the groups' service and the extraction flag.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/teaching/VltGroupe.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace test {
namespace {

class VltGroupe : public BaseCourante {
 protected:
  TXiGroupe& Groupes() { return *FBase->Table<TXiGroupe>(); }
  // A class of that rhythm, written without the table's checks (its references do not matter).
  Cardinal Classe(TypeGenreNotation AGenre) {
    TypeClasse K{};
    K.Ident = 300 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = u"C" + IntToStr(static_cast<Integer>(K.Ident));
    K.GenreNotation = AGenre;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  void Membre(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    TXiRelationRessourceEleve& R = *FBase->Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve L;
    R.InitialiserContenu(L);
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.NumeroEleve = AEleve;
    R.Creer(L);
  }
  // A group of that rhythm whose students are in the classes given, one student per class.
  Cardinal GroupeDe(const String& ANom, TypeGenreNotation AGenre, std::initializer_list<Cardinal> AClasses) {
    const Cardinal G = CreerGroupeParService(ANom, false, false);
    EXPECT_NE(G, 0u);
    EXPECT_TRUE(ModifierGenreNotationGroupe(G, AGenre));
    for (Cardinal K : AClasses) {
      const Cardinal E = Eleve(ANom + IntToStr(static_cast<Integer>(K)));
      Membre(TypeGenreRessource::Classe, K, E);
      Membre(TypeGenreRessource::Groupe, G, E);
    }
    return G;
  }
};

TEST_F(VltGroupe, RythmeDesClassesDesEleves) {
  // The classes are walked in ascending numbers: A before S, A2 after it.
  const Cardinal A = Classe(Aucun), T1 = Classe(Trimestrielle), T2 = Classe(Trimestrielle), S = Classe(Semestrielle),
                 A2 = Classe(Aucun);
  struct TCas {
    Cardinal Groupe;
    TypeGenreNotation Attendu;
  };
  const TCas Cas[] = {
      {GroupeDe(u"Memes", Aucun, {T1, T2}), Trimestrielle},
      {GroupeDe(u"Mixte", Aucun, {T1, S}), Multiple},
      {GroupeDe(u"AucunDabord", Aucun, {A, S}), Semestrielle},   // a class without rhythm first only delays
      {GroupeDe(u"AucunEnsuite", Aucun, {S, A2}), Multiple},      // after a rhythm it differs
      {GroupeDe(u"DejaFixe", Semestrielle, {T1, T2}), Semestrielle},
      {GroupeDe(u"SansEleve", Aucun, {}), Aucun},
  };
  Groupes().Courant().Acceder(Cas[0].Groupe);
  EXPECT_EQ(ActualiserGenresNotationGroupes(), 4);  // neither the fixed group nor the empty one counts
  for (const TCas& C : Cas) EXPECT_EQ(TGroupe::LeGroupeEstDeGenreNotation(C.Groupe), C.Attendu) << C.Groupe;
  EXPECT_EQ(Groupes().Courant().NumeroArticleCourant(), Cas[0].Groupe);
  EXPECT_EQ(TGroupe::StrGenreNotation(Cas[1].Groupe), LibelleGenreNotation(Multiple));
  EXPECT_THROW(TGroupe::LeGroupeEstDeGenreNotation(9999), EExceptionArticleInexistant);
}

TEST_F(VltGroupe, ServiceEtExtraction) {
  const Cardinal G = CreerGroupeParService(u"Latin", true, false);
  ASSERT_NE(G, 0u);
  EXPECT_EQ(CreerGroupeParService(u"Latin", false, false), 0u);  // the name is taken
  EXPECT_TRUE(ModifierNomGroupeGEPGroupe(G, u"LAT"));
  EXPECT_TRUE(ReinitialiserNomsGroupesGEP());
  EXPECT_EQ(Groupes().Lire(G).NomGroupeGEP, u"");
  EXPECT_FALSE(ModifierNomVELTRACGroupe(9999, u"X"));

  EXPECT_EQ(GetNombreGroupesVisiblesExtraits(), 0);
  EXPECT_TRUE(ModifierEstExtraitGroupe(G, true));
  EXPECT_FALSE(ModifierEstExtraitGroupe(9999, true));
  EXPECT_EQ(GetNombreGroupesVisiblesExtraits(), 1);
  EXPECT_TRUE(ExisteGroupe(Groupes().IdentDeNumero(G)));
  EXPECT_EQ(StrNomGroupeCourant(), u"Latin");
  EXPECT_TRUE(SupprimerGroupe(G));
  EXPECT_FALSE(SupprimerGroupe(G));
}

}  // namespace
}  // namespace test
}  // namespace qv
