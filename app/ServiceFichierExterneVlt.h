// The external-files service's check of a file before it is stored (attached documents,
// letters, photos...): the product's service has every file scanned by the antivirus scan
// engine.
//
// The scan is a hook that the program sets: asked on the main thread, it answers the scan engine's
// exchange with a copy of the stored settings of the moment (or nothing: no scan), which then
// runs on the calling thread or on a scanning thread. Without it nothing is checked. An empty
// file is not scanned. An infected
// file is journalled ("AntiVirus", "Avertissement", "Fichier infecté") and its result raised, so
// that storing it fails. A scan that fails (no connection, send, receipt or unreadable answer)
// is journalled ("AntiVirus", "Anomalie", "Échec de l'analyse anti-virus"); the file is then
// refused as well unless the verdict says the stored setting accepts unchecked files (it refuses
// them by default): an unchecked file is not stored silently.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "app/ResultatSse.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

QV_RESOURCESTRING(SFichierInfecte, u"Fichier infecté")
QV_RESOURCESTRING(SEchecAnalyseAntiVirus, u"Échec de l'analyse anti-virus")
QV_RESOURCESTRING(SFichierNonAnalyse, u"Le fichier \"%s\" n'a pas pu être analysé.")

// A scan's verdict: no result for a clean file (or no scan), and whether a failed scan refuses
// the file.
struct TVerdictAntiVirus {
  TRef<IResultatSse> Resultat;
  bool RefusSurEchec = true;
};

// Scans a file's content under its name (without folder). It holds what it needs (no shared
// state): any thread may run it.
using TAnalyseAntiVirus = std::function<TVerdictAntiVirus(const TBytes& AContenu, const String& ANom)>;
// Called on the main thread: the scan with the settings of the moment, empty for no scan.
using TPreparationAnalyseAntiVirus = std::function<TAnalyseAntiVirus()>;
// Answers the hook it replaces; an empty one: no scan.
TPreparationAnalyseAntiVirus DefinirAnalyseAntiVirus(TPreparationAnalyseAntiVirus APreparation);

// The end of an asynchronous check, run by the main loop: no exception for an accepted file,
// else what VerifierFichier would have raised.
using TFinVerificationFichier = std::function<void(std::exception_ptr AErreur)>;

// The scanning threads of a service: at most CNbFilsAnalyseAntiVirus scans run at once, at most
// CMaxAnalysesAntiVirusEnAttente more wait (a further file is refused at once, unchecked).
// Destroying it waits for the scans running (each bounded by the engine's time-outs); the files
// still waiting are refused, unchecked.
inline constexpr size_t CNbFilsAnalyseAntiVirus = 4;
inline constexpr size_t CMaxAnalysesAntiVirusEnAttente = 64;
class TFilsAnalyseAntiVirus;
struct TFinFilsAnalyseAntiVirus {
  void operator()(TFilsAnalyseAntiVirus* AFils) const;
};

// The external-files service (the storing of the files comes with the base-management layer):
// the check run on a file's content before it is stored, empty here.
class TServiceFichierExterne : public TServiceInvocable {
  QV_CLASSE(TServiceFichierExterne)
 public:
  using TServiceInvocable::TServiceInvocable;
  // ANomFichier with its folder; the content's position is kept. Raises to refuse the file.
  virtual void VerifierFichier(const String& ANomFichier, TStream* AContenu);
};

class TServiceFichierExterneVlt : public TServiceFichierExterne {
  QV_CLASSE(TServiceFichierExterneVlt)
 public:
  using TServiceFichierExterne::TServiceFichierExterne;
  void VerifierFichier(const String& ANomFichier, TStream* AContenu) override;
  // The same check without blocking the main thread: the scan runs on a scanning thread, its
  // verdict is journalled and AFin called by the main loop (always later, never from this call).
  void VerifierFichier(const String& ANomFichier, TBytes AContenu, TFinVerificationFichier AFin);

 private:
  std::unique_ptr<TFilsAnalyseAntiVirus, TFinFilsAnalyseAntiVirus> FFils;
};

}  // namespace qv
