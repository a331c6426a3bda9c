/*
 * Checks how an instance's declared web files are loaded, verified, grouped and served, either
 * from files embedded in the program or from disk. JeuDeclaration builds a small set of files with
 * matching checksums and installs it in both places, then a TDeclarationFichiersHttp loads it
 * through main.xml. The tests alter a file, an option or the instance name between those two steps
 * and look at the streams, the error report and the composed page header. Options and embedded
 * files are shared by the whole process, so the fixture resets the options around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/OptionsLibrairies.h"
#include "core/objets/Mathematique.h"
#include "core/systeme/FluxTexte.h"
#include "http/DeclarationFichiersInternet.h"
#include "http/ProtectionCRCFichierRessource.h"
#include "http/TraitementRequeteFichier.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

// Gives the checksum in the form in which declarations quote it and URLs carry it, so expected
// values can be built by plain concatenation.
std::string Crc(const std::string& AOctets) {
  return StringVersUtf8(TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(AOctets.data(), static_cast<Cardinal>(AOctets.size()))));
}

// Rewinds first, because the stream may have been left at another position. The count of 0 passed
// to CopyFrom stands for the whole stream.
std::string Texte(TStream& AFlux) {
  TFluxMemoireTexte M;
  AFlux.Seek(0, TSeekOrigin::soBeginning);
  M.CopyFrom(AFlux, 0);
  return std::string(M.Octets().begin(), M.Octets().end());
}

TEST(ProtectionCRC, NomsEtSommesProtegees) {
  // The instance name comes first, letters are put in upper case, and both the backslash and the
  // dot become "_".
  EXPECT_EQ(NomRessource(u"AdministrationServeur", u"AdministrationServeur\\Declaration\\main.xml"),
            u"ADMINISTRATIONSERVEUR_ADMINISTRATIONSERVEUR_DECLARATION_MAIN_XML");
  EXPECT_EQ(NomRessource(u"AdministrationServeur", u"script\\MoteurAjax.js"), u"ADMINISTRATIONSERVEUR_SCRIPT_MOTEURAJAX_JS");
  // The leading "wwwroot" folder is dropped. "+" and "-" are spelled out, which keeps names
  // differing only by these signs apart: "a+b-c.js" gives "A_PLUS_B_MOINS_C_JS".
  EXPECT_EQ(NomRessource(u"I", u"wwwroot\\a+b-c.js"), u"I_A_PLUS_B_MOINS_C_JS");

  const String P = TProtectionCRCFichierRessource::CalculerCRC32Protege(123456789u);
  // The protected form is 64 upper-case hexadecimal digits, whatever the size of the number.
  EXPECT_TRUE(std::regex_match(StringVersUtf8(P), std::regex("[0-9A-F]{64}")));
  EXPECT_NE(P, TProtectionCRCFichierRessource::CalculerCRC32Protege(123456788u));
  EXPECT_TRUE(TProtectionCRCFichierRessource::ComparerCRC32Protege(P, 123456789u));
  EXPECT_FALSE(TProtectionCRCFichierRessource::ComparerCRC32Protege(P, 1u));
  // One digit short, lower case and empty: malformed text must raise an exception, while a
  // well-formed sum that does not match merely gives false.
  for (const String& Faux : {P.substr(0, 63), MinusculesAscii(P), String()}) {
    try {
      TProtectionCRCFichierRessource::ComparerCRC32Protege(Faux, 123456789u);
      // Reached when the comparison returns instead of throwing.
      ADD_FAILURE() << StringVersUtf8(Faux);
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

// A declaration of the instance "ESSAI" (spaces "Console" 11 and "Autre" 12) with its files,
// installed both as embedded files and on disk. "{CRC:name}" in a file stands for the protected
// checksum of that file as installed (files are stamped in the order given).
struct JeuDeclaration {
  // Order is a rule here: a file must come after the ones whose checksums it quotes, so D1.xml and
  // D2.xml follow the scripts and main.xml comes last. ESSAI\G.js has no content of its own; it is
  // declared as the grouping of the "js" members m1.js and m2.js. The space "Inconnu" named by
  // a.js is absent from main.xml, which must not count as an error.
  std::vector<std::pair<std::string, std::string>> Fichiers = {
      {"script/a.js", "var a = 1;\r\n"},
      {"script/m1.js", "function m1() {}"},
      {"script/m2.js", "function m2() {}"},
      {"css/s.css", "body {}"},
      {"script/dbg.js", "debug();"},
      {"img/i.png", "PNG"},
      {"ESSAI/D1.xml",
       "<fichiers>"
       "<fichier commande=\"numeroter\" progression=\"false\" CRC=\"{CRC:script/a.js}\"><nom>script\\a.js</nom>"
       "<espace>Console</espace><espace>Inconnu</espace></fichier>"
       "<fichier commande=\"ignorer\" regroupement=\"js\" CRC=\"{CRC:script/m1.js}\"><nom>script\\m1.js</nom>"
       "<espace>Console</espace></fichier>"
       "<fichier commande=\"ignorer\" regroupement=\"js\" CRC=\"{CRC:script/m2.js}\"><nom>script\\m2.js</nom>"
       "<espace>Console</espace><espace>Autre</espace></fichier>"
       "<fichier commande=\"numeroter\" media=\"screen\" CRC=\"{CRC:css/s.css}\"><nom>css\\s.css</nom>"
       "<espace>Console</espace></fichier>"
       "<fichier commande=\"DEBUG\" CRC=\"{CRC:script/dbg.js}\"><nom>script\\dbg.js</nom><espace>Console</espace></fichier>"
       "<fichier commande=\"nepasnumeroter\" CRC=\"{CRC:img/i.png}\"><nom>img\\i.png</nom></fichier>"
       "<fichier commande=\"regrouper\" regroupement=\"js\"><nom>ESSAI\\G.js</nom>"
       "<espace>Console</espace><espace>Autre</espace></fichier>"
       "</fichiers>"},
      // The second declaration of a.js is dropped; its nested m1.js still joins "Autre".
      {"ESSAI/D2.xml",
       "<fichiers><fichier commande=\"nepasnumeroter\" CRC=\"{CRC:script/m1.js}\"><nom>script\\a.js</nom>"
       "<espace>Autre</espace><fichier><nom>script\\m1.js</nom></fichier></fichier></fichiers>"},
      {"ESSAI/main.xml",
       "<declarations><chemin>wwwroot</chemin><espace valeur=\"11\">Console</espace>"
       "<espace valeur=\"12\">Autre</espace>"
       "<declaration CRC=\"{CRC:ESSAI/D1.xml}\">ESSAI\\D1.xml</declaration>"
       "<declaration CRC=\"{CRC:ESSAI/D2.xml}\">ESSAI\\D2.xml</declaration></declarations>"},
  };
  // Contents after the placeholders are replaced, by name. Installer takes checksums from it, and
  // tests use it to build expected values.
  std::map<std::string, std::string> Installes;

  // Can be called again after a change to Fichiers: files are rewritten, embedded entries are
  // registered anew under the same names, and checksums are recomputed along the chain from script
  // to D1.xml to main.xml.
  void Installer(const DossierTemporaire& ADossier, const std::string& AInstance = "ESSAI") {
    // Each pair is copied, so the placeholders in Fichiers survive for a later installation.
    for (auto [Nom, Contenu] : Fichiers) {
      // The search restarts at the beginning after each replacement. It ends because a checksum
      // holds only hexadecimal digits and so never brings a new placeholder.
      for (size_t P; (P = Contenu.find("{CRC:")) != std::string::npos;) {
        const size_t Fin = Contenu.find('}', P);
        // For "{CRC:script/a.js}" at P = 0, Fin is 16: 17 characters are replaced and the name is
        // the 11 characters from index 5. A name not installed yet makes at() throw.
        Contenu.replace(P, Fin + 1 - P, Crc(Installes.at(Contenu.substr(P + 5, Fin - P - 5))));
      }
      Installes[Nom] = Contenu;
      ADossier.Ecrire("wwwroot/" + Nom, Contenu);
      String NomWindows = S(Nom);
      // Declarations name files with backslashes, so the embedded name is derived from the same
      // spelling.
      for (auto& C : NomWindows)
        if (C == u'/') C = u'\\';
      RecenserRessourceProgramme(NomRessource(S(AInstance), NomWindows), Contenu);
    }
  }
};

// Gives each test its own folder and file set, and the default publication options. Nothing is
// installed until the test calls Installer, and options must be set before the step that reads
// them.
class Declarations : public testing::Test {
 protected:
  void SetUp() override {
    // The result of this lookup is ignored; it is made for its effect on the order of
    // registration.
    std::string_view Rien;
    RessourceProgramme(u"-", Rien);  // the program's own files first
    OptionsCommunProduitsFichiersInternetCourantes = OptionsCommunProduitsFichiersInternetParDefaut;
  }
  void TearDown() override {
    // The options are global, so a value left by one test would change the next one.
    OptionsCommunProduitsFichiersInternetCourantes = OptionsCommunProduitsFichiersInternetParDefaut;
    OptionsLibrairiesCourantes.debug = false;
  }
  // The path of the main declaration is fixed while the instance varies. Another instance name
  // therefore looks for embedded files that Installer did not register.
  std::unique_ptr<TDeclarationFichiersHttp> Charger(const std::string& AInstance = "ESSAI") {
    return std::make_unique<TDeclarationFichiersHttp>(u"ESSAI\\main.xml", S(AInstance), Dossier.Texte());
  }
  // "<nil>" tells a file that is not served from one served with an empty content.
  std::string Flux(TDeclarationFichiersHttp& D, StringView ANom, Byte AEspace) {
    auto F = D.GetStreamFichier(ANom, AEspace);
    return F ? Texte(*F) : "<nil>";
  }
  DossierTemporaire Dossier;
  JeuDeclaration Jeu;
};

TEST_F(Declarations, EnRessourcesGroupesEtPublication) {
  Jeu.Installer(Dossier);
  auto D = Charger();
  ASSERT_TRUE(D->EnRessource());
  EXPECT_FALSE(D->ExisteFichiersIncorrects()) << StringVersUtf8(D->GetMessageFichiersIncorrects());
  EXPECT_FALSE(D->ErreurSecurite());
  TInfosPublicationFichierEspaces* A = nullptr;
  // The lookup ignores case and accepts "/" in place of the declared backslash.
  ASSERT_TRUE(D->GetFichier(u"SCRIPT/A.JS", A));
  // D2.xml declares a.js again with another command, the space "Autre" and the checksum of m1.js.
  // None of it may show: number 1, CP_Numeroter and space 11 alone come from D1.xml.
  EXPECT_EQ(A->FNumero, 1u);  // the first declaration wins
  EXPECT_EQ(A->FCommande, TypeCommandePublication::CP_Numeroter);
  EXPECT_EQ(A->FUrl, u"script/a.js");
  EXPECT_TRUE(A->EstDansEspace(11));
  EXPECT_FALSE(A->EstDansEspace(12));
  EXPECT_FALSE(D->GetFichier(u"script\\dbg.js", A));  // never in resource mode
  EXPECT_FALSE(D->GetFichier(u"ESSAI\\D1.xml", A));   // only declared names

  EXPECT_EQ(Flux(*D, u"script/a.js", 11), "var a = 1;\r\n");
  // While grouping is active, a member is not served on its own.
  EXPECT_EQ(Flux(*D, u"script/m1.js", 11), "<nil>");
  // A group is a UTF-8 byte order mark, then its members in declaration order, each followed by CR
  // LF.
  EXPECT_EQ(Flux(*D, u"ESSAI/G.js", 11), "\xEF\xBB\xBF" "function m1() {}\r\nfunction m2() {}\r\n");
  // D1.xml puts only m2.js in space 12; m1.js is there through the entry nested in D2.xml.
  EXPECT_EQ(Flux(*D, u"ESSAI/G.js", 12), "\xEF\xBB\xBF" "function m1() {}\r\nfunction m2() {}\r\n");
  // A space without members gives the byte order mark alone, not a missing stream.
  EXPECT_EQ(Flux(*D, u"ESSAI/G.js", 13), "\xEF\xBB\xBF");
  EXPECT_EQ(D->GetStringFichierEntier(u"css\\s.css"), u"body {}");

  // The option is read when a file is requested: the same loaded object now serves the member and
  // no longer the group.
  OptionsCommunProduitsFichiersInternetCourantes.ActiverRegroupement = false;
  EXPECT_EQ(Flux(*D, u"script/m1.js", 11), "function m1() {}");
  EXPECT_EQ(Flux(*D, u"ESSAI/G.js", 11), "<nil>");
}

TEST_F(Declarations, FichierAltereOuManquantEnRessource) {
  Jeu.Installer(Dossier);
  // Replaces the embedded bytes after the checksums were stamped, so D1.xml still quotes the sum
  // of the former content.
  RecenserRessourceProgramme(NomRessource(u"ESSAI", u"script\\m2.js"), "function m2() { pirate(); }");
  auto D = Charger();
  EXPECT_TRUE(D->ErreurSecurite());
  EXPECT_EQ(D->GetMessageFichiersIncorrects(), u"ESSAI\r\nFichiers altérés :\r\nscript\\m2.js\r\n\r\n");
  // With grouping off, members can be requested one by one: the altered one is withheld and its
  // neighbour is still served.
  OptionsCommunProduitsFichiersInternetCourantes.ActiverRegroupement = false;
  EXPECT_EQ(Flux(*D, u"script/m2.js", 11), "<nil>");
  EXPECT_EQ(Flux(*D, u"script/m1.js", 11), "function m1() {}");

  // No embedded file is registered under "AUTRE", so the main declaration itself is missing, and
  // that is a security error in this mode.
  auto Absente = Charger("AUTRE");
  EXPECT_TRUE(Absente->ErreurSecurite());
  EXPECT_EQ(Absente->GetMessageFichiersIncorrects(), u"AUTRE\r\nFichiers manquants :\r\nwwwroot\\ESSAI\\main.xml\r\n\r\n");
}

TEST_F(Declarations, SurDisque) {
  Jeu.Installer(Dossier);
  OptionsCommunProduitsFichiersInternetCourantes.ActiverLectureRessource = false;
  OptionsCommunProduitsFichiersInternetCourantes.InclureFichiersDebug = true;
  // Removed after installation, so the declarations still name both files. In the report m2.js
  // comes before D2.xml.
  std::filesystem::remove(Dossier.Chemin() / "wwwroot/ESSAI/D2.xml");
  std::filesystem::remove(Dossier.Chemin() / "wwwroot/script/m2.js");
  auto D = Charger();
  EXPECT_FALSE(D->EnRessource());
  EXPECT_EQ(D->GetMessageFichiersIncorrects(),
            u"ESSAI\r\nFichiers manquants :\r\nscript\\m2.js\r\nESSAI\\D2.xml\r\n\r\n");
  TInfosPublicationFichierEspaces* F = nullptr;
  OptionsCommunProduitsFichiersInternetCourantes.ActiverRegroupement = false;  // "DEBUG" files are not numbered
  EXPECT_TRUE(D->GetFichier(u"script/dbg.js", F));
  EXPECT_EQ(Flux(*D, u"script/dbg.js", 11), "debug();");

  // A declaration missing on disk alone is no security error.
  Jeu.Installer(Dossier);
  std::filesystem::remove(Dossier.Chemin() / "wwwroot/ESSAI/D2.xml");
  OptionsCommunProduitsFichiersInternetCourantes.InclureFichiersDebug = false;
  OptionsCommunProduitsFichiersInternetCourantes.ActiverRegroupement = true;
  auto D2 = Charger();
  EXPECT_FALSE(D2->ErreurSecurite());
  EXPECT_EQ(D2->FichiersManquants(), TStringDynArray{u"ESSAI\\D2.xml"});

  // Without a main declaration on disk: nothing declared, nothing reported.
  std::filesystem::remove(Dossier.Chemin() / "wwwroot/ESSAI/main.xml");
  auto Vide = Charger();
  EXPECT_FALSE(Vide->ExisteFichiersIncorrects());
  EXPECT_FALSE(Vide->GetFichier(u"script/a.js", F));
}

TEST_F(Declarations, ReductionDesScriptsLusSurDisque) {
  Jeu.Installer(Dossier);
  // A reference to the global options, not a copy: the loader must see these settings.
  auto& O = OptionsCommunProduitsFichiersInternetCourantes;
  O.ActiverLectureRessource = false;
  O.Offuscateur.ActiverOffuscateurJs = true;
  O.Offuscateur.SupprimerCaracteresInutile = true;
  auto D = Charger();
  // The blanks around "=" and the final CR LF disappear and a byte order mark is added. The style
  // sheet passes through unchanged.
  EXPECT_EQ(Flux(*D, u"script/a.js", 11), "\xEF\xBB\xBF" "var a=1;");
  EXPECT_EQ(Flux(*D, u"css/s.css", 11), "body {}");
}

TEST_F(Declarations, SommeDUnGroupeEtFragmentDEntete) {
  Jeu.Installer(Dossier);
  auto D = Charger();
  TInfosPublicationFichierEspaces* G = nullptr;
  ASSERT_TRUE(D->GetFichier(u"ESSAI\\G.js", G));
  const String Somme = D->GetCRC32Fichier(G, 11);
  // A group's checksum is computed from its members' protected sums and not from their contents:
  // the two 64-digit texts are joined in declaration order, and the CRC-32 of those 128 characters
  // is protected in turn.
  EXPECT_EQ(Somme, TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(
                       S(Crc(Jeu.Installes["script/m1.js"]) + Crc(Jeu.Installes["script/m2.js"])))));

  const std::string Entete = StringVersUtf8(D->ComposeCssEtScriptDEspace(11, u""));
  // Three sources are counted for space 11: a.js, s.css and the group, which stands for m1.js and
  // m2.js. The script a.js has no progress line because it is declared with progression="false".
  // Each URL starts with the space and the file's checksum, so its address changes with its
  // content.
  const std::string Attendu =
      "<script type=\"text/javascript\">\n"
      "var GModeOptimise = true;\n"
      "var GProfilConnexion = undefined;\n"
      "var GNbFichiersSources = 3;\n"
      "var GTraductionsVeuillezPatienter =\"Veuillez patienter...\";\n"
      "var GTraductionsChargementSources =\"chargement...\";\n"
      "var GTraductionsParametres        =\"récupération des paramètres d'affichage\";\n"
      "</script> \n"
      "<script type=\"text/javascript\" src=\"E_11_C_" + Crc(Jeu.Installes["script/a.js"]) + "/script/a.js\"></script>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"css/s.css\");</script>"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"E_11_C_" + Crc(Jeu.Installes["css/s.css"]) +
      "/css/s.css\"  media=\"screen\"/>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"essai/g.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_11_C_" + StringVersUtf8(Somme) + "/essai/g.js\"></script>\r\n";
  EXPECT_EQ(Entete, Attendu);
  // A space above 255 is its low byte; the profile is written as given.
  EXPECT_NE(StringVersUtf8(D->ComposeCssEtScriptDEspace(256 + 11, u"3")).find("E_267_C_"), std::string::npos);
  EXPECT_NE(StringVersUtf8(D->ComposeCssEtScriptDEspace(11, u"3")).find("var GProfilConnexion = 3;\n"), std::string::npos);

  // The group's stamp follows a member's checksum.
  Jeu.Fichiers[2].second = "function m2() { return 2; }";
  Jeu.Installer(Dossier);
  // Loaded again because the first object read the former declarations; G is then looked up in the
  // new one.
  auto D2 = Charger();
  ASSERT_TRUE(D2->GetFichier(u"ESSAI\\G.js", G));
  EXPECT_NE(D2->GetCRC32Fichier(G, 11), Somme);
}

// Loads the declaration embedded in the program itself. Installer is not called, so the temporary
// folder supplies no file.
TEST_F(Declarations, ConsoleEmbarquee) {
  TDeclarationFichiersHttp D(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur", Dossier.Texte());
  EXPECT_FALSE(D.ExisteFichiersIncorrects()) << StringVersUtf8(D.GetMessageFichiersIncorrects());
  std::string Entete = StringVersUtf8(D.ComposeCssEtScriptDEspace(11, u""));
  std::vector<std::string> Urls;
  // Captures what follows the 64-digit checksum, up to the closing quote, so the expected list
  // does not depend on the contents of the files.
  const std::regex Url("E_11_C_[0-9A-F]{64}/([^\"]+)\"");
  for (std::sregex_iterator I(Entete.begin(), Entete.end(), Url), Fin; I != Fin; ++I) Urls.push_back((*I)[1]);
  EXPECT_EQ(Urls, (std::vector<std::string>{"css/objetmessageinformatif.css", "script/objetsgraphiques/objetmessageinformatif.js",
                                            "images/css/ombre.css", "administrationserveur/css/administration.css",
                                            "administrationserveur/script/administration.js"}));
  // Requested with other letter case than in the URLs above.
  auto Groupe = D.GetStreamFichier(u"AdministrationServeur/script/Administration.js", 11);
  ASSERT_TRUE(Groupe);
  EXPECT_NE(Texte(*Groupe).find("class Communication {"), std::string::npos);
}

}  // namespace
}  // namespace qv
