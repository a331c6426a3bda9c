// The external-files service's check of a file before it is stored (attached documents,
// letters, photos...): the product's service has every file scanned by the antivirus scan
// engine.
//
// The scan is a hook (AnalyseAntiVirus) that the program sets to the scan engine's exchange with
// the stored settings; without it nothing is checked. An empty file is not scanned. An infected
// file is journalled ("AntiVirus", "Avertissement", "Fichier infecté") and its result raised, so
// that storing it fails. A scan that fails (no connection, send, receipt or unreadable answer)
// is journalled ("AntiVirus", "Anomalie", "Échec de l'analyse anti-virus"); the file is then
// refused as well unless the verdict says the stored setting accepts unchecked files (it refuses
// them by default): an unchecked file is not stored silently.
#pragma once

#include <functional>

#include "app/ResultatSse.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

QV_RESOURCESTRING(SFichierInfecte, u"Fichier infecté")
QV_RESOURCESTRING(SEchecAnalyseAntiVirus, u"Échec de l'analyse anti-virus")

// A scan's verdict: no result for a clean file (or no scan), and whether a failed scan refuses
// the file.
struct TVerdictAntiVirus {
  TRef<IResultatSse> Resultat;
  bool RefusSurEchec = true;
};

// Scans a file's content under its name (without folder).
using TAnalyseAntiVirus = std::function<TVerdictAntiVirus(const TBytes& AContenu, const String& ANom)>;
// Answers the hook it replaces; an empty one: no scan.
TAnalyseAntiVirus DefinirAnalyseAntiVirus(TAnalyseAntiVirus AAnalyse);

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
};

}  // namespace qv
