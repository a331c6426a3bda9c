/*
 * Moves bytes between memory, files and other streams behind one seekable interface. The exact
 * transfers and the copy rest on the virtual Read, Write and Seek, so they serve whatever stream
 * they are given. The memory stream keeps a growable array and a position that may lie past its
 * end; the file stream mirrors the descriptor's offset in a field. The buffered writer relies on
 * that mirror to skip needless seeks, and its user ends with Terminer, which sends the last bytes
 * and reports an earlier failure.
 */
#include "core/base/Flux.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/RessourcesFlux.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

QV_RESOURCESTRING(SErreurOuvertureFichier, u"Impossible d'ouvrir le fichier \"%s\". %s")
QV_RESOURCESTRING(SErreurCreationFichier, u"Impossible de créer le fichier \"%s\". %s")
QV_RESOURCESTRING(SErreurTailleFlux, u"Erreur de changement de taille du flux")

Int64 TStream::GetSize() {
  // Measures by seeking to the end and back, so a stream that keeps this default has to be
  // seekable.
  const Int64 Position = Seek(0, TSeekOrigin::soCurrent);
  const Int64 Taille = Seek(0, TSeekOrigin::soEnd);
  Seek(Position, TSeekOrigin::soBeginning);
  return Taille;
}

void TStream::ReadBuffer(void* ATampon, Int64 ANombre) {
  // A count of 0 never reaches Read, so the buffer may then be null. After a short read the
  // position has already moved when the exception leaves.
  if (ANombre != 0 && Read(ATampon, ANombre) != ANombre) throw EReadError(Texte(SErreurLectureFlux));
}

void TStream::WriteBuffer(const void* ATampon, Int64 ANombre) {
  if (ANombre != 0 && Write(ATampon, ANombre) != ANombre) throw EWriteError(Texte(SErreurEcritureFlux));
}

Int64 TStream::CopyFrom(TStream& ASource, Int64 ANombre) {
  // A caller whose computed count comes to 0 gets the whole source, not an empty copy.
  if (ANombre == 0) {
    ASource.SetPosition(0);
    ANombre = ASource.GetSize();
  }
  // A memory source hands over its bytes in one write. The bounds are checked first because the
  // bytes are taken straight from its array; when too few remain nothing is written, whereas the
  // loop below may have copied some pieces before it raises.
  if (auto* Memoire = dynamic_cast<TMemoryStream*>(&ASource)) {
    const Int64 Position = Memoire->GetPosition();
    if (Position + ANombre > Memoire->GetSize()) throw EReadError(Texte(SErreurLectureFlux));
    WriteBuffer(Memoire->Memory() + Position, ANombre);
    Memoire->Seek(ANombre, TSeekOrigin::soCurrent);
    return ANombre;
  }
  Byte Tampon[65536];
  Int64 Reste = ANombre;
  while (Reste > 0) {
    // For example, 150000 bytes go as 65536, 65536 and 18928.
    const Int64 Morceau = std::min<Int64>(Reste, sizeof Tampon);
    ASource.ReadBuffer(Tampon, Morceau);
    WriteBuffer(Tampon, Morceau);
    Reste -= Morceau;
  }
  return ANombre;
}

// ---------------------------------------------------------------------------------------------

Int64 TMemoryStream::Read(void* ATampon, Int64 ANombre) {
  QV_DCHECK(FPosition >= 0);  // Seek and SetSize keep the position at 0 or beyond
  return LireEnMemoire(ATampon, ANombre);
}

namespace {
// The first room a memory stream takes: a record of a few fields is written without growing
// again at each of them.
constexpr size_t CapaciteMinimaleFluxMemoire = 64;
}  // namespace

