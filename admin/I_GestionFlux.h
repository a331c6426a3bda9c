// The stream managers' contract: a manager produces a stream that a client downloads, or uses
// (exploits) a stream that a client sent, for the descriptions it accepts.
#pragma once

#include <functional>
#include <memory>

#include "admin/InfosFlux.h"
#include "core/base/Flux.h"
#include "core/config/Xml.h"

namespace qv {

// TF_Production: the server produces, the client downloads; TF_Exploitation: the client sends,
// the server exploits.
QV_ENUMERATION(TypeTraitementFlux, TF_Production, TF_Exploitation)

struct IGestionFlux : virtual IInterface {
  static constexpr TGUID IID = GUID("{8F804BE7-88AE-48A3-B9D2-15257E0FCD48}");
  // The manager's class name (statistics).
  virtual String GetNom() = 0;
  virtual bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) = 0;
  // Writes the stream into AFlux; AInfosProduit may describe what was produced. An exception
  // is the download's failure.
  virtual void Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                        std::unique_ptr<TInfosFlux>& AInfosProduit) = 0;
  // After a successful production.
  virtual void ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
  virtual void Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) = 0;
  // After an exploitation that did not raise.
  virtual void ApresExploitation(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
  // Raises when that client may not send such a stream: asked before a received stream is
  // inflated, so that a refused sender costs no memory.
  virtual void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
};

// A stream manager whose production can run off the loop: on the loop it fixes what the work
// reads (copies, files opened at their present length) and the product's description; the work
// returns the clear stream on a worker thread and touches nothing of the loop's. An empty work:
// the production runs on the loop (Produire).
struct IGestionFluxHorsBoucle : virtual IInterface {
  static constexpr TGUID IID = GUID("{7C233D3F-83BC-4674-9E89-A84F1877D884}");
  virtual std::function<TBytes()> PreparerProduction(Integer AIdentClient, const TInfosFlux* AInfos,
                                                     std::unique_ptr<TInfosFlux>& AInfosProduit) = 0;
};

// A stream manager that keeps counters of its own.
struct IStatistiquesFlux : virtual IInterface {
  static constexpr TGUID IID = GUID("{47E08A4C-8E6C-47B2-BFFC-E4DA807755C1}");
  // Appends the counters as children of AElement.
  virtual void EcrireStatistiques(TNoeudXml AElement) = 0;
};

}  // namespace qv
