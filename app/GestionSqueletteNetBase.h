// The skeleton manager of the served base: it keeps the chunk fingerprints of the base file
// (store/SqueletteNetFichier.h) so that a client program that already holds an older copy of
// the file receives only the chunks that changed.
//
// The skeleton is computed when the base's direct writing and broadcast becomes active and after
// each full write while it is (the base's direct-write hook). FabriquerFlux answers a client's
// fingerprint list with the minimal stream; whenever that cannot be made (no skeleton, no
// fingerprint, another fingerprint size, a list that does not fit) it answers the whole base:
//   String the base's file name | then each file of the base as a stream value (Int32 size,
//   bytes), the main file without the data named in AExclus.
#pragma once

#include <memory>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "store/SqueletteNetFichier.h"

namespace qv {

class TNetBase;
struct IBinaryFormatter;

struct IGestionSqueletteNetBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{68F6CA5E-6AD7-45C0-9042-3164C148E769}");
  virtual void CalculerSquelette() = 0;
  // AComplet: AFlux holds the whole base rather than a minimal stream.
  virtual void FabriquerFlux(const TBytes& AEmpreintesClient, const std::vector<String>& AExclus, TBytes& AFlux,
                             bool& AComplet) = 0;
};

class TGestionSqueletteNetBase : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
  QV_INTERFACES(TObjetInterfacable, IGestionSqueletteNetBase)
 public:
  // The base is not owned; the server gives a TDecoupeurDonneesBrutesStandard of 32768 bytes.
  TGestionSqueletteNetBase(TNetBase* ANetBase, TRef<IDecoupeurDonneesBrutes> ADecoupeur);

  // Frees the skeleton, then describes the base's main file when its formatter can take the
  // file apart (none otherwise).
  void CalculerSquelette() override;
  void FabriquerFlux(const TBytes& AEmpreintesClient, const std::vector<String>& AExclus, TBytes& AFlux,
                     bool& AComplet) override;

  const TSqueletteNetFichier* Squelette() const { return FSquelette.get(); }

 private:
  // The skeleton of the main file as it is now; none when its formatter cannot take it apart.
  std::unique_ptr<TSqueletteNetFichier> Construire() const;
  // The minimal stream into ASortie; false when it cannot be made.
  bool FabriquerFluxMinimal(const TBytes& AEmpreintesClient, const std::vector<String>& AExclus,
                            TMemoryStream& ASortie) const;
  void EcrireBaseComplete(IBinaryFormatter* AFormatter, const std::vector<String>& AExclus) const;

  TNetBase* FNetBase;
  TRef<IDecoupeurDonneesBrutes> FDecoupeur;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
};

}  // namespace qv
