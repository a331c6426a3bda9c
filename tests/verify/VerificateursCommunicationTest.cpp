// The verifiers of the sent SMS, the web events and the homework book, each case seeded in a
// school base and run by the base's verifier with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

class VerificateursCommunication : public BaseCourante {
 protected:
  String Corriger() { return CorrigerBase(FBase); }
};

// An SMS about a student who is gone is deleted by its target's check.
TEST_F(VerificateursCommunication, SMSDUnEleveDisparu) {
  TXiSMSEnvoye& T = *FBase->Table<TXiSMSEnvoye>();
  TypeSMSEnvoyeCP S;
  T.InitialiserContenu(S);
  S.Ident = 970;
  S._GenreCible = GIM_Eleve;
  S.NumeroCible = 9999;
  const Cardinal N = T.CreerArticleSansControle(S);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"NumeroCible incorrect (Table TXiSMSEnvoye ArticleNumero " + IntToStr(N) +
                       u")\r\nSuppression article effectuée"),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_FALSE(T.ArticleExiste(N));
}

// A web event designating a staff member who is gone keeps its place, without anybody.
TEST_F(VerificateursCommunication, EvenementDUnPersonnelDisparu) {
  TXiInternetEvenement& T = *FBase->Table<TXiInternetEvenement>();
  TypeInternetEvenement E;
  T.InitialiserContenu(E);
  E.Ident = 971;
  E.GenreIndividu = tGI_Personnel;
  E.NumeroIndividu = 9999;
  const Cardinal N = T.CreerArticleSansControle(E);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u" - Modification article effectuée (Table TXiInternetEvenement ArticleNumero " + IntToStr(N) + u")"),
            String::npos)
      << StringVersUtf8(Texte);
  ASSERT_TRUE(T.ArticleExiste(N));
  EXPECT_EQ(T.Lire(N).NumeroIndividu, 0u);
  EXPECT_EQ(T.Lire(N).GenreIndividu, TypeGenreIndividu{});
}

// Homework-book entries whose course is gone are deleted, but one that a visa still references:
// the table refuses, and the refusal is the report's line.
TEST_F(VerificateursCommunication, EntreeDuCahierSansCours) {
  TXiCahierDeTexte& Cahier = *FBase->Table<TXiCahierDeTexte>();
  const auto Entree = [&](Cardinal AIdent) {
    TypeCahierDeTexte C;
    Cahier.InitialiserContenu(C);
    C.Ident = AIdent;
    C.NumeroCours = 9999;
    return Cahier.CreerArticleSansControle(C);
  };
  const Cardinal Seule = Entree(972), Visee = Entree(973);
  TypeVisaCahierDeTexte V;
  FBase->Table<TXiVisaCahierDeTexte>()->InitialiserContenu(V);
  V.Ident = 974;
  V.NumeroCahierDeTexte = Visee;
  FBase->Table<TXiVisaCahierDeTexte>()->CreerArticleSansControle(V);
  const String Texte = Corriger();
  EXPECT_FALSE(Cahier.ArticleExiste(Seule));
  EXPECT_TRUE(Cahier.ArticleExiste(Visee));
  EXPECT_NE(Texte.find(u"NumeroCours -> TXiCours - Suppression article effectuée"), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"NumeroCours -> TXiCours - Suppression article impossible ("), String::npos)
      << StringVersUtf8(Texte);
}

}  // namespace
}  // namespace test
}  // namespace qv
