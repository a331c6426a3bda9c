#include "core/base/Flux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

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
  // A write across the end overwrites, then grows; one past the end leaves a gap of zeros.
  M.SetPosition(1);
  M.WriteBuffer("XYZ", 3);
  M.Seek(2, TSeekOrigin::soEnd);
  M.WriteBuffer("q", 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(M.Memory()), static_cast<size_t>(M.GetSize())),
            std::string("aXYZ\0\0q", 7));
}

// The inline reads give what Read gives, and the bytes in place only when all of them remain
// (seen without moving, or taken): from the start, across the end, at the end and beyond it.
TEST(Flux, MemoireLueEnPlaceDansSesBornes) {
  struct TCas {
    Int64 Position, Nombre;
    Int64 Lus;        // by Read and LireEnMemoire
    bool EnPlace;     // PrendreEnMemoire gives the bytes
  };
  const TCas Cas[] = {{0, 4, 4, true}, {4, 2, 2, true}, {4, 3, 2, false}, {6, 0, 0, true}, {6, 1, 0, false}, {9, 0, 0, false}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(std::to_string(C.Nombre) + " bytes from " + std::to_string(C.Position));
    TMemoryStream Virtuel, Direct, EnPlace;
    for (TMemoryStream* M : {&Virtuel, &Direct, &EnPlace}) {
      M->WriteBuffer("abcdef", 6);
      M->SetPosition(C.Position);
    }
    char A[8] = {}, B[8] = {};
    EXPECT_EQ(Virtuel.Read(A, C.Nombre), C.Lus);
    EXPECT_EQ(Direct.LireEnMemoire(B, C.Nombre), C.Lus);
    EXPECT_EQ(std::memcmp(A, B, sizeof A), 0);
    EXPECT_EQ(Direct.PositionEnMemoire(), Virtuel.GetPosition());
    const Byte* Vus = EnPlace.VoirEnMemoire(static_cast<size_t>(C.Nombre));
    EXPECT_EQ(EnPlace.GetPosition(), C.Position);
    const Byte* Octets = EnPlace.PrendreEnMemoire(static_cast<size_t>(C.Nombre));
    EXPECT_EQ(Octets != nullptr, C.EnPlace);
    EXPECT_EQ(Vus, Octets);
    // Refused, the position stays; taken, it moves past the bytes, which are the stream's own.
    EXPECT_EQ(EnPlace.GetPosition(), C.EnPlace ? C.Position + C.Nombre : C.Position);
    if (Octets) {
      EXPECT_EQ(Octets, EnPlace.Memory() + C.Position);
    }
  }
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

// The buffered writer leaves in the file what a memory stream given the same writes and seeks
// holds: runs that continue, overflow or bypass the buffer, size fields patched while still held
// and after they reached the file, a write past the end.
TEST(Flux, TamponEcritureDonneLesOctetsDUneMemoire) {
  const test::DossierTemporaire Dossier;
  const String Nom = Dossier.Texte("tampon.bin");
  TMemoryStream Attendu;
  auto Fichier = std::make_unique<TFileStream>(Nom, fmCreate);
  TFluxTamponEcriture Tampon(*Fichier, 8);
  const auto Ecrire = [&](const char* AOctets) {
    const auto N = static_cast<Int64>(std::strlen(AOctets));
    EXPECT_EQ(Tampon.Write(AOctets, N), N);
    Attendu.Write(AOctets, N);
  };
  const auto Aller = [&](Int64 APosition, TSeekOrigin AOrigine) {
    EXPECT_EQ(Tampon.Seek(APosition, AOrigine), Attendu.Seek(APosition, AOrigine));
  };
  Ecrire("ab");
  Ecrire("0000");                // a size field, patched below while still held
  Ecrire("cd");
  Aller(2, TSeekOrigin::soBeginning);
  Ecrire("SZ01");
  Aller(0, TSeekOrigin::soEnd);
  Ecrire("efghijkl");             // overflows: what was held goes first
  Ecrire("0123456789abcdefghij");  // larger than the buffer: written straight through
  Aller(4, TSeekOrigin::soBeginning);
  Ecrire("PQ");                   // long gone to the file: patched there
  Aller(3, TSeekOrigin::soEnd);   // past the end: the gap reads as zeros
  Ecrire("z");
  EXPECT_EQ(Tampon.GetSize(), Attendu.GetSize());
  Tampon.Terminer();
  EXPECT_EQ(Fichier->GetPosition(), Attendu.GetPosition());
  // Read back through the writer, from its position.
  Aller(1, TSeekOrigin::soBeginning);
  char Lus[5] = {};
  EXPECT_EQ(Tampon.Read(Lus, 5), 5);
  EXPECT_EQ(std::string(Lus, 5), "bSZPQ");
  Fichier.reset();  // its lock goes with it
  TMemoryStream Relu;
  Relu.LoadFromFile(Nom);
  EXPECT_EQ(Relu.Octets(), Attendu.Octets());
}

// A file that refuses a write is never taken for whole: the writes after it answer 0 and the end
// raises.
TEST(Flux, TamponEcritureGardeLeRefusDuFichier) {
  const test::DossierTemporaire Dossier;
  const String Nom = Dossier.Texte("refus.bin");
  { TFileStream Creation(Nom, fmCreate); }
  TFileStream Lecteur(Nom, fmOpenRead | fmShareDenyNone);  // a descriptor that cannot write
  TFluxTamponEcriture Tampon(Lecteur, 4);
  EXPECT_EQ(Tampon.Write("abc", 3), 3);  // held
  EXPECT_EQ(Tampon.Write("defgh", 5), 0);  // the held bytes are refused
  EXPECT_TRUE(Tampon.EnEchec());
  EXPECT_EQ(Tampon.Write("x", 1), 0);
  EXPECT_THROW(Tampon.Terminer(), EWriteError);
}

}  // namespace
}  // namespace qv
