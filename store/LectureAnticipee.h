// A base's files read ahead while its opening goes on.
//
// Once the files are open, the steps before their reading (the tables emptied, the services
// list made) take longer than reading the files into memory. The bytes are read meanwhile on a
// thread of their own, which gets the files' descriptors, reads each file whole at its offsets
// (the descriptor's position is not moved) and touches nothing else: no table, stream object or
// interfaced object. The reading of the files (TFournisseurFluxLectureFichiersVerrouilles) takes
// those bytes in place of reading a file itself, only when the file was read whole and the
// system still describes it as it did before the read (same file, size and change times): a file
// replaced, grown or cut meanwhile is read as without them, with the same errors. The object is
// made and freed on the loop's thread, which waits for the read to end (Attendre) before it
// reads, writes or closes any of the files.
#pragma once

#include <future>
#include <vector>

#include "core/base/Types.h"

namespace qv {

struct INetFichier;

class TLectureAnticipee {
 public:
  // Starts reading the files under ADescripteurs (negative ones are left out). Nothing is read
  // ahead when no thread can be started.
  explicit TLectureAnticipee(const std::vector<int>& ADescripteurs);
  ~TLectureAnticipee();
  TLectureAnticipee(const TLectureAnticipee&) = delete;
  TLectureAnticipee& operator=(const TLectureAnticipee&) = delete;

  // The descriptors of the files of AFichiers open on a file.
  static std::vector<int> Descripteurs(const std::vector<INetFichier*>& AFichiers);

  // Waits until the thread has read every file.
  void Attendre() noexcept;
  // The bytes read of the file under ADescripteur (waiting for them), moved into AOctets, when
  // it was read whole with ATaille bytes and the system describes it as before; false otherwise.
  // A file's bytes are given once.
  bool Prendre(int ADescripteur, Int64 ATaille, TBytes& AOctets);

 private:
  // What the system says of a file: which it is, its size, the times of its last change.
  struct TEtatFichier {
    Int64 Peripherique = -1, Noeud = -1, Taille = -1, Modification = 0, Changement = 0;
    bool operator==(const TEtatFichier&) const = default;
  };
  struct TFichierLu {
    int Descripteur;
    bool Lu = false;
    TBytes Octets;
    TEtatFichier Etat;  // before it was read
  };
  // The state of the file under ADescripteur; false when the system does not say.
  static bool EtatDe(int ADescripteur, TEtatFichier& AEtat) noexcept;
  // The whole file of AFichier into its bytes, with its state before; false when it could not
  // be read whole.
  static bool LireEntier(TFichierLu& AFichier) noexcept;

  std::vector<TFichierLu> FFichiers;
  std::future<void> FLecture;
};

}  // namespace qv
