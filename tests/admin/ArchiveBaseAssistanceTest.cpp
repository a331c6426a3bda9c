// The base packed for the support mail, read back as another program lists it
// (python3 -m zipfile -l): the archive's name, the files of the base's name taken or left out
// by extension and case, the users' folder only when asked and never its subfolders, links
// never followed, an older archive or a link at the archive's name replaced as an entry, the
// current base's open file read through its descriptor, and the bounds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>

#include "admin/ArchiveBaseAssistance.h"
#include "core/base/Unicode.h"
#include "store/ExceptionsNet.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// The names that python's zipfile lists in the archive, sorted; empty when it cannot read it.
std::set<std::string> ListeZip(const fs::path& AZip) {
  std::set<std::string> Noms;
  FILE* Sortie = ::popen(("python3 -m zipfile -l '" + AZip.string() + "' 2>/dev/null").c_str(), "r");
  if (!Sortie) return Noms;
  static const std::regex Ligne(R"(^(.*\S)\s+\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\s+\d+\s*$)");
  char Tampon[4096];
  bool Entete = true;
  while (std::fgets(Tampon, sizeof Tampon, Sortie)) {
    std::smatch M;
    const std::string L = Tampon;
    if (Entete) {
      Entete = false;  // "File Name  Modified  Size"
      continue;
    }
    if (std::regex_match(L, M, Ligne)) Noms.insert(M[1]);
  }
  ::pclose(Sortie);
  return Noms;
}

// A base folder b/ holding "Ma base 2024.vlt" and files around it, and a private folder tmp/.
class ArchiveBaseAssistance : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    for (const char* Nom : {"Ma base 2024.vlt", "Ma base 2024.txt", "Ma base 2024.log", "Ma base 2024.sav",
                            "Ma base 2024.SAV", "Ma base 2024.sauv", "Ma base 2024.zip", "Ma base 2024.HPhotos",
                            "Ma base 2024.hphotos", "Ma base 2024.Cfg", "ma base 2024.txt", "MA BASE 2024.vlt",
                            "Autre.vlt", "Ma base 2024.vlt.old", "Ma base 2024/UTILISATEURS/01_00000001.util",
                            "Ma base 2024/UTILISATEURS/notes.cfg", "Ma base 2024/UTILISATEURS/sous/02_00000002.util",
                            "Ma base 2024/racine.txt", "dehors.txt"})
      FDossier.Ecrire(std::string("b/") + Nom, Nom);
    fs::create_directory(FDossier.Chemin() / "b/Ma base 2024.dossier");
    fs::create_symlink(FDossier.Chemin() / "b/dehors.txt", FDossier.Chemin() / "b/Ma base 2024.lien");
    fs::create_symlink(FDossier.Chemin() / "b/dehors.txt", FDossier.Chemin() / "b/Ma base 2024/UTILISATEURS/lien.util");
    fs::create_directory(FDossier.Chemin() / "tmp");
    fs::permissions(FDossier.Chemin() / "tmp", fs::perms::owner_all);
  }
  String Compresser(bool AAvecUtilisateurs, TNetBase* ABase = nullptr, const TLimitesArchiveZip& ALimites = {}) {
    String Zip = u"avant";
    TGestionCourrierAssistanceVT::CompresserBase(ABase, FDossier.Texte("b/Ma base 2024.vlt"), FDossier.Texte("tmp"),
                                                 AAvecUtilisateurs, Zip, ALimites);
    return Zip;
  }
  fs::path Zip() const { return FDossier.Chemin() / "tmp/Ma_base_2024.zip"; }
};

TEST(ArchiveBaseAssistanceNom, NomEtExtensionsExclues) {
  EXPECT_EQ(TGestionCourrierAssistanceVT::NomArchiveBase(u"/srv/bases/Ma base 2024.vlt", u"/tmp/SAVab12cd"),
            u"/tmp/SAVab12cd/Ma_base_2024.zip");
  EXPECT_EQ(TGestionCourrierAssistanceVT::NomArchiveBase(u"/srv/a<b>|c\"~,d :e.vlt", u"/tmp/x/"), u"/tmp/x/abcd_e.zip");
  const std::vector<String> Exclues = TGestionCourrierAssistanceVT::ExtensionsExclues();
  ASSERT_EQ(Exclues.size(), 15u);
  EXPECT_EQ(Exclues[3], u".zip");
  EXPECT_EQ(Exclues[9], u".zip");
  EXPECT_EQ(Exclues[14], u".HDocJointEtablissement");
}

