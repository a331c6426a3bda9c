// The SMTP and proxy settings in the current user's registry file: the program's key written and
// read back, the older key read when the program's is missing or holds no password, the
// incompleteness rule, and the settings that sending asks for.
#include <gtest/gtest.h>

#include "core/base/PagesDeCode.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/FichierRegistre.h"
#include "messaging/ParametresInternet.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

// Checks the stored settings from both sides: through Stockage, the class under test, and through
// Registre, which opens the same file directly to inspect, remove or plant values. Most tests save
// the full record built here, damage one part of the file and compare what is read back with that
// record or with a default one, so a fallback shows as a whole. The last two use the record as the
// complete case of the incompleteness rule and as the answer of the form asked for before sending.
// That form is a hook installed globally, so the test that changes it has to put it back.
TypeParametresSmtp Complets() {
  TypeParametresSmtp P;
  P.Confirmes = true;
  P.NomServeur = u"smtp.ecole.fr";
  P.PortIpServeur = 587;
  P.NomExpediteur = u"Vie scolaire";
  P.AdresseExpediteur = u"vs@ecole.fr";
  P.AdresseReponse = u"secretariat@ecole.fr";
  P.ConserverUneCopie = true;
  P.AdresseDesCopies = u"copies@ecole.fr";
  P.AvecAuthentification = true;
  P.Identifiant = u"vs";
  P.MotDePasse = u"mot de passe é";
  P.TLSImplicite = true;
  P.IgnorerStartTls = false;
  P.TimeOut = 30000;
  return P;
}

class ParametresInternetTest : public ::testing::Test {
 protected:
  // A new object on each call, over the file that Stockage uses.
  TFichierRegistre Registre() const { return TFichierRegistre(Stockage.FichierRegistre()); }
  DossierTemporaire Dossier;
  // Built from Dossier, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  TParametresInternet Stockage{Dossier.Texte()};
};

TEST_F(ParametresInternetTest, EnregistresPuisRelusAvecLeursTypes) {
  Stockage.EnregistrerParametresSmtp(Complets());
  // The comparison covers Confirmes too, which is true here because the key exists.
  EXPECT_EQ(Stockage.LireParametresSmtp(), Complets());
  const TFichierRegistre R = Registre();
  TValeurRegistre V;
  ASSERT_TRUE(R.LireValeur(CCleParametresSmtp, u"PortIpServeur", V));
  EXPECT_EQ(V, TValeurRegistre::Entier(587));
  ASSERT_TRUE(R.LireValeur(CCleParametresSmtp, u"MotDePasseCrypte", V));
  EXPECT_EQ(V.Genre, REG_BINARY);
  // The text has 14 characters of two bytes each, plus 4 bytes: 32 in all.
  EXPECT_EQ(V.Donnees.size(), 2u * 14 + 4);
  EXPECT_EQ(DechiffrerChaine(V.Donnees.data(), static_cast<Integer>(V.Donnees.size())), u"mot de passe é");
  // Confirmes is not written: the key's presence says it.
  EXPECT_FALSE(R.LireValeur(CCleParametresSmtp, u"Confirmes", V));

  // An empty password is a 16-byte value, read back empty.
  TypeParametresSmtp SansMotDePasse = Complets();
  SansMotDePasse.MotDePasse.clear();
  Stockage.EnregistrerParametresSmtp(SansMotDePasse);
  // R was built before this second save and still sees the new value, so its reads follow the
  // file.
  ASSERT_TRUE(R.LireValeur(CCleParametresSmtp, u"MotDePasseCrypte", V));
  EXPECT_EQ(V.Donnees.size(), 16u);
  EXPECT_EQ(Stockage.LireParametresSmtp().MotDePasse, u"");
}

