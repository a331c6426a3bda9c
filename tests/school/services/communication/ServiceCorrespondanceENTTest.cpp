// The digital workspace's correspondences' service over a school base: a login given as the
// hexadecimal digits of its ciphered form, refused in any other text with nothing written; the
// workspace identifier changed; deletions one by one and by array.
#include <gtest/gtest.h>

#include "core/serial/Resultat.h"
#include "school/services/communication/ServiceCorrespondanceENT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

class CorrespondancesENT : public testing::Test {
 protected:
  CorrespondancesENT() { FService = Creer<TServiceCorrespondanceENT>(&FEnvironnement.FListe, FBase.get()); }
  TXiCorrespondanceENT& Table() { return *FBase->Table<TXiCorrespondanceENT>(); }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceCorrespondanceENT> FService;
};

TEST_F(CorrespondancesENT, UnLoginEnHexadecimalEstGardeChiffre) {
  TypeLoginCrypte Login;
  Login.SetValeur(u"dupont.marie");
  const String Hexa = Login.EnHexa();
  ASSERT_EQ(Hexa.size(), 136u);
  Cardinal N = 0;
  FService->Creer(GRCE_Eleve, Hexa, u"ENT-42", N);
  const TypeCorrespondanceENT C = Table().Lire(N);
  EXPECT_EQ(C.IdentVELTRAC.GetValeur(), u"DUPONT.MARIE");
  EXPECT_EQ(C.GenreRessource, GRCE_Eleve);
  EXPECT_EQ(C.IdentENT, u"ENT-42");

  FService->ModifierIdentENT(N, u"ENT-43");
  EXPECT_EQ(Table().Lire(N).IdentENT, u"ENT-43");
  Cardinal Copie = 0;
  TypeCorrespondanceENT Modele = C;
  Modele.IdentENT = u"ENT-44";
  FService->CreerSurModele(Modele, Copie);
  EXPECT_FALSE(FService->SupprimerTableau({N, Copie}, OOT_ContinuerSiErreur));
  EXPECT_EQ(Table().NombreArticles(), 0u);
}

// Short, long, lower-case or not hexadecimal at all: the conversion error, nothing created.
TEST_F(CorrespondancesENT, UnLoginQuiNEstPasSesChiffresHexadecimauxEstRefuse) {
  TypeLoginCrypte Login;
  Login.SetValeur(u"x");
  const String Hexa = Login.EnHexa();
  String Minuscules = Hexa;
  for (auto& C : Minuscules)
    if (C >= u'A' && C <= u'F') C = static_cast<char16_t>(C - u'A' + u'a');
  ASSERT_NE(Minuscules, Hexa);
  for (const String& Texte : {String(u""), Hexa.substr(0, 134), Hexa + u"00", Minuscules, String(136, u'G')}) {
    Cardinal N = 0;
    try {
      FService->Creer(GRCE_Personnel, Texte, u"ENT", N);
      ADD_FAILURE() << "accepted: " << Texte.size();
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
  EXPECT_EQ(Table().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