TEST_F(ArchiveBaseAssistance, FichiersPrisSelonNomExtensionEtUtilisateurs) {
  const std::set<std::string> Base = {"Ma base 2024.log", "Ma base 2024.txt", "Ma base 2024.vlt"};
  struct TCas {
    bool AvecUtilisateurs;
    std::set<std::string> Attendus;
  };
  for (const TCas& C : {TCas{false, Base},
                        TCas{true, {"Ma base 2024.log", "Ma base 2024.txt", "Ma base 2024.vlt",
                                    "Ma base 2024/UTILISATEURS/01_00000001.util", "Ma base 2024/UTILISATEURS/notes.cfg"}}}) {
    SCOPED_TRACE(C.AvecUtilisateurs);
    EXPECT_EQ(Compresser(C.AvecUtilisateurs), Utf8VersString(Zip().string()));
    EXPECT_EQ(ListeZip(Zip()), C.Attendus);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Zip())));
  }
}

// A users' folder reached through a link is not packed.
TEST_F(ArchiveBaseAssistance, DossierUtilisateursParUnLienIgnore) {
  fs::rename(FDossier.Chemin() / "b/Ma base 2024", FDossier.Chemin() / "ailleurs");
  fs::create_symlink(FDossier.Chemin() / "ailleurs", FDossier.Chemin() / "b/Ma base 2024");
  Compresser(true);
  EXPECT_EQ(ListeZip(Zip()), (std::set<std::string>{"Ma base 2024.log", "Ma base 2024.txt", "Ma base 2024.vlt"}));
}

// What stands at the archive's name is replaced as an entry: an older archive is not extended,
// a link's target (a file or a folder) is left as it was.
TEST_F(ArchiveBaseAssistance, AncienneArchiveOuLienRemplaces) {
  const std::set<std::string> Attendus = {"Ma base 2024.log", "Ma base 2024.txt", "Ma base 2024.vlt"};
  FDossier.Ecrire("tmp/Ma_base_2024.zip", "ancienne archive");
  Compresser(false);
  EXPECT_EQ(ListeZip(Zip()), Attendus);
  // An archive of the same name with another entry is replaced, not extended.
  FDossier.Ecrire("b/Ma base 2024.ini", "x");
  Compresser(false);
  fs::remove(FDossier.Chemin() / "b/Ma base 2024.ini");
  Compresser(false);
  EXPECT_EQ(ListeZip(Zip()), Attendus);
  struct TCas {
    const char* Cible;
    bool Dossier;
  };
  for (const TCas& C : {TCas{"cible.txt", false}, TCas{"cible-dossier", true}}) {
    SCOPED_TRACE(C.Cible);
    const fs::path Cible = FDossier.Chemin() / C.Cible;
    if (C.Dossier)
      FDossier.Ecrire(std::string(C.Cible) + "/garde.txt", "garde");
    else
      FDossier.Ecrire(C.Cible, "garde");
    fs::remove(Zip());
    fs::create_symlink(Cible, Zip());
    Compresser(false);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Zip())));
    EXPECT_EQ(ListeZip(Zip()), Attendus);
    EXPECT_EQ(FDossier.Lire(C.Dossier ? std::string(C.Cible) + "/garde.txt" : std::string(C.Cible)), "garde");
  }
}