TEST_F(ParametresInternetTest, UneSauvegardePlusAncienneGardeLesValeursParDefaut) {
  Stockage.EnregistrerParametresSmtp(Complets());
  TFichierRegistre R = Registre();
  // These five are optional: without them the key still answers and each takes its default, while
  // a missing required number rejects the whole key, as the next test shows.
  for (const char16_t* Nom : {u"TLSImplicite", u"IgnorerStartTls", u"TimeOut", u"ConserverUneCopie", u"AdresseDesCopies"})
    ASSERT_TRUE(R.SupprimerValeur(CCleParametresSmtp, Nom));
  // The older password value, the same cipher over an 8-bit text.
  ASSERT_TRUE(R.SupprimerValeur(CCleParametresSmtp, u"MotDePasseCrypte"));
  const std::string Ansi = StringVersAnsi(u"secret é");
  // The stored value is the full 16 bytes, longer than the text, and the reading must give the
  // text back without the filling.
  TBytes Ancien(16);
  Chiffrer(Ansi.data(), static_cast<Integer>(Ansi.size()), Ancien.data(), true, static_cast<Integer>(Ancien.size()));
  R.EcrireValeur(CCleParametresSmtp, u"MotDePasse", TValeurRegistre::Binaire(Ancien));
  const TypeParametresSmtp P = Stockage.LireParametresSmtp();
  EXPECT_TRUE(P.Confirmes);
  EXPECT_EQ(P.NomServeur, u"smtp.ecole.fr");
  // The older value is used because MotDePasseCrypte was removed above.
  EXPECT_EQ(P.MotDePasse, u"secret é");
  // Complets had true here and 30000 for the timeout, so false and 10000 are defaults and not
  // values left from the save.
  EXPECT_FALSE(P.TLSImplicite);
  EXPECT_EQ(P.TimeOut, 10000);
  EXPECT_FALSE(P.ConserverUneCopie);
  EXPECT_EQ(P.AdresseDesCopies, u"");
}

// The program's key without a password value, or without a required number, counts as absent:
// the older key is read, its password a hexadecimal text; without it, the defaults.
TEST_F(ParametresInternetTest, LaCleAncienneQuandLaCleDuProgrammeNeRepondPas) {
  Stockage.EnregistrerParametresSmtp(Complets());
  TFichierRegistre R = Registre();
  ASSERT_TRUE(R.SupprimerValeur(CCleParametresSmtp, u"MotDePasseCrypte"));
  // The server name is still in the key, yet none of it is used: without a password value the key
  // is rejected as a whole, and there is no older key yet.
  EXPECT_EQ(Stockage.LireParametresSmtp(), TypeParametresSmtp());

  const String A = CCleParametresInternetAncienne;
  R.EcrireValeur(A, u"SMTP", TValeurRegistre::Chaine(u"ancien.ecole.fr"));
  // The older key keeps its port as text, where the program's key has a number.
  R.EcrireValeur(A, u"PortSMTP", TValeurRegistre::Chaine(u"2525"));
  R.EcrireValeur(A, u"Name", TValeurRegistre::Chaine(u"Lycée"));
  R.EcrireValeur(A, u"Email", TValeurRegistre::Chaine(u"lycee@ecole.fr"));
  R.EcrireValeur(A, u"ReplyTo", TValeurRegistre::Chaine(u"reponse@ecole.fr"));
  R.EcrireValeur(A, u"UtiliserAuthentificationSMTP", TValeurRegistre::Entier(1));
  // Despite its name, this value holds the account's identifier, read back below as Identifiant.
  R.EcrireValeur(A, u"StockageParametresInternet", TValeurRegistre::Chaine(u"compte"));
  const std::string Ansi = StringVersAnsi(u"àncien");
  // One byte more than in the previous test; the binary buffer is then written as hexadecimal
  // text, two digits for each byte.
  TBytes Tampon(17);
  Chiffrer(Ansi.data(), static_cast<Integer>(Ansi.size()), Tampon.data(), true, static_cast<Integer>(Tampon.size()));
  R.EcrireValeur(A, u"MotDePasseSMTP", TValeurRegistre::Chaine(BinVersHexa(Tampon.data(), 17)));
  TypeParametresSmtp P = Stockage.LireParametresSmtp();
  EXPECT_TRUE(P.Confirmes);
  EXPECT_EQ(P.NomServeur, u"ancien.ecole.fr");
  EXPECT_EQ(P.PortIpServeur, 2525);
  EXPECT_EQ(P.NomExpediteur, u"Lycée");
  EXPECT_EQ(P.AdresseReponse, u"reponse@ecole.fr");
  EXPECT_TRUE(P.AvecAuthentification);
  EXPECT_EQ(P.Identifiant, u"compte");
  EXPECT_EQ(P.MotDePasse, u"àncien");
  // The older key was given no timeout, so the default applies.
  EXPECT_EQ(P.TimeOut, 10000);

  // A text that is not hexadecimal: the older key does not answer either.
  R.EcrireValeur(A, u"MotDePasseSMTP", TValeurRegistre::Chaine(u"0G"));
  // One unreadable password discards the server, the port and the rest of the older key as well.
  EXPECT_EQ(Stockage.LireParametresSmtp(), TypeParametresSmtp());
  // The program's key back, a required number missing: still absent.
  Stockage.EnregistrerParametresSmtp(Complets());
  ASSERT_TRUE(R.SupprimerValeur(CCleParametresSmtp, u"AvecAuthentification"));
  // The older key cannot step in, its password still being the invalid text written above.
  EXPECT_EQ(Stockage.LireParametresSmtp(), TypeParametresSmtp());
}

