// The messaging profiles kept in the settings store: the names' uniqueness, the section written,
// what a read forgives, and the sender's fields never kept.
#include <gtest/gtest.h>

#include <string>

#include "app/PersistanceParametresApplicatif.h"
#include "core/systeme/ChiffrementChaine.h"
#include "messaging/ImplGestionProfilsMessagerie.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

TypeProfilMessagerie Profil(const String& ANom, const String& AServeur, const String& AMotDePasse = {}) {
  TypeProfilMessagerie P;
  P.Nom = ANom;
  P.Parametres.NomServeur = AServeur;
  P.Parametres.MotDePasse = AMotDePasse;
  return P;
}

class ProfilsMessagerieTest : public ::testing::Test {
 protected:
  TRef<IPersistanceParametresApplicatif> Persistance() {
    return TRef<IPersistanceParametresApplicatif>(
        Creer<TPersistanceParametresApplicatif>(true, Dossier.Fichier("Reglages.xcfg")).get());
  }
  TRef<IGestionProfilsMessagerie> Gestion(const TRef<IPersistanceParametresApplicatif>& APersistance) {
    return TRef<IGestionProfilsMessagerie>(Creer<TGestionProfilsMessagerie>(true, APersistance).get());
  }
  DossierTemporaire Dossier;
};

TEST_F(ProfilsMessagerieTest, UnNomNeSertQuUneFoisSansRegarderLaCasse) {
  const auto G = Gestion(Persistance());
  G->AjouterProfil(Profil(u"Rectorat", u"smtp.ac.fr"));
  G->AjouterProfil(Profil(u"Mairie", u"smtp.mairie.fr"));
  EXPECT_EQ(essai::MessageDe<Exception>([&] { G->AjouterProfil(Profil(u"RECTORAT", u"autre")); }),
            u"Un profil de messagerie existe déjà avec ce nom (RECTORAT)");
  TArrayProfilMessagerie L = G->RecupererListe();
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Identifiant.size(), 38u);
  EXPECT_NE(L[0].Identifiant, L[1].Identifiant);
  const String Rectorat = L[0].Nom == u"Rectorat" ? L[0].Identifiant : L[1].Identifiant;
  const String Mairie = L[0].Nom == u"Rectorat" ? L[1].Identifiant : L[0].Identifiant;
  // Its own name in another case is accepted; another's is not.
  G->ModifierProfil(Rectorat, Profil(u"RECTORAT", u"smtp2.ac.fr"));
  EXPECT_THROW(G->ModifierProfil(Mairie, Profil(u"rectorat", u"x")), Exception);
  // A modification of an absent identifier adds it; a deletion of an absent one changes nothing.
  G->ModifierProfil(u"{ABSENT}", Profil(u"Lycée", u"smtp.lycee.fr"));
  G->SupprimerProfil(u"{AUTRE}");
  G->SupprimerProfil(Mairie);
  L = G->RecupererListe();
  ASSERT_EQ(L.size(), 2u);
  const TypeProfilMessagerie& Lycee = L[0].Identifiant == u"{ABSENT}" ? L[0] : L[1];
  const TypeProfilMessagerie& Modifie = L[0].Identifiant == Rectorat ? L[0] : L[1];
  EXPECT_EQ(Lycee.Nom, u"Lycée");
  EXPECT_EQ(Modifie.Nom, u"RECTORAT");
  EXPECT_EQ(Modifie.Parametres.NomServeur, u"smtp2.ac.fr");
  // What the section holds comes back in a new store.
  const TArrayProfilMessagerie Relus = Gestion(Persistance())->RecupererListe();
  EXPECT_EQ(Relus, L);
}

