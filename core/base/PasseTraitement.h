// One pass of the event loop over the orders received: what the orders of the pass made that
// must reach the disk is made durable once, at the end of the pass, before anything the orders
// produced (answers, notifications) leaves.
//
// The server opens a pass when it starts processing received bytes and ends it once the
// handlers that were ready with them have run. Meanwhile a stored base that ends a request
// registers its flush as a durability step instead of flushing, and the transport holds the
// frames of the pass. At the end the durability steps run first (one flush per file for every
// order of the pass), then the send steps, each given the failure of a durability step (nil when none); the first
// failure is raised after the sends.
//
//     TPasseTraitement Passe;          // becomes the current pass
//     ...                               // orders processed
//     Passe.Terminer();                 // flush, then send; raises a flush's failure
//
// Passes do not nest: a pass opened while another is current is inert and the current one goes
// on. Everything runs on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace qv {

class TPasseTraitement {
 public:
  TPasseTraitement();
  // Ends the pass when Terminer was not called (a failure is then lost: call Terminer).
  ~TPasseTraitement();
  TPasseTraitement(const TPasseTraitement&) = delete;
  TPasseTraitement& operator=(const TPasseTraitement&) = delete;

  // The pass open on this thread, nil outside a pass.
  static TPasseTraitement* Courante();
  // Whether this object is the pass (false for a nested, inert one).
  bool Active() const { return FActive; }

  // A step that makes the pass's work durable, registered once per owner (ACle); run at the end
  // before the sends, in the order of registration.
  void AjouterDurabilite(const void* ACle, std::function<void()> AEtape);
  bool ADurabilite(const void* ACle) const;
  // A step that sends what the pass held, given the pass's failure (nil when none); once per owner.
  void AjouterEnvoi(const void* ACle, std::function<void(const std::exception_ptr& AEchec)> AEtape);
  // The owner's steps are forgotten (an owner freed during the pass).
  void Retirer(const void* ACle);

  // Ends the pass: it stops being current, the durability steps run (each even when an earlier
  // one failed), then the send steps; the first failure of a durability step is raised last.
  void Terminer();

 private:
  struct TDurabilite {
    const void* Cle;
    std::function<void()> Etape;
  };
  struct TEnvoi {
    const void* Cle;
    std::function<void(const std::exception_ptr&)> Etape;
  };
  bool FActive = false;
  bool FTerminee = false;
  std::vector<TDurabilite> FDurabilite;
  std::vector<TEnvoi> FEnvois;
};

}  // namespace qv
