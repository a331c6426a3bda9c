// The provider of a base's external files to the clients that download them piece by piece.
#pragma once

#include <functional>

#include "core/base/Flux.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

// Result codes of a download.
constexpr Byte CTelechargementFichierExterneOK = 0;
constexpr Byte CTelechargementFichierExterneEchecChargement = 1;
constexpr Byte CTelechargementFichierExterneAbsent = 2;
constexpr Byte CTelechargementFichierExterneEchecLecture = 5;
constexpr Byte CTelechargementFichierExterneInexistant = 6;

struct IFournisseurFichiersExternes : virtual IInterface {
  static constexpr TGUID IID = GUID("{DBAB70DD-D640-4FB1-98AF-5C4A9074A8A8}");
  // Appends to AFlux the piece of the file AIdentFichierExterne from APosition, at most
  // ATailleATelecharger bytes (a negative position or size, or a position past the end, is
  // refused with code 5).
  virtual void FournirFichier(Cardinal AIdentConnexion, Cardinal AIdentFichierExterne, Byte& ACode, TStream* AFlux,
                              Int64 ATailleATelecharger, Int64 APosition) = 0;
  // The connection leaves every cached file; a file left with none is dropped.
  virtual bool FinConnexion(Cardinal AIdentConnexion) = 0;
};

// The provider of a base slot's external files (the program installs the lookup; none: none).
void DefinirFournisseursFichiersExternes(std::function<TRef<IFournisseurFichiersExternes>(Cardinal ABase)> ALookup);
TRef<IFournisseurFichiersExternes> FournisseurFichiersExternesDe(Cardinal ABase);

}  // namespace qv