TEST_F(ParametresInternetTest, ProxyDeLaCleDuProgrammeSinonDeLAncienne) {
  // With no registry value written yet, reading gives the defaults and does not fail.
  EXPECT_EQ(Stockage.LireParametresProxy(), TypeParametresProxy());
  TFichierRegistre R = Registre();
  const String A = CCleParametresInternetAncienne;
  R.EcrireValeur(A, u"UtiliserProxy", TValeurRegistre::Entier(1));
  R.EcrireValeur(A, u"ServeurProxy", TValeurRegistre::Chaine(u"proxy.ancien"));
  R.EcrireValeur(A, u"PortProxy", TValeurRegistre::Chaine(u"3128"));
  EXPECT_EQ(Stockage.LireParametresProxy(), (TypeParametresProxy{true, u"proxy.ancien", 3128}));
  // 0 means that no proxy is used, yet the program's key still takes precedence over the older
  // one, which says 1.
  R.EcrireValeur(CCleParametresSmtp, u"UtiliserProxy", TValeurRegistre::Entier(0));
  R.EcrireValeur(CCleParametresSmtp, u"NomProxy", TValeurRegistre::Chaine(u"proxy.local"));
  R.EcrireValeur(CCleParametresSmtp, u"PortIpProxy", TValeurRegistre::Entier(8081));
  EXPECT_EQ(Stockage.LireParametresProxy(), (TypeParametresProxy{false, u"proxy.local", 8081}));
  // Saving the SMTP settings writes no proxy value.
  Stockage.EnregistrerParametresSmtp(Complets());
  EXPECT_EQ(Stockage.LireParametresProxy(), (TypeParametresProxy{false, u"proxy.local", 8081}));
  // An unreadable value: the defaults.
  R.EcrireValeur(CCleParametresSmtp, u"PortIpProxy", TValeurRegistre::Chaine(u"x"));
  // The older key still holds a readable proxy, but it is not consulted: a bad port in the
  // program's key leads straight to the defaults.
  EXPECT_EQ(Stockage.LireParametresProxy(), TypeParametresProxy());
}

