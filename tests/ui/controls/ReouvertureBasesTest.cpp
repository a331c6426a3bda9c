// The recent-bases entries: captions, what is hidden or dropped, and the list rewritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/controls/QVReouvertureBases.h"

namespace qv {
namespace {

TEST(SupportFichier, SelonLaTableDeMontage) {
  // Mount tables write a space inside a path as \040, so the third mount point is "/mnt/nas bases"
  // and has to be decoded before it is compared.
  const std::string Table =
      "/dev/sda1 / ext4 rw 0 0\n"
      "serveur:/export /mnt/partage nfs4 rw 0 0\n"
      "//nas/bases /mnt/nas\\040bases cifs rw 0 0\n"
      "/dev/sdb1 /media/cle vfat rw 0 0\n";
  // Takes the device, not the mount point: /dev/sdb1 makes /media/cle removable, whatever its file
  // system type.
  auto Amovible = [](const std::string& S) { return S == "/dev/sdb1"; };
  EXPECT_EQ(SupportSelonTableMontage(u"/home/a.vlt", Table, Amovible), TypeSupportFichier::Local);
  EXPECT_EQ(SupportSelonTableMontage(u"/mnt/partage/a.vlt", Table, Amovible), TypeSupportFichier::Reseau);
  EXPECT_EQ(SupportSelonTableMontage(u"/mnt/nas bases/a.vlt", Table, Amovible), TypeSupportFichier::Reseau);
  // A mount point matches whole path components. "/mnt/partagex" merely begins with the same
  // letters as "/mnt/partage", so the file belongs to "/", which is local.
  EXPECT_EQ(SupportSelonTableMontage(u"/mnt/partagex/a.vlt", Table, Amovible), TypeSupportFichier::Local);
  EXPECT_EQ(SupportSelonTableMontage(u"/media/cle/a.vlt", Table, Amovible), TypeSupportFichier::Amovible);
}

class ReouvertureBases : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    EcrireNombreBasesMemorisees(12);
    // Support is decided from the path's prefix, so the tests can name network and removable files
    // without having such mounts. Other paths, the temporary folder included, count as local.
    FAncien = DefinirSupportFichier([](const String& C) {
      if (C.starts_with(u"/reseau/")) return TypeSupportFichier::Reseau;
      if (C.starts_with(u"/cle/")) return TypeSupportFichier::Amovible;
      return TypeSupportFichier::Local;
    });
  }
  void TearDown() override {
    DefinirSupportFichier(FAncien);
    FinaliserRegistre();
  }
  // Creates the file as well as naming it, so a call inside an expectation writes it again.
  String Fichier(Integer I) {
    const std::string Nom = "base" + std::to_string(I) + ".vlt";
    D.Ecrire(Nom, "x");
    return Utf8VersString((D.Chemin() / Nom).string());
  }
  test::DossierTemporaire D;
  // Built from D, which must therefore stay declared before it. Both exist before SetUp
  // initialises the registry.
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
  TSupportFichier FAncien;
};

TEST_F(ReouvertureBases, LibellesAlignesSansDates) {
  for (Integer I = 1; I <= 12; ++I) EcrireValeurSession(u"Base " + IntToStr(I), Fichier(I));
  TEmplacementsMenuBases E;
  ConstruireMenuBases(E, nullptr, nullptr);
  // Twelve bases plus two further entries, the last being the settings one.
  ASSERT_EQ(E.size(), 14u);
  EXPECT_EQ(E[13].Caption, u"Paramétrage...");
  ActualiserMenuBases(E, false);
  // Numbers are padded to the width of the largest, 12, so " 1" lines up with "10". With five
  // bases, as in the next test, there is no padding.
  EXPECT_EQ(E[0].Caption, u" 1:  " + Fichier(1));
  EXPECT_EQ(E[8].Caption, u" 9:  " + Fichier(9));
  EXPECT_EQ(E[9].Caption, u"10:  " + Fichier(10));
  EXPECT_EQ(E[11].Caption, u"12:  " + Fichier(12));
  for (Integer I = 0; I < 12; ++I) EXPECT_TRUE(E[size_t(I)].Visible);
}

