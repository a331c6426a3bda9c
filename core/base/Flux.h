// Byte streams: the abstract stream, the in-memory stream, the file stream and the buffered
// writer over a file stream.
//
// Read and Write transfer at most the count asked and return what they did; ReadBuffer and
// WriteBuffer transfer exactly the count or raise EReadError / EWriteError.
#pragma once

#include <algorithm>
#include <cstring>

#include "core/base/Types.h"

namespace qv {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;

  virtual Int64 Read(void* ATampon, Int64 ANombre) = 0;
  virtual Int64 Write(const void* ATampon, Int64 ANombre) = 0;
  virtual Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) = 0;
  virtual Int64 GetSize();
  virtual void SetSize(Int64 ATaille) = 0;

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 APosition) { Seek(APosition, TSeekOrigin::soBeginning); }

  void ReadBuffer(void* ATampon, Int64 ANombre);
  void WriteBuffer(const void* ATampon, Int64 ANombre);
  // Copies ANombre bytes (the whole source from its start when 0); returns the count copied.
  Int64 CopyFrom(TStream& ASource, Int64 ANombre);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  Int64 Read(void* ATampon, Int64 ANombre) override;
  Int64 Write(const void* ATampon, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return static_cast<Int64>(FDonnees.size()); }
  void SetSize(Int64 ATaille) override;

  // Read and the position without a virtual call, for the readers that know the stream is of
  // this very class: the same bytes, count and position as Read gives.
  Int64 LireEnMemoire(void* ATampon, Int64 ANombre) noexcept {
    const auto Taille = static_cast<Int64>(FDonnees.size());
    if (ANombre <= 0 || FPosition >= Taille) return 0;
    const Int64 N = std::min(ANombre, Taille - FPosition);
    std::memcpy(ATampon, FDonnees.data() + FPosition, static_cast<size_t>(N));
    FPosition += N;
    return N;
  }
  // The next ANombre bytes where they lie; nil when fewer remain. Voir leaves the position,
  // Prendre moves it past them when it gives them.
  const Byte* VoirEnMemoire(size_t ANombre) const noexcept {
    const auto Position = static_cast<size_t>(FPosition);  // Seek and SetSize keep it at 0 or beyond
    if (Position > FDonnees.size() || ANombre > FDonnees.size() - Position) return nullptr;
    return FDonnees.data() + Position;
  }
  const Byte* PrendreEnMemoire(size_t ANombre) noexcept {
    const Byte* Octets = VoirEnMemoire(ANombre);
    if (Octets) FPosition += static_cast<Int64>(ANombre);
    return Octets;
  }
  Int64 PositionEnMemoire() const noexcept { return FPosition; }

  void Clear();
  Byte* Memory() { return FDonnees.data(); }
  const Byte* Memory() const { return FDonnees.data(); }
  const TBytes& Octets() const { return FDonnees; }
  void Reserver(size_t ACapacite) { FDonnees.reserve(ACapacite); }

  void LoadFromStream(TStream& ASource);
  // AOctets become the stream's content, taken without a copy; the position goes to 0.
  void Adopter(TBytes&& AOctets) noexcept {
    FDonnees = std::move(AOctets);
    FPosition = 0;
  }
  void SaveToStream(TStream& ADestination);
  void LoadFromFile(const String& ANomFichier);
  void SaveToFile(const String& ANomFichier);

 private:
  TBytes FDonnees;
  Int64 FPosition = 0;
};

// Opening modes and sharing of a file stream. Sharing is advisory (flock): a writer that
// denies others, "exclusive" and "deny read" take an exclusive lock; a reader that denies
// writers takes a shared lock; "deny none" takes none.
enum : Word {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

class TFileStream : public TStream {
 public:
  // Raises EFOpenError / EFCreateError (also when the sharing asked cannot be had).
  TFileStream(const String& ANomFichier, Word AMode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  Int64 Read(void* ATampon, Int64 ANombre) override;
  Int64 Write(const void* ATampon, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  // The size as the system knows it now (another process may have grown the file).
  Int64 GetSize() override;
  void SetSize(Int64 ATaille) override;

  // Forces what was written to the disk (fsync); raises EWriteError when it fails.
  void Vider();
  const String& NomFichier() const { return FNomFichier; }
  int Descripteur() const { return FDescripteur; }

 private:
  String FNomFichier;
  int FDescripteur = -1;
  // The descriptor's offset, which only this stream moves: asking for it costs no system call.
  Int64 FPosition = 0;
};

// Writes into a file stream through one buffer: the writes collect in memory and reach the file
// in large pieces. A seek back into what the buffer still holds patches it there; a write
// anywhere else first sends what is held. The first refusal of the file is kept: every later
// write answers 0 and Terminer raises, so that a short file is never taken for a whole one.
// The file stream is the caller's and must outlive this one; nothing is written on destruction.
class TFluxTamponEcriture : public TStream {
 public:
  static constexpr size_t CapaciteParDefaut = size_t{1} << 20;
  explicit TFluxTamponEcriture(TFileStream& AFichier, size_t ACapacite = CapaciteParDefaut);

  // What is held is sent first, then the file is read from the stream's position.
  Int64 Read(void* ATampon, Int64 ANombre) override;
  Int64 Write(const void* ATampon, Int64 ANombre) override;
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 ATaille) override;

  // Sends what is held and leaves the file at the stream's position; raises EWriteError when
  // the file refused any write since the start.
  void Terminer();
  bool EnEchec() const { return FEchec; }

 private:
  bool Deverser();

  TFileStream& FFichier;
  TBytes FTampon;
  size_t FLongueur = 0;  // bytes held, from file offset FDebut
  Int64 FDebut = 0;
  Int64 FPosition = 0;
  Int64 FTaille = 0;
  bool FEchec = false;
};

}  // namespace qv