TEST_F(ProfilsMessagerieTest, LaSectionEcriteEtSesMotsDePasse) {
  const auto G = Gestion(Persistance());
  TypeProfilMessagerie P = Profil(u"Rectorat & co", u"smtp.ac.fr", u"Secret é");
  P.Parametres.PortIpServeur = 465;
  P.Parametres.AvecAuthentification = true;
  P.Parametres.Identifiant = u"vs";
  P.Parametres.TLSImplicite = true;
  P.Parametres.TimeOut = 20000;
  // The sender's fields are never kept.
  P.Parametres.NomExpediteur = u"Vie scolaire";
  P.Parametres.AdresseExpediteur = u"vs@ecole.fr";
  P.Parametres.AdresseReponse = u"r@ecole.fr";
  P.Parametres.ConserverUneCopie = true;
  P.Parametres.AdresseDesCopies = u"c@ecole.fr";
  G->ModifierProfil(u"{00000000-0000-0000-0000-000000000001}", P);
  G->ModifierProfil(u"{00000000-0000-0000-0000-000000000002}", Profil(u"Vide", u""));
  for (const TypeProfilMessagerie& Q : {G->RecupererListe()[0], Gestion(Persistance())->RecupererListe()[0]}) {
    EXPECT_EQ(Q.Parametres.MotDePasse, u"Secret é");
    EXPECT_EQ(Q.Parametres.NomExpediteur, u"");
    EXPECT_EQ(Q.Parametres.AdresseExpediteur, u"");
    EXPECT_EQ(Q.Parametres.AdresseReponse, u"");
    EXPECT_FALSE(Q.Parametres.ConserverUneCopie);
    EXPECT_EQ(Q.Parametres.AdresseDesCopies, u"");
  }
  const auto Lue = Persistance();
  TNoeudXml Section = EnfantNomme(Lue->GetRacine(), u"PROFILSMESSAGERIE");
  ASSERT_FALSE(Section.EstNul());
  // Each password: max(16, 2 x characters + 4) bytes of the cipher, in hexadecimal; the cipher's
  // prefix is fresh each time, so the fixture shows them as "*".
  const size_t Tailles[] = {2 * 8 + 4, 16};
  size_t N = 0;
  for (TNoeudXml E : Section.SelectionnerElements(u"PROFIL/MOTDEPASSE")) {
    const String Hexa = E.Texte();
    ASSERT_EQ(Hexa.size(), 2 * Tailles[N++]);
    TBytes Tampon(Hexa.size() / 2);
    ASSERT_TRUE(HexaVersBin(Hexa, Tampon.data(), static_cast<Integer>(Tampon.size())));
    EXPECT_EQ(DechiffrerChaine(Tampon.data(), static_cast<Integer>(Tampon.size())), N == 1 ? u"Secret é" : u"");
    E.PremierEnfant().DefinirValeur(u"*");
  }
  // The file as the settings store writes it, indented.
  EXPECT_EQ(Section.VersOctets(), R"(<PROFILSMESSAGERIE VERSION="1">
    <PROFIL>
      <IDENTIFIANTPROFIL>{00000000-0000-0000-0000-000000000001}</IDENTIFIANTPROFIL>
      <NOM>Rectorat &amp; co</NOM>
      <NOMSERVEUR>smtp.ac.fr</NOMSERVEUR>
      <PORTIPSERVEUR>465</PORTIPSERVEUR>
      <AVECAUTHENTIFICATION>true</AVECAUTHENTIFICATION>
      <IDENTIFIANT>vs</IDENTIFIANT>
      <MOTDEPASSE>*</MOTDEPASSE>
      <TLSIMPLICITE>true</TLSIMPLICITE>
      <IGNORERSTARTTLS>false</IGNORERSTARTTLS>
      <TIMEOUT>20000</TIMEOUT>
    </PROFIL>
    <PROFIL>
      <IDENTIFIANTPROFIL>{00000000-0000-0000-0000-000000000002}</IDENTIFIANTPROFIL>
      <NOM>Vide</NOM>
      <NOMSERVEUR/>
      <PORTIPSERVEUR>25</PORTIPSERVEUR>
      <AVECAUTHENTIFICATION>false</AVECAUTHENTIFICATION>
      <IDENTIFIANT/>
      <MOTDEPASSE>*</MOTDEPASSE>
      <TLSIMPLICITE>false</TLSIMPLICITE>
      <IGNORERSTARTTLS>false</IGNORERSTARTTLS>
      <TIMEOUT>10000</TIMEOUT>
    </PROFIL>
  </PROFILSMESSAGERIE>)");
}

// A section written by hand: missing or unreadable values read empty, 0 or false; a profile
// without identifier is skipped; reading again keeps the profiles the section no longer holds.
TEST_F(ProfilsMessagerieTest, CeQueLaLectureExcuse) {
  const auto P = Persistance();
  TNoeudXml Section;
  P->DeclarerSection(u"PROFILSMESSAGERIE", 1, Section, true);
  TNoeudXml A = Section.AjouterElement(u"PROFIL");
  AjouterEnfantTexte(A, u"IDENTIFIANTPROFIL", u"{A}");
  AjouterEnfantTexte(A, u"NOM", u"Ancien");
  AjouterEnfantTexte(A, u"PORTIPSERVEUR", u"vingt-cinq");
  AjouterEnfantTexte(A, u"AVECAUTHENTIFICATION", u"TRUE");
  AjouterEnfantTexte(A, u"TLSIMPLICITE", u"1");
  AjouterEnfantTexte(A, u"MOTDEPASSE", u"0G0G");
  TNoeudXml SansIdentifiant = Section.AjouterElement(u"PROFIL");
  AjouterEnfantTexte(SansIdentifiant, u"NOM", u"Orphelin");
  ASSERT_TRUE(P->Enregistrer());
  const auto G = Gestion(P);
  TArrayProfilMessagerie L = G->RecupererListe();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].Nom, u"Ancien");
  EXPECT_EQ(L[0].Parametres.NomServeur, u"");
  EXPECT_EQ(L[0].Parametres.PortIpServeur, 0);
  EXPECT_EQ(L[0].Parametres.TimeOut, 0);
  EXPECT_TRUE(L[0].Parametres.AvecAuthentification);
  EXPECT_FALSE(L[0].Parametres.TLSImplicite);
  EXPECT_EQ(L[0].Parametres.MotDePasse, u"");
  // Without a settings store nothing is read nor written.
  const auto SansStockage = Gestion(nullptr);
  SansStockage->AjouterProfil(Profil(u"Seul", u"s"));
  EXPECT_EQ(SansStockage->RecupererListe().size(), 1u);
  // The section emptied behind the store's back: reading it again keeps what is held.
  P->DeclarerSection(u"PROFILSMESSAGERIE", 1, Section, true);
  G->Charger();
  EXPECT_EQ(G->RecupererListe().size(), 1u);
}

}  // namespace
}  // namespace qv
