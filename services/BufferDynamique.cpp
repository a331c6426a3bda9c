/*
 * Bytes enter through Put at the tail of the chain and leave at the read head, by Get, Sauter or a
 * socket send, which all move it through Avancer. Normaliser steps over each finished chunk, so
 * FPremier is null exactly when nothing is unread, and otherwise FSrc lies short of its chunk's
 * end. While a head is saved the consumed chunks stay in the chain; without one, LibererJusqua
 * frees them at once.
 */
#include "services/BufferDynamique.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cstring>

namespace qv {

// Deletes the object itself, so a counted buffer must come from new and must not be touched after
// its last release.
void TBufferDynamique::ReleaseRef() {
  if (--FRefCount == 0) delete this;
}

bool TBufferDynamique::Put(const void* ABuf, size_t ACount) {
  if (ACount == 0) return true;
  FTaille += ACount;
  // Restaurer must also count bytes put since the save: with 10 unread at the save, then 6 read
  // and 5 put, FTaille is 9 and FSauveTaille 15.
  if (EstSauve()) FSauveTaille += ACount;
  // Into the room left in the last chunk while it still holds unread bytes.
  if (FPremier && FDernier->Capacite - FDernier->TailleDonnees >= ACount) {
    // A block is not split between chunks: with 4000 of 4096 bytes used, 96 bytes still go here,
    // while 97 take another chunk.
    std::memcpy(FDernier->Donnees.get() + FDernier->TailleDonnees, ABuf, ACount);
    FDernier->TailleDonnees += static_cast<Cardinal>(ACount);
    return true;
  }
  std::unique_ptr<TypeBufferAvecEntete> Morceau;
  if (FReserve && ACount <= FReserve->Capacite) {
    Morceau = std::move(FReserve);
  } else {
    Morceau = std::make_unique<TypeBufferAvecEntete>();
    const size_t Capacite = std::max(ACount, CTailleMinMorceau);
    Morceau->Capacite = static_cast<Cardinal>(Capacite);
    Morceau->Donnees = std::make_unique_for_overwrite<Byte[]>(Capacite);
  }
  Morceau->TailleDonnees = static_cast<Cardinal>(ACount);
  std::memcpy(Morceau->Donnees.get(), ABuf, ACount);
  TypeBufferAvecEntete* Nouveau = Morceau.get();
  if (FDernier)
    FDernier->Suivant = std::move(Morceau);
  else
    FTete = std::move(Morceau);
  FDernier = Nouveau;
  if (!FPremier) {
    FPremier = Nouveau;
    FSrc = 0;
  }
  // A head saved while the buffer was empty designates the first byte put after it.
  if (EstSauve() && !FSauvePremier) {
    FSauvePremier = Nouveau;
    FSauveSrc = 0;
  }
  return true;
}

size_t TBufferDynamique::NombreMorceaux() const {
  size_t N = 0;
  for (const TypeBufferAvecEntete* M = FTete.get(); M; M = M->Suivant.get()) ++N;
  return N;
}

// A null ABuf walks without copying. When too few bytes are held, those found are already copied
// before false is returned, hence the size check in Get.
bool TBufferDynamique::Lire(void* ABuf, size_t ACount) const {
  auto* Destination = static_cast<Byte*>(ABuf);
  const TypeBufferAvecEntete* M = FPremier;
  size_t Src = static_cast<size_t>(FSrc);
  while (ACount > 0) {
    if (!M) return false;
    ++FNombrePas;
    const size_t N = std::min<size_t>(ACount, M->TailleDonnees - Src);
    if (Destination) {
      std::memcpy(Destination, M->Donnees.get() + Src, N);
      Destination += N;
    }
    ACount -= N;
    Src += N;
    if (Src == M->TailleDonnees) {
      M = M->Suivant.get();
      Src = 0;
    }
  }
  return true;
}

bool TBufferDynamique::Sauter(size_t ACount) {
  if (GetSize() < ACount) return false;
  Avancer(ACount);
  return true;
}

void TBufferDynamique::Avancer(size_t ACount) {
  FTaille -= ACount;
  // With FSrc at 4 in a 10-byte chunk, advancing by 8 takes 6 bytes, lets Normaliser move to the
  // next chunk, then takes 2 there.
  while (ACount > 0) {
    ++FNombrePas;
    const size_t N = std::min<size_t>(ACount, FPremier->TailleDonnees - static_cast<size_t>(FSrc));
    ACount -= N;
    FSrc += static_cast<Integer>(N);
    Normaliser();
  }
}

bool TBufferDynamique::Get(void* ABuf, size_t ACount) {
  if (GetSize() < ACount) return false;
  Lire(ABuf, ACount);
  Avancer(ACount);
  return true;
}

void TBufferDynamique::Normaliser() {
  if (FPremier && static_cast<Cardinal>(FSrc) == FPremier->TailleDonnees) {
    FPremier = FPremier->Suivant.get();
    FSrc = 0;
  }
  // Without a saved head nothing can go back: the chunks read are freed at once.
  if (!EstSauve()) LibererJusqua(FPremier);
}

void TBufferDynamique::LibererJusqua(TypeBufferAvecEntete* APremier) {
  while (FTete && FTete.get() != APremier) {
    // Detaching the successor first frees one chunk at a time; destroying a head still linked to
    // its successors would recurse down the chain.
    std::unique_ptr<TypeBufferAvecEntete> Libere = std::move(FTete);
    FTete = std::move(Libere->Suivant);
    if (!FReserve && Libere->Capacite == CTailleMinMorceau) {
      Libere->TailleDonnees = 0;
      FReserve = std::move(Libere);
    }
  }
  // FDernier would otherwise point to a freed chunk, to which the next Put would link its own.
  if (!FTete) FDernier = nullptr;
}

void TBufferDynamique::Sauver() {
  FSauvePremier = FPremier;
  FSauveSrc = FSrc;
  FSauveTaille = FTaille;
}

void TBufferDynamique::Restaurer() {
  if (!EstSauve()) return;
  // Null means the buffer was empty at the save and nothing was put since, so there is no head to
  // move back.
  if (FSauvePremier) {
    FPremier = FSauvePremier;
    FSrc = FSauveSrc;
    FTaille = FSauveTaille;
  }
  FSauvePremier = nullptr;
  FSauveSrc = -1;
}

void TBufferDynamique::ReInitSauvegarde() {
  FSauvePremier = nullptr;
  FSauveSrc = -1;
  LibererJusqua(FPremier);
}

void TBufferDynamique::Clear() {
  FTaille = 0;
  FPremier = nullptr;
  FSauvePremier = nullptr;
  FSauveSrc = -1;
  FSrc = 0;
  LibererJusqua(nullptr);
}

bool TBufferDynamique::LireSocket(int ASocket) {
  int Attente = 0;
  if (ioctl(ASocket, FIONREAD, &Attente) != 0 || Attente <= 0) return false;
  auto Donnees = std::make_unique_for_overwrite<Byte[]>(static_cast<size_t>(Attente));
  const ssize_t Recus = recv(ASocket, Donnees.get(), static_cast<size_t>(Attente), MSG_DONTWAIT);
  if (Recus <= 0) return false;
  return Put(Donnees.get(), static_cast<size_t>(Recus));
}

bool TBufferDynamique::EcrireSocket(int ASocket) {
  // The pieces go to the system together, in one call per CPiecesParEnvoi of them, straight
  // from the chunks: a connection's frames held in a pass leave in one write.
  iovec Pieces[CPiecesParEnvoi];
  while (!EstVide()) {
    size_t NombrePieces = 0;
    size_t Offert = 0;
    const TypeBufferAvecEntete* M = FPremier;
    size_t Src = static_cast<size_t>(FSrc);
    while (M && NombrePieces < CPiecesParEnvoi) {
      // A 3000-byte chunk gives pieces of 1024, 1024 and 952 bytes; 64 full pieces offer 65536
      // bytes in one call.
      const size_t N = std::min<size_t>(M->TailleDonnees - Src, CTailleMorceauEmission);
      if (N > 0) {
        Pieces[NombrePieces++] = {M->Donnees.get() + Src, N};
        Offert += N;
      }
      Src += N;
      if (Src == M->TailleDonnees) {
        M = M->Suivant.get();
        Src = 0;
      }
    }
    msghdr Message{};
    Message.msg_iov = Pieces;
    Message.msg_iovlen = NombrePieces;
    // MSG_NOSIGNAL makes a connection closed by the peer an error return instead of a SIGPIPE,
    // which by default ends the process.
    const ssize_t Pris = sendmsg(ASocket, &Message, MSG_DONTWAIT | MSG_NOSIGNAL);
    // A full socket and a failed send both stop here with the bytes still held; GetSize tells the
    // caller what remains.
    if (Pris <= 0) break;
    Avancer(static_cast<size_t>(Pris));
    if (static_cast<size_t>(Pris) < Offert) break;
  }
  return true;
}

// Keeps nothing: the caller must hold the bytes from the returned offset on. Zero can mean a full
// socket, an error or an empty block.
size_t TBufferDynamique::EcrireSocket(int ASocket, const Byte* AOctets, size_t ATaille) {
  iovec Pieces[CPiecesParEnvoi];
  size_t Envoye = 0;
  while (Envoye < ATaille) {
    size_t NombrePieces = 0;
    size_t Offert = 0;
    for (size_t Position = Envoye; Position < ATaille && NombrePieces < CPiecesParEnvoi;) {
      const size_t N = std::min(ATaille - Position, CTailleMorceauEmission);
      Pieces[NombrePieces++] = {const_cast<Byte*>(AOctets + Position), N};
      Offert += N;
      Position += N;
    }
    msghdr Message{};
    Message.msg_iov = Pieces;
    Message.msg_iovlen = NombrePieces;
    const ssize_t Pris = sendmsg(ASocket, &Message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (Pris <= 0) break;
    Envoye += static_cast<size_t>(Pris);
    if (static_cast<size_t>(Pris) < Offert) break;
  }
  return Envoye;
}

}  // namespace qv