TEST_F(ReouvertureBases, FichierSupprimeRetireEtListeReecrite) {
  EcrireNombreBasesMemorisees(5);
  // The path is kept in a variable because calling Fichier(2) again would bring the deleted file
  // back.
  const String Supprime = Fichier(2);
  std::filesystem::remove(StringVersUtf8(Supprime));
  const String Amovible = u"/cle/ecole.vlt", Reseau = u"/reseau/absent.vlt";
  EcrireValeurSession(u"Base 1", Fichier(1));
  EcrireValeurSession(u"Base 2", Supprime);
  EcrireValeurSession(u"Base 3", Reseau);
  EcrireValeurSession(u"Base 4", Amovible);
  EcrireValeurSession(u"Base 5", u" ");
  TEmplacementsMenuBases E;
  ConstruireMenuBases(E, nullptr, nullptr);
  // Base 1 stays, the deleted base 2 goes, and base 3 takes its place. Base 4 is on removable
  // support and is dropped, and base 5 is blank. Two entries remain visible.
  ActualiserMenuBases(E, false);
  EXPECT_EQ(E[0].Caption, u"1:  " + Fichier(1));
  EXPECT_EQ(E[1].Caption, u"2:  " + Reseau);  // moved up, listed unchecked
  EXPECT_TRUE(E[1].Visible);
  EXPECT_FALSE(E[2].Visible);
  EXPECT_FALSE(E[3].Visible);
  EXPECT_EQ(LireValeurSession(u"Base 1"), Fichier(1));
  EXPECT_EQ(LireValeurSession(u"Base 2"), Reseau);
  // Freed places are overwritten with a single space, the same value base 5 held from the start,
  // so no old path is left behind.
  for (const char16_t* N : {u"Base 3", u"Base 4", u"Base 5"}) EXPECT_EQ(LireValeurSession(N), u" ") << StringVersUtf8(N);
}

TEST_F(ReouvertureBases, AvecDates) {
  EcrireNombreBasesMemorisees(2);
  EcrireValeurSession(u"Base 1", Fichier(1));
  EcrireValeurSession(u"Base 2", u"/introuvable/x.vlt");
  TEmplacementsMenuBases E;
  ConstruireMenuBases(E, nullptr, nullptr);
  ActualiserMenuBases(E, true);
  ASSERT_EQ(E[0].Caption.size(), 10 + 3 + Fichier(1).size());  // dd/mm/yyyy - path
  EXPECT_TRUE(E[0].Caption.ends_with(u" - " + Fichier(1)));
  EXPECT_EQ(LireValeurSession(u"Base 1"), Fichier(1));
  // This path counts as local, so its absence removes it, unlike the network path in the previous
  // test.
  EXPECT_EQ(LireValeurSession(u"Base 2"), u" ");
}

TEST_F(ReouvertureBases, NombreDeBasesAValider) {
  Integer Reconstructions = 0;
  TFicheNombreBases Fiche([&] { ++Reconstructions; });
  EXPECT_EQ(Fiche.Selection(), 12);
  EXPECT_FALSE(Fiche.ValiderActif());  // the current number
  EXPECT_FALSE(Fiche.Valider());
  // The refused value leaves the selection at 12, as checked next.
  EXPECT_THROW(Fiche.SetSelection(21), ERangeError);
  EXPECT_EQ(Fiche.Selection(), 12);
  Fiche.SetSelection(15);
  EXPECT_TRUE(Fiche.ValiderActif());
  EXPECT_TRUE(Fiche.Valider());
  EXPECT_EQ(NombreBasesMemorisees(), 15);
  EXPECT_EQ(LireValeurSession(u"NombreBasesMemorisees"), u"15");
  // One call in all: the earlier Valider, refused because the number had not changed, rebuilt
  // nothing.
  EXPECT_EQ(Reconstructions, 1);
}

}  // namespace
}  // namespace qv