Int64 TMemoryStream::Write(const void* ATampon, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  QV_DCHECK(FPosition >= 0);
  const Int64 Fin = FPosition + ANombre;
  const auto Taille = static_cast<Int64>(FDonnees.size());
  if (Fin <= Taille) {
    std::memcpy(FDonnees.data() + FPosition, ATampon, static_cast<size_t>(ANombre));
    FPosition = Fin;
    return ANombre;
  }
  // Growing by at least half keeps a series of small appends from reallocating each time: with a
  // capacity of 64, a write that ends at 70 reserves 96.
  if (FDonnees.capacity() < static_cast<size_t>(Fin))
    FDonnees.reserve(std::max({static_cast<size_t>(Fin), FDonnees.capacity() + FDonnees.capacity() / 2, CapaciteMinimaleFluxMemoire}));
  // The bytes past the end are appended as they are copied, never cleared first; only a gap
  // left by a seek beyond the end reads as zeros.
  if (FPosition > Taille) FDonnees.resize(static_cast<size_t>(FPosition));
  const auto* Source = static_cast<const Byte*>(ATampon);
  // Part of the write may fall on existing bytes: with a size of 10, a position of 8 and 5 bytes
  // to write, 2 are overwritten and 3 appended, for a new size of 13.
  const Int64 Recouvert = std::max<Int64>(0, Taille - FPosition);
  if (Recouvert) std::memcpy(FDonnees.data() + FPosition, Source, static_cast<size_t>(Recouvert));
  FDonnees.insert(FDonnees.end(), Source + Recouvert, Source + ANombre);
  FPosition = Fin;
  return ANombre;
}

Int64 TMemoryStream::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case TSeekOrigin::soBeginning: FPosition = ADecalage; break;
    case TSeekOrigin::soCurrent: FPosition += ADecalage; break;
    case TSeekOrigin::soEnd: FPosition = GetSize() + ADecalage; break;
  }
  // Only the lower bound is clamped. Past the end, Read gives 0 and the array grows at the next
  // Write, not here.
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TMemoryStream::SetSize(Int64 ATaille) {
  if (ATaille < 0) throw EStreamError(Texte(SErreurTailleFlux));
  FDonnees.resize(static_cast<size_t>(ATaille));
  if (FPosition > ATaille) FPosition = ATaille;
}

void TMemoryStream::Clear() {
  FDonnees.clear();
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& ASource) {
  // The source is read whole from its start, wherever it stood. A source that answers -1 for its
  // size raises in SetSize, before this stream changes.
  ASource.SetPosition(0);
  const Int64 Taille = ASource.GetSize();
  SetSize(Taille);
  if (Taille) ASource.ReadBuffer(FDonnees.data(), Taille);
  FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& ADestination) {
  // The whole content goes out whatever the position here, and lands where the destination stands.
  if (!FDonnees.empty()) ADestination.WriteBuffer(FDonnees.data(), GetSize());
}

void TMemoryStream::LoadFromFile(const String& ANomFichier) {
  TFileStream Fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(Fichier);
}

void TMemoryStream::SaveToFile(const String& ANomFichier) {
  TFileStream Fichier(ANomFichier, fmCreate);
  SaveToStream(Fichier);
}

// ---------------------------------------------------------------------------------------------

TFileStream::TFileStream(const String& ANomFichier, Word AMode) : FNomFichier(ANomFichier) {
  const std::string Chemin = StringVersUtf8(ANomFichier);
  // The low byte still carries the sharing: fmCreate | fmShareDenyNone creates without a lock.
  const bool Creation = (AMode & 0xFF00) == fmCreate;
  int Drapeaux = O_CLOEXEC;
  if (Creation) {
    // No O_TRUNC here: the file is emptied only once the lock is held, so a file locked by another
    // process keeps its content when this open fails.
    Drapeaux |= O_RDWR | O_CREAT;
  } else {
    switch (AMode & 0x0003) {
      case fmOpenWrite: Drapeaux |= O_WRONLY; break;
      case fmOpenReadWrite: Drapeaux |= O_RDWR; break;
      default: Drapeaux |= O_RDONLY; break;
    }
  }
  FDescripteur = ::open(Chemin.c_str(), Drapeaux, 0644);
  // The error code comes in by value, before close can change errno. The destructor does not run
  // for a constructor that throws, so the descriptor has to be closed here.
  auto Echec = [&](int AErreur) {
    const String Raison = Utf8VersString(std::strerror(AErreur));
    if (FDescripteur >= 0) ::close(FDescripteur);
    FDescripteur = -1;
    if (Creation) throw EFCreateError(Texte(SErreurCreationFichier, {ANomFichier, Raison}));
    throw EFOpenError(Texte(SErreurOuvertureFichier, {ANomFichier, Raison}));
  };
  if (FDescripteur < 0) Echec(errno);
  // Windows share modes become advisory locks: a writer that denies others takes the file
  // exclusively; a reader that denies writers shares it with other such readers.
  const bool Ecriture = Creation || (AMode & 0x0003) != fmOpenRead;
  int Verrou = 0;
  switch (AMode & 0x00F0) {
    case fmShareDenyNone: Verrou = 0; break;
    case fmShareExclusive:
    case fmShareDenyRead: Verrou = LOCK_EX; break;
    default: Verrou = Ecriture ? LOCK_EX : LOCK_SH; break;  // deny write, compatibility
  }
  // LOCK_NB makes a conflicting lock fail at once instead of waiting for its holder.
  if (Verrou && ::flock(FDescripteur, Verrou | LOCK_NB) != 0) Echec(errno);
  if (Creation && ::ftruncate(FDescripteur, 0) != 0) Echec(errno);
}