TEST(ParametresSmtp, Incomplets) {
  struct TCas {
    const char* Nom;
    void (*Changer)(TypeParametresSmtp&);
    bool Incomplets;
  };
  // Each case changes a complete record, so the expected result depends on that change alone. The
  // reply address is the one field whose absence is accepted unconditionally.
  const TCas Cas[] = {
      {"complets", [](TypeParametresSmtp&) {}, false},
      {"non confirmés", [](TypeParametresSmtp& P) { P.Confirmes = false; }, true},
      {"sans serveur", [](TypeParametresSmtp& P) { P.NomServeur.clear(); }, true},
      {"port 0", [](TypeParametresSmtp& P) { P.PortIpServeur = 0; }, true},
      {"sans nom d'expéditeur", [](TypeParametresSmtp& P) { P.NomExpediteur.clear(); }, true},
      {"sans adresse d'expéditeur", [](TypeParametresSmtp& P) { P.AdresseExpediteur.clear(); }, true},
      {"sans adresse de réponse", [](TypeParametresSmtp& P) { P.AdresseReponse.clear(); }, false},
      {"copie sans adresse", [](TypeParametresSmtp& P) { P.AdresseDesCopies.clear(); }, true},
      {"sans copie ni adresse",
       [](TypeParametresSmtp& P) {
         // With no copy asked for, the address is not needed; the case before clears the same
         // address with the copy left on and is incomplete.
         P.ConserverUneCopie = false;
         P.AdresseDesCopies.clear();
       },
       false},
      {"authentification sans compte", [](TypeParametresSmtp& P) { P.Identifiant.clear(); }, true},
      {"authentification sans mot de passe", [](TypeParametresSmtp& P) { P.MotDePasse.clear(); }, true},
      {"ni authentification ni compte",
       [](TypeParametresSmtp& P) {
         // The identifier and the password are both required, but only when authentication is on.
         P.AvecAuthentification = false;
         P.Identifiant.clear();
         P.MotDePasse.clear();
       },
       false},
  };
  for (const TCas& C : Cas) {
    TypeParametresSmtp P = Complets();
    C.Changer(P);
    EXPECT_EQ(ParametresSmtpIncomplets(P), C.Incomplets) << C.Nom;
  }
  // A default record is incomplete, so a first sending with nothing stored leads to the form.
  EXPECT_TRUE(ParametresSmtpIncomplets(TypeParametresSmtp()));
}

TEST_F(ParametresInternetTest, PourEnvoyerLeFormulaireInstalleCompleteSinonRienNePart) {
  // No form installed: the abort, nothing saved.
  const TDemandeParametresSmtp Avant = DefinirDemandeParametresSmtp(nullptr);
  EXPECT_EQ(essai::MessageDe<EAbort>([&] { Stockage.ObtenirParametresSmtpPourEnvoi(); }),
            u"Les paramètres internet sont incomplets.");
  // The abort comes before any write: not even an empty key is left, which a later reading could
  // take for confirmed settings.
  EXPECT_FALSE(Registre().CleExiste(CCleParametresSmtp));
  // A form that cancels: the same.
  Integer Demandes = 0;
  // Counts the times the form is asked for, and refuses, as a user who cancels would.
  DefinirDemandeParametresSmtp([&](TypeParametresSmtp&) {
    ++Demandes;
    return false;
  });
  EXPECT_THROW(Stockage.ObtenirParametresSmtpPourEnvoi(), EAbort);
  EXPECT_FALSE(Registre().CleExiste(CCleParametresSmtp));
  // A form that validates: saved, confirmed, returned; complete settings ask nothing more.
  DefinirDemandeParametresSmtp([&](TypeParametresSmtp& P) {
    ++Demandes;
    // The form receives unconfirmed settings, since nothing has been saved so far.
    EXPECT_FALSE(P.Confirmes);
    P = Complets();
    // Cleared on purpose: the result must equal Complets(), where it is true, so the confirmation
    // has to come from ObtenirParametresSmtpPourEnvoi and not from the form.
    P.Confirmes = false;
    return true;
  });
  EXPECT_EQ(Stockage.ObtenirParametresSmtpPourEnvoi(), Complets());
  EXPECT_EQ(Stockage.LireParametresSmtp(), Complets());
  EXPECT_EQ(Stockage.ObtenirParametresSmtpPourEnvoi(), Complets());
  // One request cancelled and one validated; the second successful call found complete settings
  // and did not ask.
  EXPECT_EQ(Demandes, 2);
  // Puts back the hook found at the start. The last lambda holds a reference to the local
  // Demandes, so it must not stay installed after the test returns.
  DefinirDemandeParametresSmtp(Avant);
}

}  // namespace
}  // namespace qv
