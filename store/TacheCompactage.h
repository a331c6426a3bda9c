// The compaction of the served base file. Every committed change is appended to the base file
// as a command section, so the file only grows; this scheduled task rewrites it whole when it
// has grown enough since its reference size (taken at activation and after each compaction).
//
// The task is a backup task in timer mode whose single item is itself: each due pass measures
// the main file of the watched base and, past the bound, writes the base whole, which gives a
// file of the data with every command applied and no command section. The whole write never
// touches the file on disk until the new image is complete (temporary file forced to disk,
// then renamed over the old one): a crash leaves the old file or the new one, each holding
// every acknowledged command.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/config/TachePlanifiee.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(STitreTraiterErreurSauvegarde, u"TTacheSauvegarde.TraiterErreurSauvegarde")
QV_RESOURCESTRING(STraceCompactageTailles, u"Taille initiale %d ko")
QV_RESOURCESTRING(STraceCompactageDeclenchement, u" Taille déclenchement %d ko")
QV_RESOURCESTRING(STraceCompactageCompactee, u" Taille compactée %d ko")
QV_RESOURCESTRING(STraceCompactageInfos, u"Compactage Base")

// Writes the base whole to its own files through the base's whole write (TNetBase::Ecrire to
// disk): each file replaced on disk only once its new image is complete, the work session and
// the direct-write hook told as after any whole write. The grouped errors are given back; a
// failure to replace a file raises.
void EcrireNetBaseEntiere(TNetBase* ANetBase, TRef<IErreur>& AErreur);

// Owned by whoever creates it (the server application); never self-destroying, since it lists
// itself as its own item.
class TTacheCompactage : public TTacheSauvegarde, public virtual ISauvegardable {
  QV_INTERFACES(TTacheSauvegarde, ISauvegardable)
 public:
  // The defaults of the server: base 0, 15 minutes, 130 %, 2 MiB.
  static constexpr Integer CPeriodeMinutes = 15;
  static constexpr Integer CPourcentage = 130;
  static constexpr Integer CMarge = 2097152;

  // Timer mode, inactive.
  TTacheCompactage(TMulticastEventsManager* AGestionnaireEvenements, Integer ANumeroBase, Integer APeriodeMinutes,
                   Integer APourcentage, Integer AMarge);
  ~TTacheCompactage() override;

  // True: the next due time is now plus the period and the reference size the current size;
  // false: the reference size is forgotten.
  void SetActive(bool AValeur) override;
  // Only while suspended: runs the inherited forced save with the suspension lowered by one.
  void ForcerSauvegarde() override;

  // ISauvegardable
  void SignalerEchec(const String&) override {}
  // The compaction check (never gives an error).
  void Sauvegarder(TRef<IErreur>& AErreur) override;

  void Suspendre() { ++FSuspension; }
  void Reprendre() { FSuspension = FSuspension > 0 ? FSuspension - 1 : 0; }
  Integer Suspension() const { return FSuspension; }
  Int64 TailleReference() const { return FTailleReference; }
  Integer NumeroBase() const { return FNumeroBase; }
  // Whether a file of ACourante bytes is to be compacted: strictly above APourcentage % of the
  // reference (64-bit integers, quotient truncated) or strictly above the reference plus AMarge.
  static bool ACompacter(Int64 AReference, Int64 ACourante, Integer APourcentage, Integer AMarge);

  // How the application shows an error report; the application leaves it empty when it runs
  // as a service.
  std::function<void(const String& ATitre, const String& AMessage)> AfficherCompteRendu;

 protected:
  void TraiterErreurSauvegarde(const TRef<IErreur>& AErreur) override;
  bool PeutSauvegarder() override;
  // The size of the open stream of the watched base's main file; 0 when the base, the file or
  // the stream is missing, or when measuring raises.
  virtual Int64 TailleCourante();
  // Writes the watched base whole (EcrireNetBaseEntiere); its error is not examined.
  virtual void Compacter(TNetBase* ANetBase);
  TNetBase* NetBaseSurveillee();

 private:
  Integer FSuspension = 0;
  Integer FPourcentage;
  Integer FMarge;
  Integer FNumeroBase;
  Int64 FTailleReference = 0;
};

}  // namespace qv