TFileStream::~TFileStream() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

Int64 TFileStream::Read(void* ATampon, Int64 ANombre) {
  Int64 Total = 0;
  auto* P = static_cast<Byte*>(ATampon);
  while (Total < ANombre) {
    const ssize_t N = ::read(FDescripteur, P + Total, static_cast<size_t>(ANombre - Total));
    if (N < 0 && errno == EINTR) continue;
    // End of file and an error both end the loop; the caller sees a short count, which ReadBuffer
    // turns into an exception.
    if (N <= 0) break;
    Total += N;
  }
  FPosition += Total;
  return Total;
}

Int64 TFileStream::Write(const void* ATampon, Int64 ANombre) {
  Int64 Total = 0;
  const auto* P = static_cast<const Byte*>(ATampon);
  while (Total < ANombre) {
    const ssize_t N = ::write(FDescripteur, P + Total, static_cast<size_t>(ANombre - Total));
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) break;
    Total += N;
  }
  FPosition += Total;
  return Total;
}

Int64 TFileStream::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  if (AOrigine == TSeekOrigin::soCurrent && ADecalage == 0) return FPosition;
  const int Origine = AOrigine == TSeekOrigin::soBeginning ? SEEK_SET : AOrigine == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  const off_t R = ::lseek(FDescripteur, static_cast<off_t>(ADecalage), Origine);
  // A refused lseek moves nothing, so FPosition still matches the descriptor.
  if (R < 0) return -1;
  FPosition = static_cast<Int64>(R);
  return FPosition;
}

Int64 TFileStream::GetSize() {
  struct stat Infos;
  return ::fstat(FDescripteur, &Infos) == 0 ? static_cast<Int64>(Infos.st_size) : -1;
}

void TFileStream::SetSize(Int64 ATaille) {
  if (::ftruncate(FDescripteur, static_cast<off_t>(ATaille)) != 0) throw EStreamError(Texte(SErreurTailleFlux));
  // ftruncate leaves the offset alone; without this step a write after a shrink would leave a gap
  // of zeros.
  if (GetPosition() > ATaille) SetPosition(ATaille);
}

// fdatasync: the data and what is needed to read it back (the size) reach the disk; the times
// the file keeps need not.
void TFileStream::Vider() {
  if (::fdatasync(FDescripteur) != 0) throw EWriteError(Texte(SErreurEcritureFlux));
}

// ---------------------------------------------------------------------------------------------

TFluxTamponEcriture::TFluxTamponEcriture(TFileStream& AFichier, size_t ACapacite)
    : FFichier(AFichier), FTampon(std::max<size_t>(ACapacite, 1)) {
  FPosition = FDebut = std::max<Int64>(FFichier.GetPosition(), 0);
  // The size is tracked here because the file does not yet count the bytes held in the buffer.
  FTaille = std::max<Int64>(FFichier.GetSize(), 0);
}

