// The shell controls: the drives from a mount table, and the folders and files of a folder
// without its symbolic links.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {
namespace {

TEST(ShellCtrls, LecteursLocauxDeLaTableDeMontage) {
  // Each line gives device, mount point and type, separated by spaces; the mount table writes a
  // space inside a path as the octal escape \040.
  const std::string Table =
      "/dev/sda2 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/cle\\040usb vfat rw 0 0\n"
      "serveur:/export /mnt/partage nfs4 rw 0 0\n"
      "//nas/ecole /mnt/ecole cifs rw 0 0\n"
      "/dev/sda3 /home ext4 rw 0 0\n"
      "overlay /var/lib/conteneur overlay rw 0 0\n"
      "/dev/sda3 /home ext4 rw 0 0\n"
      "ligne tronquee\n";
  // The result is sorted, not in table order: /home comes after the USB mount above but precedes
  // it here. The repeated /home counts once, and the network, proc, sysfs, tmpfs and truncated
  // lines yield nothing.
  EXPECT_EQ(LecteursLocauxSelonTableMontage(Table),
            (QStringList{"/", "/home", "/media/cle usb", "/var/lib/conteneur"}));
  EXPECT_TRUE(LecteursLocauxSelonTableMontage("").isEmpty());
}

TEST(ShellCtrls, DossiersEtFichiersSansLiens) {
  QTemporaryDir D;
  namespace fs = std::filesystem;
  const fs::path R = D.path().toStdString();
  fs::create_directory(R / "Bases");
  fs::create_directory(R / "Exports");
  std::ofstream(R / "Ecole.vlt") << "x";
  // Both links point to entries that exist, so a missing link in the lists below comes from
  // filtering, not from a broken target.
  fs::create_directory_symlink(R / "Bases", R / "LienDossier");
  fs::create_symlink(R / "Ecole.vlt", R / "LienFichier.vlt");
  // Reads just the rows the model has already loaded, hence the waits before each call; sorting
  // makes the comparison independent of the model's order.
  auto Noms = [](QFileSystemModel* M, const QModelIndex& AParent) {
    QStringList N;
    for (int I = 0; I < M->rowCount(AParent); ++I) N << M->index(I, 0, AParent).data().toString();
    N.sort();
    return N;
  };
  TQVbsSkinFileListView Liste;
  // QFileSystemModel reads folders in the background, so the spy must exist before SetRepertoire
  // starts the loading.
  QSignalSpy Charge(Liste.Modele(), &QFileSystemModel::directoryLoaded);
  Liste.SetRepertoire(D.path());
  ASSERT_TRUE(Charge.wait(5000));
  EXPECT_EQ(Noms(Liste.Modele(), Liste.rootIndex()), (QStringList{"Bases", "Ecole.vlt", "Exports"}));
  EXPECT_EQ(Liste.Repertoire(), D.path());
  // The combo box: the folders beside Bases, Bases selected.
  TQVbsSkinShellComboBox Combo;
  QSignalSpy ChargeCombo(Combo.Modele(), &QFileSystemModel::directoryLoaded);
  Combo.SetRepertoire(D.path() + QStringLiteral("/Bases"));
  ASSERT_TRUE(ChargeCombo.wait(5000));
  // Set again now that the rows are loaded, before the list and selection are checked.
  Combo.SetRepertoire(D.path() + QStringLiteral("/Bases"));
  EXPECT_EQ(Noms(Combo.Modele(), Combo.rootModelIndex()), (QStringList{"Bases", "Exports"}));
  EXPECT_EQ(Combo.Repertoire(), D.path() + QStringLiteral("/Bases"));
  // The drives hold the root.
  TQVbsSkinShellDriveComboBox Lecteurs;
  EXPECT_EQ(Lecteurs.height(), 17);
}

}  // namespace
}  // namespace qv
