// The key translator of the imports from another base: pairs per table-class name, a later pair
// replacing the first and a destination 0 removing it.
#include <gtest/gtest.h>

#include "core/objets/Enregistrement.h"
#include "imports/otherbase/TranslateurCle.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeArticleTraduit(C) C(Cardinal, Ident) C(Cardinal, Valeur)
QV_ENREGISTREMENT(TypeArticleTraduit)

class TXiArticlesTraduits : public TXiClientServeur<TypeArticleTraduit> {
  QV_CLASSE(TXiArticlesTraduits)
};
QV_DEFINIR_CLASSE(TXiArticlesTraduits, TXiClientServeur<TypeArticleTraduit>)

namespace {

TEST(TranslateurCle, UnePaireRemplaceLaPrecedenteEtLaDestinationZeroLaRetire) {
  TTranslateurCle T;
  const TClasse& Classe = TXiArticlesTraduits::Classe();
  Cardinal Dest = 77;
  EXPECT_FALSE(T.Traduire(u"TXiArticlesTraduits", 5, Dest)) << "a table never seen";
  EXPECT_EQ(Dest, 77u);

  T.AjouterCorrespondance(u"TXiArticlesTraduits", 5, 50);
  T.AjouterCorrespondance(Classe, 5, 51);  // the class stands for its name
  EXPECT_TRUE(T.Traduire(Classe, 5, Dest));
  EXPECT_EQ(Dest, 51u);
  EXPECT_FALSE(T.Traduire(u"TXiAutre", 5, Dest)) << "another table keeps its own pairs";

  Cardinal Cle = 5;
  EXPECT_TRUE(T.TraduireCle(u"TXiArticlesTraduits", Cle));
  EXPECT_EQ(Cle, 51u);
  Cle = 6;
  EXPECT_FALSE(T.TraduireCle(Classe, Cle));
  EXPECT_EQ(Cle, 6u);

  // Destination 0 removes the pair: 0 never stands as a destination.
  T.AjouterCorrespondance(Classe, 5, 0);
  Dest = 77;
  EXPECT_FALSE(T.Traduire(Classe, 5, Dest));
  EXPECT_EQ(Dest, 77u);
  // 0 as a source is a key like the others.
  T.AjouterCorrespondance(Classe, 0, 9);
  EXPECT_TRUE(T.Traduire(Classe, 0, Dest));
  EXPECT_EQ(Dest, 9u);

  T.SupprimerCorrespondance(u"TXiInconnue", 0);  // nothing for a table never seen
  T.SupprimerCorrespondance(u"TXiArticlesTraduits", 0);
  EXPECT_FALSE(T.Traduire(Classe, 0, Dest));
}

TEST(TranslateurCle, TraduireReferenceDonneZeroPourUnNumeroInconnu) {
  TTranslateurCle T;
  TXiArticlesTraduits Table;
  EXPECT_EQ(T.TraduireReference(&Table, 3), 0u);
  T.AjouterCorrespondance(TXiArticlesTraduits::Classe(), 3, 30);
  EXPECT_EQ(T.TraduireReference(&Table, 3), 30u);
  EXPECT_EQ(T.TraduireReference(&Table, 4), 0u);
  EXPECT_EQ(T.TraduireReference(nullptr, 3), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