bool TFluxTamponEcriture::Deverser() {
  if (FEchec) return false;
  if (FLongueur == 0) return true;
  const auto Longueur = static_cast<Int64>(FLongueur);
  // The seek comes first and is skipped when the file already stands at FDebut, the usual case of
  // sequential writes. A failure is final: FEchec blocks every later transfer, since part of the
  // run may have been written.
  if ((FFichier.GetPosition() != FDebut && FFichier.Seek(FDebut, TSeekOrigin::soBeginning) != FDebut) ||
      FFichier.Write(FTampon.data(), Longueur) != Longueur) {
    FEchec = true;
    return false;
  }
  FDebut += Longueur;
  FLongueur = 0;
  return true;
}

Int64 TFluxTamponEcriture::Write(const void* ATampon, Int64 ANombre) {
  if (ANombre <= 0 || FEchec) return 0;
  const auto Capacite = static_cast<Int64>(FTampon.size());
  // The buffer holds one run of bytes: a write that does not continue or overwrite it, or that
  // would overflow it, sends it first.
  if (FPosition < FDebut || FPosition > FDebut + static_cast<Int64>(FLongueur) || FPosition + ANombre - FDebut > Capacite) {
    if (!Deverser()) return 0;
    // Example: with a capacity of 100, FDebut at 1000 and 50 bytes held, 20 bytes at 1050 are
    // appended; 60 bytes there would need 110, so the 50 are sent and a new run starts at 1050.
    FDebut = FPosition;
  }
  // Such a write also met the overflow condition above, so the buffer is empty here and the bytes
  // can go directly to the file in the right order.
  if (ANombre > Capacite) {
    if ((FFichier.GetPosition() != FPosition && FFichier.Seek(FPosition, TSeekOrigin::soBeginning) != FPosition) ||
        FFichier.Write(ATampon, ANombre) != ANombre) {
      FEchec = true;
      return 0;
    }
    FPosition += ANombre;
    FDebut = FPosition;
  } else {
    const auto Decalage = static_cast<size_t>(FPosition - FDebut);
    std::memcpy(FTampon.data() + Decalage, ATampon, static_cast<size_t>(ANombre));
    // Patching earlier bytes must not shorten the run: with 50 held, 4 bytes written at offset 10
    // leave 50, not 14.
    FLongueur = std::max(FLongueur, Decalage + static_cast<size_t>(ANombre));
    FPosition += ANombre;
  }
  FTaille = std::max(FTaille, FPosition);
  return ANombre;
}

Int64 TFluxTamponEcriture::Read(void* ATampon, Int64 ANombre) {
  if (ANombre <= 0 || !Deverser()) return 0;
  if (FFichier.Seek(FPosition, TSeekOrigin::soBeginning) != FPosition) return 0;
  const Int64 Lus = FFichier.Read(ATampon, ANombre);
  FPosition += Lus;
  // The empty run restarts where the reading stopped, which is also the file's offset.
  FDebut = FPosition;
  return Lus;
}

Int64 TFluxTamponEcriture::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case TSeekOrigin::soBeginning: FPosition = ADecalage; break;
    case TSeekOrigin::soCurrent: FPosition += ADecalage; break;
    // FTaille includes the bytes still held, so the end is right without sending them.
    case TSeekOrigin::soEnd: FPosition = FTaille + ADecalage; break;
  }
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TFluxTamponEcriture::SetSize(Int64 ATaille) {
  // Held bytes are sent before the resize; sent afterwards, they could lengthen the file again.
  if (ATaille < 0 || !Deverser()) throw EStreamError(Texte(SErreurTailleFlux));
  FFichier.SetSize(ATaille);
  FTaille = ATaille;
  if (FPosition > ATaille) FPosition = ATaille;
  FDebut = FPosition;
}

void TFluxTamponEcriture::Terminer() {
  // After a patch the file is left at the end of the run, not at the stream's position: 100 bytes
  // written from 0, then 4 patched at 0, need a final seek from 100 back to 4.
  if (!Deverser() || (FFichier.GetPosition() != FPosition && FFichier.Seek(FPosition, TSeekOrigin::soBeginning) != FPosition))
    throw EWriteError(Texte(SErreurEcritureFlux));
}

}  // namespace qv
