/*
 * Reads whole files into memory on a second thread and hands the bytes out later if the files have
 * not changed. The constructor lists the descriptors and starts the thread, which fills the
 * entries of FFichiers in turn; Prendre waits for it, then compares the recorded state with a
 * fresh one. No lock protects FFichiers: once started, the thread alone works on it until Attendre
 * returns. The descriptors must stay open until then.
 */
#include "store/LectureAnticipee.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/FichierReseau.h"
#include "store/I_NetFichier.h"

namespace qv {

namespace {
// 2 s and 5 ns give 2,000,000,005, so two times within the same second still compare as different.
Int64 Nanosecondes(const timespec& ATemps) { return Int64{ATemps.tv_sec} * 1'000'000'000 + ATemps.tv_nsec; }
}  // namespace

bool TLectureAnticipee::EtatDe(int ADescripteur, TEtatFichier& AEtat) noexcept {
  struct stat Etat {};
  if (fstat(ADescripteur, &Etat) != 0 || Etat.st_size < 0) return false;
  AEtat = {static_cast<Int64>(Etat.st_dev), static_cast<Int64>(Etat.st_ino), static_cast<Int64>(Etat.st_size),
           Nanosecondes(Etat.st_mtim), Nanosecondes(Etat.st_ctim)};
  return true;
}

bool TLectureAnticipee::LireEntier(TFichierLu& AFichier) noexcept {
  // Taken before the first byte, so that a write during the read shows up as a difference when
  // Prendre asks again.
  if (!EtatDe(AFichier.Descripteur, AFichier.Etat)) return false;
  TBytes& Octets = AFichier.Octets;
  try {
    Octets.resize(static_cast<size_t>(AFichier.Etat.Taille));
  } catch (const std::exception&) {
    return false;
  }
  size_t Lus = 0;
  while (Lus < Octets.size()) {
    const ssize_t N = pread(AFichier.Descripteur, Octets.data() + Lus, Octets.size() - Lus, static_cast<off_t>(Lus));
    if (N < 0 && errno == EINTR) continue;
    // Zero before the expected end means the file has become shorter; partial content is refused
    // like an error.
    if (N <= 0) return false;
    Lus += static_cast<size_t>(N);
  }
  return true;
}

std::vector<int> TLectureAnticipee::Descripteurs(const std::vector<INetFichier*>& AFichiers) {
  std::vector<int> Descripteurs;
  for (INetFichier* Fichier : AFichiers) {
    TFichierReseau* Handle = Fichier ? Fichier->GetHandle() : nullptr;
    TFileStream* Flux = Handle ? Handle->FluxFichier() : nullptr;
    if (Flux && Flux->Descripteur() >= 0) Descripteurs.push_back(Flux->Descripteur());
  }
  return Descripteurs;
}

TLectureAnticipee::TLectureAnticipee(const std::vector<int>& ADescripteurs) {
  for (int Descripteur : ADescripteurs)
    if (Descripteur >= 0) FFichiers.push_back({Descripteur, false, {}, {}});
  if (FFichiers.empty()) return;
  try {
    FLecture = std::async(std::launch::async, [this] {
      for (TFichierLu& F : FFichiers) {
        F.Lu = LireEntier(F);
        if (!F.Lu) F.Octets = {};
      }
    });
  } catch (const std::exception&) {
    FFichiers.clear();  // no thread: each file is read when its turn comes
  }
}

TLectureAnticipee::~TLectureAnticipee() { Attendre(); }

void TLectureAnticipee::Attendre() noexcept {
  // Unlike get, wait leaves the future valid, so this can be called repeatedly; with no thread
  // started it returns at once.
  if (FLecture.valid()) FLecture.wait();
}

bool TLectureAnticipee::Prendre(int ADescripteur, Int64 ATaille, TBytes& AOctets) {
  Attendre();
  for (TFichierLu& F : FFichiers) {
    if (F.Descripteur != ADescripteur) continue;
    TEtatFichier Maintenant;
    const bool Pris = F.Lu && ATaille == F.Etat.Taille && EtatDe(ADescripteur, Maintenant) && Maintenant == F.Etat;
    if (Pris) AOctets = std::move(F.Octets);
    // The entry is used up even when refused: a second request for it gets false, and its memory
    // is released.
    F.Lu = false;
    F.Octets = {};
    return Pris;
  }
  return false;
}

}  // namespace qv