// Refusals leave the former name and no archive: a temporary folder open to others or reached
// through a link, more files or bytes than the bounds.
TEST_F(ArchiveBaseAssistance, RefusSansArchive) {
  const auto NomApresRefus = [&](bool ADossierPublic, const TLimitesArchiveZip& ALimites, const String& ADossier) {
    fs::permissions(FDossier.Chemin() / "tmp", ADossierPublic ? fs::perms::all : fs::perms::owner_all);
    String Nom = u"avant";
    EXPECT_THROW(TGestionCourrierAssistanceVT::CompresserBase(nullptr, FDossier.Texte("b/Ma base 2024.vlt"), ADossier,
                                                              true, Nom, ALimites),
                 Exception);
    return Nom;
  };
  EXPECT_EQ(NomApresRefus(true, {}, FDossier.Texte("tmp")), u"avant");
  fs::create_directory_symlink(FDossier.Chemin() / "tmp", FDossier.Chemin() / "lien-tmp");
  EXPECT_EQ(NomApresRefus(false, {}, FDossier.Texte("lien-tmp")), u"avant");
  EXPECT_EQ(NomApresRefus(false, {}, FDossier.Texte("lien-tmp") + u"/"), u"avant");
  TLimitesArchiveZip PeuDeFichiers;
  PeuDeFichiers.FMaxEntrees = 4;
  EXPECT_EQ(NomApresRefus(false, PeuDeFichiers, FDossier.Texte("tmp")), u"avant");
  TLimitesArchiveZip PeuDOctets;
  PeuDOctets.FMaxOctetsTotal = 40;
  try {
    String Nom;
    TGestionCourrierAssistanceVT::CompresserBase(nullptr, FDossier.Texte("b/Ma base 2024.vlt"), FDossier.Texte("tmp"), true,
                                                 Nom, PeuDOctets);
    ADD_FAILURE() << "no bound";
  } catch (const EExceptionNet& E) {
    EXPECT_NE(StringVersUtf8(E.Message()).find("dépassent 40 octets"), std::string::npos) << StringVersUtf8(E.Message());
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(Zip())));
}

// The current base's open file is packed through its own descriptor, as the base holds it,
// once; any other base file is read from the disk.
TEST_F(ArchiveBaseAssistance, BaseCouranteLueParSonDescripteur) {
  const auto Servie = test::BaseEcrite(FDossier.Texte("b/Ma base 2024.vlt"));
  const std::string Tenu = FDossier.Lire("b/Ma base 2024.vlt");
  ASSERT_FALSE(Tenu.empty());
  // Another file renamed over the base's name: the base still holds its own.
  FDossier.Ecrire("nouveau.vlt", "sur le disque");
  fs::rename(FDossier.Chemin() / "nouveau.vlt", FDossier.Chemin() / "b/Ma base 2024.vlt");
  const auto Contenu = [&](TNetBase* ABase) {
    Compresser(false, ABase);
    TArchiveZipLue Lue;
    Lue.Ouvrir(Utf8VersString(Zip().string()));
    EXPECT_EQ(Lue.Entrees().size(), 3u);
    const TEntreeZipLue* E = Lue.Chercher(u"Ma base 2024.vlt");
    return E ? Lue.Lire(*E) : std::string();
  };
  EXPECT_EQ(Contenu(Servie.get()), Tenu);
  EXPECT_EQ(Contenu(nullptr), "sur le disque");
}

// A file added from the disk is opened again without following a link when the archive is
// written: one replaced by a link meanwhile fails the writing, the target left as it was.
TEST(EcrivainZipFichierOrdinaire, LienSubstitueRefuse) {
  DossierTemporaire D;
  D.Ecrire("a.txt", "contenu");
  D.Ecrire("secret.txt", "secret");
  fs::create_symlink(D.Chemin() / "secret.txt", D.Chemin() / "lien.txt");
  {
    TEcrivainZip Z(D.Texte("z.zip"));
    EXPECT_FALSE(Z.AjouterFichierOrdinaire(u"lien.txt", D.Texte("lien.txt")));
    EXPECT_FALSE(Z.AjouterFichierOrdinaire(u"absent.txt", D.Texte("absent.txt")));
    EXPECT_TRUE(Z.AjouterFichierOrdinaire(u"a.txt", D.Texte("a.txt")));
    Z.Terminer();
  }
  EXPECT_EQ(ListeZip(D.Chemin() / "z.zip"), (std::set<std::string>{"a.txt"}));
  TEcrivainZip Z(D.Texte("y.zip"));
  EXPECT_TRUE(Z.AjouterFichierOrdinaire(u"a.txt", D.Texte("a.txt")));
  fs::remove(D.Chemin() / "a.txt");
  fs::create_symlink(D.Chemin() / "secret.txt", D.Chemin() / "a.txt");
  EXPECT_THROW(Z.Terminer(), EArchiveZipRefusee);
  EXPECT_FALSE(fs::exists(D.Chemin() / "y.zip"));
}

}  // namespace
}  // namespace qv
