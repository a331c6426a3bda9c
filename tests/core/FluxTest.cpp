#include "core/Flux.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/Unicode.h"
#include "tests/core/CheminsTestOutils.h"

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
