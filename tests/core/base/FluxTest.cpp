#include "core/base/Flux.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

TEST(Flux, MemoireLectureEcritureEtPositions) {
  TMemoryStream M;
  M.WriteBuffer("abcdef", 6);
  EXPECT_EQ(M.GetSize(), 6);
  M.SetPosition(2);
  char T[3] = {};
  M.ReadBuffer(T, 2);
  EXPECT_EQ(std::string(T, 2), "cd");
  EXPECT_EQ(M.Read(T, 3), 2);  // only what remains
  EXPECT_THROW(M.ReadBuffer(T, 1), EReadError);
  M.SetSize(3);
  EXPECT_EQ(M.GetPosition(), 3);
}

TEST(Flux, FichierPartageEtVerrous) {
  const test::DossierTemporaire Dossier;  // the test's own folder, removed at its end
  const String Nom = Dossier.Texte("verrou.bin");
  {
    TFileStream Ecrivain(Nom, fmCreate);
    Ecrivain.WriteBuffer("xyz", 3);
    Ecrivain.Vider();
    // A second writer that denies writers is refused while the first holds the file.
    EXPECT_THROW(TFileStream(Nom, fmOpenReadWrite | fmShareDenyWrite), EFOpenError);
    // A reader that denies nobody is not.
    TFileStream Lecteur(Nom, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(Lecteur.GetSize(), 3);
  }
  TFileStream L1(Nom, fmOpenRead | fmShareDenyWrite);
  TFileStream L2(Nom, fmOpenRead | fmShareDenyWrite);  // readers share
  EXPECT_THROW(TFileStream(Nom, fmOpenWrite | fmShareExclusive), EFOpenError);
  EXPECT_THROW(TFileStream(Dossier.Texte("absent.bin"), fmOpenRead), EFOpenError);
}

// The position follows every read, write, seek and cut; the size is the one the system knows
// now, also when another handle grew the file, and asking for it leaves the position alone.
TEST(Flux, FichierPositionsEtTaille) {
  const test::DossierTemporaire Dossier;
  const String Nom = Dossier.Texte("positions.bin");
  TFileStream Ecrivain(Nom, fmCreate);
  Ecrivain.WriteBuffer("abcdefgh", 8);
  EXPECT_EQ(Ecrivain.GetPosition(), 8);
  EXPECT_EQ(Ecrivain.Seek(-3, TSeekOrigin::soCurrent), 5);
  EXPECT_EQ(Ecrivain.Seek(-2, TSeekOrigin::soEnd), 6);
  char T[4] = {};
  EXPECT_EQ(Ecrivain.Read(T, 4), 2);  // only what remains
  EXPECT_EQ(std::string(T, 2), "gh");
  EXPECT_EQ(Ecrivain.GetPosition(), 8);
  Ecrivain.SetSize(5);
  EXPECT_EQ(Ecrivain.GetPosition(), 5);
  EXPECT_EQ(Ecrivain.Seek(-1, TSeekOrigin::soBeginning), -1);
  EXPECT_EQ(Ecrivain.GetPosition(), 5);

  TFileStream Lecteur(Nom, fmOpenRead | fmShareDenyNone);
  Lecteur.SetPosition(2);
  EXPECT_EQ(Lecteur.GetSize(), 5);
  Ecrivain.WriteBuffer("XYZ", 3);
  EXPECT_EQ(Lecteur.GetSize(), 8);
  EXPECT_EQ(Lecteur.GetPosition(), 2);
  Lecteur.ReadBuffer(T, 4);
  EXPECT_EQ(std::string(T, 4), "cdeX");
}

TEST(Flux, CopieEntreFlux) {
  TMemoryStream Source;
  Source.WriteBuffer("0123456789", 10);
  TMemoryStream Destination;
  EXPECT_EQ(Destination.CopyFrom(Source, 0), 10);
  EXPECT_EQ(Destination.Octets(), Source.Octets());
  Source.SetPosition(8);
  EXPECT_THROW(Destination.CopyFrom(Source, 5), EReadError);
}

}  // namespace
}  // namespace qv
