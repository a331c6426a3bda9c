// The student's address set field by field (created on the first change), his workspace and CAS
// logins, and the changes on a model that carry the address and the login records.
#include <gtest/gtest.h>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "core/base/Chaines.h"
#include "services/ExceptionsServices.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/lists/TableDor_Pays.h"

namespace qv {
namespace {

using test::CreerAuthentifiant;
using test::ServicesEleves;

class ServiceEleveAdresseLogins : public ServicesEleves {
 protected:
  String Hexa(const String& ALogin) {
    TypeLoginCrypte L;
    L.SetValeur(ALogin);
    return L.EnHexa();
  }
  String Login(Cardinal ANumero) { return Logins().Lire(ANumero).Login.GetValeur(); }
  // The student holds a CAS login record.
  Cardinal AvecCAS(Cardinal AEleve, const String& ALogin) {
    ServiceDesEleves()->ModifierLoginCAS(AEleve, Hexa(ALogin));
    return LireEleve(AEleve).NumeroAuthentifiantCAS;
  }
};

TEST_F(ServiceEleveAdresseLogins, LAdresseEstCreeeAuPremierChangementPuisModifiee) {
  const Cardinal N = Eleve(u"Dupont");
  const Cardinal Avant = Adresses().NombreArticles();
  ServiceDesEleves()->ModifierCodePostal(N, u"75011");
  const Cardinal Adresse = LireEleve(N).NumeroCoordonnees;
  ASSERT_NE(Adresse, 0u);
  EXPECT_EQ(Adresses().NombreArticles(), Avant + 1);
  EXPECT_EQ(Adresses().Lire(Adresse).CodePostal, u"75011");
  ServiceDesEleves()->ModifierCodePostal(N, u"69001");
  ServiceDesEleves()->ModifierAdresse2(N, u"Bâtiment B");
  EXPECT_EQ(LireEleve(N).NumeroCoordonnees, Adresse);
  EXPECT_EQ(Adresses().NombreArticles(), Avant + 1);
  EXPECT_EQ(Adresses().Lire(Adresse).CodePostal, u"69001");
  EXPECT_EQ(Adresses().Lire(Adresse).Adresse2, u"Bâtiment B");
  // The mobile's number and its code each keep the other half.
  ServiceDesEleves()->ModifierIndicatifTelephonique(N, u"+33");
  ServiceDesEleves()->ModifierTelephonePortable(N, u"0612345678");
  ServiceDesEleves()->ModifierIndicatifTelephonique(N, u"+41");
  EXPECT_EQ(Adresses().Lire(Adresse).TelephonePortable.Numero, u"0612345678");
  EXPECT_EQ(Adresses().Lire(Adresse).TelephonePortable.Indicatif, u"+41");
  // Paper mail on a student without an address: a new one holding the flag; the array form
  // counts no success.
  const Cardinal M = Eleve(u"Martin");
  const TRef<IResultat> R =
      ServiceDesEleves()->ModifierAccepteCourrierTableau({M}, false, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 0);
  ASSERT_NE(LireEleve(M).NumeroCoordonnees, 0u);
  EXPECT_FALSE(Adresses().Lire(LireEleve(M).NumeroCoordonnees).CourrierPapierAutorise);
  // The e-mail on a new address goes through the address service's rule.
  const Cardinal P = Eleve(u"Petit");
  ServiceDesEleves()->ModifierEmail(P, u"p@ecole.fr", true);
  EXPECT_EQ(Adresses().Lire(LireEleve(P).NumeroCoordonnees).Email, u"p@ecole.fr");
  EXPECT_TRUE(Adresses().Lire(LireEleve(P).NumeroCoordonnees).EmailAutorise);
}

TEST_F(ServiceEleveAdresseLogins, UneVilleOuUnPaysInconnuEstRefuseAvantToutChangement) {
  const Cardinal N = Eleve(u"Dupont");
  const Cardinal Avant = Adresses().NombreArticles();
  EXPECT_THROW(ServiceDesEleves()->ModifierVille(N, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceDesEleves()->ModifierPays(N, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Adresses().NombreArticles(), Avant);
  EXPECT_EQ(LireEleve(N).NumeroCoordonnees, 0u);
  TypePays Pays{};
  Pays.Ident = 880;
  const Cardinal Numero = FBase->Table<TXiPays>()->CreerArticleSansControle(Pays);
  ServiceDesEleves()->ModifierPays(N, Numero);
  EXPECT_EQ(Adresses().Lire(LireEleve(N).NumeroCoordonnees).NumeroPays, Numero);
}

TEST_F(ServiceEleveAdresseLogins, UnLoginENTPrisOuMalFormeEstRefuseAvantToutChangement) {
  const Cardinal A = Eleve(u"Martin", u"Anne");
  const Cardinal B = Eleve(u"Martin", u"Bruno");
  const Cardinal CAS = AvecCAS(A, u"CAS-A");
  const String DeB = Logins().Lire(LireEleve(B).NumeroAuthentifiantENT).Login.EnHexa();
  EXPECT_EQ(Message([&] { ServiceDesEleves()->ModifierLoginENT(A, DeB); }), u"Cet identifiant est déjà utilisé !");
  EXPECT_EQ(Message([&] { ServiceDesEleves()->ModifierLoginENT(A, u"12G4"); }).substr(0, 30),
            u"Valeur héxadécimale incorrecte");
  EXPECT_TRUE(Logins().ArticleExiste(CAS));
  EXPECT_EQ(LireEleve(A).NumeroAuthentifiantCAS, CAS);
  // His own login again is accepted.
  const String DeA = Logins().Lire(LireEleve(A).NumeroAuthentifiantENT).Login.EnHexa();
  ServiceDesEleves()->ModifierLoginENT(A, DeA);
}

TEST_F(ServiceEleveAdresseLogins, LesLoginsENTTiresSontNeufsEtLeTirageSArreteApresMilleEssais) {
  const Cardinal A = Eleve(u"Martin", u"Anne");
  const Cardinal B = Eleve(u"Durand", u"Paul");
  const String AvantA = Login(LireEleve(A).NumeroAuthentifiantENT);
  const TRef<IResultat> R = ServiceDesEleves()->ModifierLoginENTTableau({A, B}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 2);
  const String NouveauA = Login(LireEleve(A).NumeroAuthentifiantENT);
  EXPECT_EQ(NouveauA.size(), 16u);
  EXPECT_NE(NouveauA, AvantA);
  EXPECT_NE(NouveauA, Login(LireEleve(B).NumeroAuthentifiantENT));
  // A draw that always gives a taken login stops at the thousandth.
  int Tirages = 0;
  try {
    GenererLoginAleatoire(Logins(), GAut_ENT, GConnex_Eleves, [&] {
      ++Tirages;
      return NouveauA;
    });
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Impossible de générer un identifiant unique.");
  }
  EXPECT_EQ(Tirages, 1000);
  // A new student's workspace login is drawn the same way, not made from his names.
  EXPECT_EQ(Login(LireEleve(Eleve(u"Zola")).NumeroAuthentifiantENT).size(), 16u);
}

// The own login made from the names is numbered 2, 3 ... while taken, and given up at the
// thousandth try.
TEST_F(ServiceEleveAdresseLogins, LeLoginTireDesNomsSArreteApresMilleEssais) {
  CreerAuthentifiant(*FBase, u"MDUPONT", GAut_Dorvan, GConnex_Eleves);
  for (int N = 2; N < 1000; ++N) CreerAuthentifiant(*FBase, u"MDUPONT" + IntToStr(N), GAut_Dorvan, GConnex_Eleves);
  EXPECT_EQ(GenererLoginSelonGenre(Logins(), u"Dupont", u"Marie", GAut_Dorvan).GetValeur(), u"MDUPONT1000");
  // Another connection kind does not take it.
  EXPECT_EQ(GenererLoginSelonGenre(Logins(), u"Dupont", u"Marie", GAut_Dorvan, GConnex_Resp).GetValeur(), u"MDUPONT");
  CreerAuthentifiant(*FBase, u"MDUPONT1000", GAut_Dorvan, GConnex_Eleves);
  EXPECT_EQ(Message([&] { GenererLoginSelonGenre(Logins(), u"Dupont", u"Marie", GAut_Dorvan); }),
            u"Impossible de générer un identifiant unique.");
}

TEST_F(ServiceEleveAdresseLogins, SupprimerLesLoginsCASSauteLesElevesSansEtNeRendRien) {
  const Cardinal A = Eleve(u"Martin", u"Anne");
  const Cardinal B = Eleve(u"Martin", u"Bruno");
  const Cardinal CAS = AvecCAS(A, u"CAS-A");
  EXPECT_EQ(ServiceDesEleves()->SupprimerLoginCASTableau({B, A, A + B + 100}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_FALSE(Logins().ArticleExiste(CAS));
  EXPECT_EQ(LireEleve(A).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServiceEleveAdresseLogins, LeModeleAvecAdresseEtLoginsRemplaceLesTroisEtRefuseUnEleveCAS) {
  const Cardinal N = Eleve(u"Dupont");
  TypeEleve Modele = LireEleve(N);
  Modele.Prenom2 = u"Jean";
  TypeCoordonnees C;
  Adresses().InitialiserContenu(C);
  C.CodePostal = u"13001";
  TypeAuthentifiant Propre = Logins().Lire(Modele.NumeroAuthentifiant);
  Propre.Login.SetValeur(u"DUPONTJ");
  TypeAuthentifiant ENT = Logins().Lire(Modele.NumeroAuthentifiantENT);
  ENT.Login.SetValeur(u"ENTDUPONTJEAN123");
  TypeAuthentifiant CAS;
  ServiceDesEleves()->ModifierSurModeleAvecCoordonneesEtAuthentifiants(N, Modele, C, Propre, CAS, ENT, false, false,
                                                                      false);
  const TypeEleve E = LireEleve(N);
  EXPECT_EQ(E.Prenom2, u"Jean");
  EXPECT_EQ(Adresses().Lire(E.NumeroCoordonnees).CodePostal, u"13001");
  EXPECT_EQ(Login(E.NumeroAuthentifiant), u"DUPONTJ");
  EXPECT_EQ(Login(E.NumeroAuthentifiantENT), u"ENTDUPONTJEAN123");
  // A student holding a CAS login: the workspace change drops it, the CAS step finds none, and
  // the whole call is undone.
  const Cardinal NumeroCAS = AvecCAS(N, u"CAS-D");
  Modele = LireEleve(N);
  Modele.Prenom2 = u"Paul";
  C.CodePostal = u"06000";
  EXPECT_EQ(Message([&] {
              ServiceDesEleves()->ModifierSurModeleAvecCoordonneesEtAuthentifiants(N, Modele, C, Propre, CAS, ENT,
                                                                                  false, false, false);
            }),
            u"Modification impossible");
  EXPECT_EQ(LireEleve(N).Prenom2, u"Jean");
  EXPECT_EQ(LireEleve(N).NumeroAuthentifiantCAS, NumeroCAS);
  EXPECT_TRUE(Logins().ArticleExiste(NumeroCAS));
  EXPECT_EQ(Adresses().Lire(E.NumeroCoordonnees).CodePostal, u"13001");
}

}  // namespace
}  // namespace qv
