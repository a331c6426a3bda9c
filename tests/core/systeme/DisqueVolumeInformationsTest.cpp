/*
 * Checks how system errors, file system names and magic numbers become drive statuses and types,
 * then queries real folders. The mapping tests need no disk, since they call the conversion
 * functions directly. The others work in a temporary folder and accept whatever drive the machine
 * puts it on.
 */
#include "core/systeme/DisqueVolumeInformations.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/systeme/QVPath.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Error 0 stands for success and gives DS_DiskHasFiles; EACCES shows a code without a status of
// its own, which ends as DS_UnKnown.
TEST(DisqueVolumeInformations, StatutsDesErreursDuSysteme) {
  struct Cas {
    int Erreur;
    EDiskStatus Statut;
  } Cas_[] = {{0, DS_DiskHasFiles},        {ENOENT, DS_PathNotFound},        {ENOTDIR, DS_PathNotFound},
              {ENOMEDIUM, DS_NoDiskInDrive}, {ENOSPC, DS_DiskIsFull},          {EHOSTUNREACH, DS_NetworkUnReachable},
              {ESTALE, DS_NetworkUnReachable}, {EUCLEAN, DS_DiskIsCorrupted},  {EMEDIUMTYPE, DS_DiskIsUnFormatted},
              {EROFS, DS_DiskIsWriteProtected}, {EACCES, DS_UnKnown}};
  for (const auto& C : Cas_) EXPECT_EQ(detail::StatutDisqueDeErreur(C.Erreur), C.Statut) << C.Erreur;
}

TEST(DisqueVolumeInformations, TypesDesSystemesDeFichiers) {
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers("ext4"), DRIVE_FIXED);
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers("cifs"), DRIVE_REMOTE);
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers("nfs4"), DRIVE_REMOTE);
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers("tmpfs"), DRIVE_RAMDISK);
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers("iso9660"), DRIVE_CDROM);
  EXPECT_EQ(detail::TypeDisqueDuSystemeDeFichiers(""), DRIVE_UNKNOWN);
  // A mount that the table does not list (in a chroot) is typed from its magic number.
  EXPECT_EQ(detail::TypeDisqueDuNombreMagique(0xEF53), DRIVE_FIXED);  // ext4
  EXPECT_EQ(detail::TypeDisqueDuNombreMagique(0x6969), DRIVE_REMOTE);  // nfs
  EXPECT_EQ(detail::TypeDisqueDuNombreMagique(0x01021994), DRIVE_RAMDISK);  // tmpfs
  EXPECT_EQ(detail::TypeDisqueDuNombreMagique(0x9660), DRIVE_CDROM);  // iso9660
}

TEST(DisqueVolumeInformations, EtatDUnLecteur) {
  test::DossierTemporaire D;
  fs::create_directory(D.Chemin() / "vide");
  String Message = u"inchangé";
  // The folder itself is judged here, not the drive that holds it: "vide" is reported empty
  // although its parent has content.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(D.Texte("vide"), &Message, true), DS_DiskIsEmpty);
  EXPECT_EQ(Message, u"Il n'y a plus de fichier. (" + D.Texte("vide") + u"/)");
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(D.Texte("vide"), nullptr, true));

  Message = u"inchangé";
  // The only entry here is the sub-folder "vide", so a folder counts as content. On this status
  // the message is left as it was, hence the marker text set just before.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(D.Texte(), &Message, true), DS_DiskHasFiles);
  EXPECT_EQ(Message, u"inchangé");

  EXPECT_EQ(TDisqueInfos::GetStatutDisque(D.Texte("absent"), &Message, true), DS_PathNotFound);
  EXPECT_TRUE(Message.ends_with(u" (" + D.Texte("absent") + u"/)")) << StringVersUtf8(Message);
  // The 4 covers the two characters before the path and the two after it, " (" and "/)", so a
  // strictly longer message proves that the reason is not empty.
  EXPECT_GT(Message.size(), D.Texte("absent").size() + 4);  // the system's reason comes first
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(D.Texte("absent"), nullptr, true));
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(D.Texte("absent"), true), DRIVE_NO_ROOT_DIR);
}

TEST(DisqueVolumeInformations, LecteurDUnChemin) {
  test::DossierTemporaire D;
  // A base file that does not exist yet is on the drive of its folder.
  TDisqueInfos Infos(D.Texte("base.vlt"));
  // Symbolic links are resolved first, because the temporary folder may be reached through one and
  // its text would then not begin with the mount point.
  const String Resolu = S(fs::canonical(D.Chemin()).string());
  ASSERT_FALSE(Infos.Lecteur().empty());
  // The added slash keeps a drive "/mnt/a" from matching "/mnt/ab". The root needs its own case,
  // since "/" plus a slash gives "//", which no resolved path starts with.
  EXPECT_TRUE(Infos.Lecteur() == u"/" || Resolu.starts_with(Infos.Lecteur() + u"/")) << StringVersUtf8(Infos.Lecteur());
  EXPECT_EQ(Infos.GetStatutDisque(), DS_DiskHasFiles);  // our own folder at least
  EXPECT_TRUE(Infos.LeDisqueEstPret());
  // The real type depends on the machine, so only the two values that mean a failed lookup are
  // ruled out.
  EXPECT_NE(Infos.GetTypeDisque(), DRIVE_NO_ROOT_DIR);
  EXPECT_NE(Infos.GetTypeDisque(), DRIVE_UNKNOWN);
  EXPECT_EQ(TDisqueInfos::LecteurDuChemin(u"/"), u"/");
}

}  // namespace
}  // namespace qv
