// The external-files service's check of a file before it is stored (attached documents,
// letters, photos...): the product's service has every file scanned by the antivirus scan
// engine.
//
// The scan engine's exchange is not built yet: the scan is a replaceable hook (AnalyseAntiVirus),
// set only while scanning is configured; without it nothing is checked. An empty file is not
// scanned. An infected file is journalled ("AntiVirus", "Avertissement", "Fichier infecté") and
// its result raised, so that storing it fails. A scan that fails (no connection, send, receipt
// or unreadable answer) is journalled ("AntiVirus", "Anomalie", "Échec de l'analyse
// anti-virus"); the file is then refused as well unless the setting RefusSurEchecAnalyse (true
// by default) was turned off: an unchecked file is not stored silently.
#pragma once

#include <functional>
#include <optional>

#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/objets/InfoType.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

QV_RESOURCESTRING(SFichierInfecte, u"Fichier infecté")
QV_RESOURCESTRING(SEchecAnalyseAntiVirus, u"Échec de l'analyse anti-virus")

QV_ENUMERATION(TypeNatureResultatSse, sseInfecte, sseEchecConnexion, sseEchecEnvoi, sseEchecReception,
               sseEchecAnalyseReponse)

// A scan's result (none for a clean file): its nature and its message.
struct TypeResultatSse {
  TypeNatureResultatSse Nature = sseInfecte;
  String Message;
  // Every nature but sseInfecte: the scan itself failed.
  bool EstEchec() const { return Nature != sseInfecte; }
};

// Scans a file's content under its name (without folder).
using TAnalyseAntiVirus = std::function<std::optional<TypeResultatSse>(const TBytes& AContenu, const String& ANom)>;
// Answers the hook it replaces; an empty one: no scan.
TAnalyseAntiVirus DefinirAnalyseAntiVirus(TAnalyseAntiVirus AAnalyse);
// Whether a failed scan refuses the file (true by default); answers the previous value.
bool DefinirRefusSurEchecAnalyse(bool ARefus);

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
