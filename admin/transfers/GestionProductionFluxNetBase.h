// The stream manager of the served base file: the whole base stream (admin/FluxBase.h), or a
// minimal stream against the fingerprints of the client's copy made by the base's skeleton
// manager, with its counters for the server's state.
//
// Statistics (decimal texts, children of the manager's element): NbTransferts,
// NbDemandesTransfertsPartiels, NbTransfertsPartiels, NbTransfertsPartielsPeuEfficaces (a
// minimal stream above 60 % of the base's files), TailleMaxTransfertsComplets, then
// TailleMoyenneTransfertsComplets when a full stream was sent, TailleMaxTransfertsPartiels,
// then TailleMoyenneTransfertsPartiels when a minimal one was. Sizes are written in 64 bits.
#pragma once

#include <functional>

#include "admin/ImplGestionFlux.h"
#include "core/base/ResourceString.h"

namespace qv {

class TNetBase;
struct IGestionSqueletteNetBase;

QV_RESOURCESTRING(SErreurFabricationFluxMinimal, u"Erreur de fabrication du flux minimal")
QV_RESOURCESTRING(SEchecLectureFichierBase, u"Lecture impossible du fichier de la base %s")

class TGestionProductionFluxNetBase : public TGestionFlux,
                                      public virtual IStatistiquesFlux,
                                      public virtual IGestionFluxHorsBoucle {
  QV_CLASSE(TGestionProductionFluxNetBase)
  QV_INTERFACES(TGestionFlux, IStatistiquesFlux, IGestionFluxHorsBoucle)
 public:
  // The skeleton manager of a base (by default the served base's own, set by the instantiator).
  using TSqueletteDe = std::function<TRef<IGestionSqueletteNetBase>(TNetBase*)>;
  explicit TGestionProductionFluxNetBase(bool ALiberationAutomatique = true, TSqueletteDe ASquelette = {});
  // A TInfosProductionFluxNetBase, for production.
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  // The served base; EExceptionGestionFlux "Aucune base n'est servie" without one.
  void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                std::unique_ptr<TInfosFlux>& AInfosProduit) override;
  // The client works on the served base.
  void ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) override;
  void EcrireStatistiques(TNoeudXml AElement) override;
  // The whole base (no fingerprints, nothing left out) off the loop: its files opened here and
  // read on the worker up to their present lengths, the stream being the base stream. A minimal
  // stream or one without some data is made on the loop (empty work).
  std::function<TBytes()> PreparerProduction(Integer AIdentClient, const TInfosFlux* AInfos,
                                             std::unique_ptr<TInfosFlux>& AInfosProduit) override;

  // Run by the work before it reads (the tests hold it there); none: nothing.
  std::function<void()> FAvantLectureHorsBoucle;

  Integer FNbTransferts = 0, FNbDemandesTransfertsPartiels = 0, FNbTransfertsPartiels = 0, FNbEchecsFluxMinimal = 0,
          FNbTransfertsPartielsPeuEfficaces = 0;
  TSqueletteDe FSquelette;
  Int64 FTailleMaxTransfertsComplets = 0, FTailleTotaleTransfertsComplets = 0, FTailleMaxTransfertsPartiels = 0,
        FTailleTotaleTransfertsPartiels = 0;
};

}  // namespace qv
