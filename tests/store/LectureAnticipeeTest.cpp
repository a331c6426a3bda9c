// The files of a base read ahead while its opening goes on: the bytes are given only for a
// file the system still describes as it was read, once.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "store/LectureAnticipee.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

class LectureAnticipeeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Modele = (fs::temp_directory_path() / "lecture-anticipee.XXXXXX").string();
    ASSERT_NE(mkdtemp(Modele.data()), nullptr);
    FDossier = Modele;
  }
  void TearDown() override {
    for (int D : FOuverts) close(D);
    fs::remove_all(FDossier);
  }
  // The file ANom holding AContenu, opened for reading and writing.
  int Fichier(const std::string& ANom, const std::string& AContenu) {
    std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
    const int D = open((FDossier / ANom).c_str(), O_RDWR);
    EXPECT_GE(D, 0);
    FOuverts.push_back(D);
    return D;
  }
  static TBytes Octets(const std::string& AContenu) { return TBytes(AContenu.begin(), AContenu.end()); }

  fs::path FDossier;
  std::vector<int> FOuverts;
};

TEST_F(LectureAnticipeeTest, GivesTheBytesOfAFileAsItWasReadOnceAndNothingElse) {
  const std::string Contenu(100000, 'x');
  const int Entier = Fichier("entier", Contenu + "fin");
  const int Vide = Fichier("vide", "");
  const int Agrandi = Fichier("agrandi", "abc");
  const int AutreTaille = Fichier("autre-taille", "abcdef");
  TLectureAnticipee Lecture({Entier, -1, Vide, Agrandi, AutreTaille});
  Lecture.Attendre();
  ASSERT_EQ(pwrite(Agrandi, "d", 1, 3), 1);  // grown after the read

  TBytes Lus;
  EXPECT_TRUE(Lecture.Prendre(Entier, static_cast<Int64>(Contenu.size()) + 3, Lus));
  EXPECT_EQ(Lus, Octets(Contenu + "fin"));
  EXPECT_FALSE(Lecture.Prendre(Entier, static_cast<Int64>(Contenu.size()) + 3, Lus)) << "given once";
  Lus = Octets("avant");
  EXPECT_TRUE(Lecture.Prendre(Vide, 0, Lus));
  EXPECT_TRUE(Lus.empty());
  EXPECT_FALSE(Lecture.Prendre(Agrandi, 4, Lus));
  EXPECT_FALSE(Lecture.Prendre(AutreTaille, 5, Lus)) << "the size the reader sees differs";
  EXPECT_FALSE(Lecture.Prendre(-1, 0, Lus));
  EXPECT_FALSE(Lecture.Prendre(12345, 0, Lus)) << "a descriptor never read ahead";
}

TEST_F(LectureAnticipeeTest, RefusesAnotherFileUnderTheSameDescriptor) {
  const int Premier = Fichier("premier", "0123456789");
  TLectureAnticipee Lecture({Premier});
  Lecture.Attendre();
  // The descriptor closed and its number given to another file of the same size.
  FOuverts.clear();
  close(Premier);
  const int Second = Fichier("second", "9876543210");
  ASSERT_EQ(Second, Premier);
  TBytes Lus;
  EXPECT_FALSE(Lecture.Prendre(Second, 10, Lus));
  EXPECT_TRUE(Lus.empty());
}

TEST_F(LectureAnticipeeTest, AFileThatCannotBeReadIsLeftToItsReader) {
  const int Ecriture = open((FDossier / "ecriture").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(Ecriture, 0);
  FOuverts.push_back(Ecriture);
  ASSERT_EQ(write(Ecriture, "abc", 3), 3);
  TLectureAnticipee Lecture({Ecriture});
  TBytes Lus;
  EXPECT_FALSE(Lecture.Prendre(Ecriture, 3, Lus));
}

}  // namespace
}  // namespace test
}  // namespace qv
