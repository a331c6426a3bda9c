// The served base's external-files folders: each genre under the folder of its code, and the
// files of the former layout moved once into them, a genre whose move fails left whole where it
// was.
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/GestionnaireRepertoires.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "admin/served/ConfigurationFichierExterneVlt.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// Only three codes are registered, so genres 6, 7 and 8 fall back on the default folder the tests
// pass. The folder under the empty code is the one that serves the mail, genre 2.
TRef<TGestionnaireRepertoire> Repertoires(const DossierTemporaire& D) {
  const auto G = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{}, TStringDynArray{});
  G->AjouterRepertoire(u"", u"", true, D.Texte("courrier/"));
  G->AjouterRepertoire(u"COURRIERARCHIVES", u"", true, D.Texte("envois"));
  G->AjouterRepertoire(u"DOCUMENTJOINT", u"", true, D.Texte("docs"));
  return G;
}

TEST(ConfigurationFichierExterneVlt, ChaqueGenreSousLeDossierDeSonCode) {
  DossierTemporaire D;
  const auto G = Repertoires(D);
  const auto C = Creer<TConfigurationFichierExterneVlt>(nullptr, D.Texte("defaut"));
  C->Initialiser(G.get(), 42);
  struct TCas {
    Cardinal Genre;
    const char* Racine;
  };
  // Genres 1, 3, 6 and 7 end with the base's identifier, here 42, while 2 and 8 have no such
  // level. Genre 2 takes "courrier/" from the empty code and adds "Courrier".
  for (const TCas& T : {TCas{2, "courrier/Courrier"}, TCas{3, "envois/Archive/42"}, TCas{8, "defaut/Rapports import"},
                        TCas{1, "docs/DocJoint/42"}, TCas{6, "defaut/InternetCategorie/42"},
                        TCas{7, "defaut/DocJointEtablissement/42"}}) {
    ASSERT_NE(C->GetInfosGenre(T.Genre), nullptr) << T.Genre;
    EXPECT_EQ(C->GetInfosGenre(T.Genre)->GetRepertoireRacine(), D.Texte(T.Racine)) << T.Genre;
  }
  // The originals sit beside "Courrier", not in it, so their path starts from the main root and
  // not from GetRepertoireRacine.
  EXPECT_EQ(TPath::Make(C->GetInfosGenre(2)->FRepertoireRacinePrincipal, C->GetInfosGenre(2)->FSousRepertoireOriginaux),
            D.Texte("courrier/Originaux"));
  EXPECT_EQ(C->GetGenres().size(), 6u);
  // Initialising the same object again replaces both the manager and the identifier: genre 3 goes
  // from envois/Archive/42 to defaut/Archive/7.
  C->Initialiser(nullptr, 7);
  EXPECT_EQ(C->GetInfosGenre(3)->GetRepertoireRacine(), D.Texte("defaut/Archive/7")) << "without a manager";
}

TEST(ConfigurationFichierExterneVlt, FichiersDeLAncienneDispositionDeplacesUneFois) {
  DossierTemporaire D;
  const auto G = Repertoires(D);
  // The former layout is the default folder, then the genre's number. There "Originaux" was inside
  // folder 2; the move has to bring it out to stand beside "Courrier".
  D.Ecrire("defaut/2/modele.rtf", "m");
  D.Ecrire("defaut/2/Originaux/orig.rtf", "o");
  D.Ecrire("defaut/3/a/envoi.pdf", "e");
  D.Ecrire("defaut/1/doc.txt", "d");
  // The attached documents' target already holds a file of that name: that genre stays whole in
  // its former folder.
  D.Ecrire("docs/DocJoint/5/doc.txt", "autre");
  // This file has no namesake in the target and could move by itself. It shows that one clash, on
  // doc.txt, holds back the genre's other files too.
  D.Ecrire("defaut/1/zz.txt", "z");

  const auto C = Creer<TConfigurationFichierExterneVlt>(nullptr, D.Texte("defaut"), true);
  C->Initialiser(G.get(), 5);
  EXPECT_EQ(D.Lire("courrier/Courrier/modele.rtf"), "m");
  EXPECT_EQ(D.Lire("courrier/Originaux/orig.rtf"), "o");
  EXPECT_EQ(D.Lire("envois/Archive/5/a/envoi.pdf"), "e");
  EXPECT_FALSE(fs::exists(D.Chemin() / "defaut/2")) << "moved once: the former folders go";
  EXPECT_FALSE(fs::exists(D.Chemin() / "defaut/3"));

  EXPECT_EQ(D.Lire("defaut/1/doc.txt"), "d");
  EXPECT_EQ(D.Lire("defaut/1/zz.txt"), "z");
  EXPECT_EQ(D.Lire("docs/DocJoint/5/doc.txt"), "autre");
  EXPECT_FALSE(fs::exists(D.Chemin() / "docs/DocJoint/5/zz.txt"));
  EXPECT_EQ(C->GetInfosGenre(1)->GetRepertoireRacine(), D.Texte("defaut/1")) << "the genre keeps its former folder";
  // A failed genre does not stop the others: genre 2 already answers with its new folder.
  EXPECT_EQ(C->GetInfosGenre(2)->GetRepertoireRacine(), D.Texte("courrier/Courrier"));

  // A second load finds nothing more to move.
  const auto C2 = Creer<TConfigurationFichierExterneVlt>(nullptr, D.Texte("defaut"), true);
  C2->Initialiser(G.get(), 5);
  EXPECT_EQ(D.Lire("courrier/Courrier/modele.rtf"), "m");
}

}  // namespace
}  // namespace qv
