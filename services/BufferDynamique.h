// The chained byte buffer of one socket direction. A block put in (one socket receive, one
// frame to send) is copied into the room left in the last chunk, or else into a new chunk of at
// least CTailleMinMorceau bytes, so that many small receives share one chunk; reads walk the
// chain and never copy the held bytes again. The count of unread bytes is kept, so that asking
// it costs nothing whatever the number of chunks.
// A reader may save its read head before reading a record and put it back when the record is
// not whole yet, so that it is read again, whole, once more bytes have arrived.
//
//   FSauvePremier ... FPremier ... FDernier
//   consumed chunks   |FSrc        last chunk put
//   (kept while a read head is saved)
//
// The last chunk of the smallest size freed is kept aside and filled again by the next block
// that fits it: a connection's buffers, emptied after every frame, do not allocate and free a
// chunk per frame (with many connections that churn made the allocator give the top of its heap
// back to the system and take it again at every pass of the event loop).
//
// Not thread-safe; its reference count is a plain counter: the connection record and the
// transport that feeds it both hold it through TRefBufferDynamique.
#pragma once

#include <cstddef>
#include <memory>

#include "core/base/Types.h"

namespace qv {

// One chunk of the chain: its successor, its bytes and the room it has for them.
struct TypeBufferAvecEntete {
  std::unique_ptr<TypeBufferAvecEntete> Suivant;
  Cardinal TailleDonnees = 0;
  Cardinal Capacite = 0;
  std::unique_ptr<Byte[]> Donnees;
};

class TBufferDynamique {
 public:
  // Empty; the reference count is 1.
  TBufferDynamique() = default;
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  void AddRef() { ++FRefCount; }
  // Frees the buffer when the count falls to zero.
  void ReleaseRef();
  Integer RefCount() const { return FRefCount; }

  // Appends a copy of ACount bytes (nothing for 0); true.
  bool Put(const void* ABuf, size_t ACount);
  // False, nothing moved, when fewer than ACount unread bytes are held; otherwise copies them
  // and advances the read head (the chunks consumed stay held).
  bool Get(void* ABuf, size_t ACount);
  // Advances the read head by ACount bytes without copying them; false, nothing moved, when
  // fewer are held.
  bool Sauter(size_t ACount);
  // Copies ACount unread bytes without moving the read head; false when fewer are held.
  bool Lire(void* ABuf, size_t ACount) const;
  // Unread bytes.
  size_t GetSize() const { return FTaille; }
  bool EstVide() const { return FPremier == nullptr; }

  // Remembers the read head; Restaurer puts it back (and forgets it), ReInitSauvegarde drops it
  // and frees the chunks consumed since.
  void Sauver();
  void Restaurer();
  void ReInitSauvegarde();
  bool EstSauve() const { return FSauveSrc >= 0; }
  // Frees every chunk; the read head and the saved one are reset.
  void Clear();

  // Appends what the socket holds as one chunk; false when nothing is waiting or the receive
  // fails (nothing appended then).
  bool LireSocket(int ASocket);
  // Sends the unread bytes in pieces of at most CTailleMorceauEmission bytes, up to
  // CPiecesParEnvoi of them handed to the system in one call, stopping when the socket takes
  // less than offered (what it took is consumed, the rest stays); true.
  bool EcrireSocket(int ASocket);
  // Sends ATaille bytes held elsewhere as EcrireSocket sends held ones (the same pieces, the
  // same calls), stopping where it would; the number of bytes the socket took.
  static size_t EcrireSocket(int ASocket, const Byte* AOctets, size_t ATaille);

  static constexpr size_t CTailleMorceauEmission = 1024;
  static constexpr size_t CPiecesParEnvoi = 64;
  // The smallest chunk made: the room that small blocks put in one after the other share.
  static constexpr size_t CTailleMinMorceau = 4096;

  // What the buffer costs: the chunks it holds, and the chunks visited by the reads since it
  // was made (the memory and the work per byte received are checked on them).
  size_t NombreMorceaux() const;
  size_t NombrePas() const { return FNombrePas; }

 private:
  ~TBufferDynamique() { Clear(); }
  // Frees the chunks before APremier (all when nil), from the head of the chain.
  void LibererJusqua(TypeBufferAvecEntete* APremier);
  // Moves the read head past the chunks already read in full.
  void Normaliser();
  // Advances the read head by ACount bytes, which the caller knows are held.
  void Avancer(size_t ACount);

  std::unique_ptr<TypeBufferAvecEntete> FTete;  // owns the whole chain
  // A freed chunk of CTailleMinMorceau bytes kept for the next Put (not part of the chain).
  std::unique_ptr<TypeBufferAvecEntete> FReserve;
  TypeBufferAvecEntete* FPremier = nullptr;
  TypeBufferAvecEntete* FDernier = nullptr;
  TypeBufferAvecEntete* FSauvePremier = nullptr;
  Integer FSauveSrc = -1;
  Integer FSrc = 0;
  // Unread bytes from the read head, and from the saved one.
  size_t FTaille = 0;
  size_t FSauveTaille = 0;
  mutable size_t FNombrePas = 0;
  Integer FRefCount = 1;
};

// A counted holder of a buffer: copying adds a reference, destruction releases one.
class TRefBufferDynamique {
 public:
  TRefBufferDynamique() = default;
  // Takes over the reference of a new buffer.
  static TRefBufferDynamique Creer() { return TRefBufferDynamique(new TBufferDynamique()); }
  // A new reference to a buffer held elsewhere.
  static TRefBufferDynamique Retenir(TBufferDynamique& ABuffer) {
    ABuffer.AddRef();
    return TRefBufferDynamique(&ABuffer);
  }
  TRefBufferDynamique(const TRefBufferDynamique& A) noexcept : FBuffer(A.FBuffer) {
    if (FBuffer) FBuffer->AddRef();
  }
  TRefBufferDynamique(TRefBufferDynamique&& A) noexcept : FBuffer(A.FBuffer) { A.FBuffer = nullptr; }
  TRefBufferDynamique& operator=(TRefBufferDynamique A) noexcept {
    std::swap(FBuffer, A.FBuffer);
    return *this;
  }
  ~TRefBufferDynamique() {
    if (FBuffer) FBuffer->ReleaseRef();
  }
  TBufferDynamique* operator->() const { return FBuffer; }
  TBufferDynamique& operator*() const { return *FBuffer; }
  TBufferDynamique* get() const { return FBuffer; }
  explicit operator bool() const { return FBuffer != nullptr; }
  friend bool operator==(const TRefBufferDynamique& A, const TRefBufferDynamique& B) { return A.FBuffer == B.FBuffer; }

 private:
  explicit TRefBufferDynamique(TBufferDynamique* ABuffer) : FBuffer(ABuffer) {}
  TBufferDynamique* FBuffer = nullptr;
};

}  // namespace qv
