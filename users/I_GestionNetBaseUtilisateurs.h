// The users-base store as the rest of the program reaches it: the users base with its stored
// base and its file, loaded, saved, replaced, written into a stream and read back.
#pragma once

#include <memory>

#include "core/base/Flux.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/BinaryFormatter.h"
#include "users/I_GestionBaseUtilisateurs.h"

namespace qv {

class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;

struct IGestionNetBaseUtilisateurs : virtual IGestionBaseUtilisateurs {
  static constexpr TGUID IID = GUID("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
  // The stored base; nil before CreerBases.
  virtual TNetBaseUtilisateurs* GetNetBase() = 0;
  virtual String GetNomFichier() = 0;
  virtual void SetNomFichier(const String& ANom) = 0;
  // A new pair (users base, stored base) of mode 0, kept by the store, the stored base given a
  // new file-lock handler.
  virtual void CreerBases() = 0;
  // Unloads and frees the stored base, then frees the users base.
  virtual void LibererBases() = 0;
  // A new pair of mode 1, owned by the caller.
  virtual void CreerBasesTemporaires(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                     std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) = 0;
  // Opens the file, or creates it when missing; False after the failure was shown. With
  // AEnregistrer, the answer is that of Enregistrer.
  virtual bool Charger(bool AEnregistrer) = 0;
  // The image of the file then the profiles' state, in a size-prefixed formatter.
  virtual void EcrireDansFlux(TStream* AFlux, bool AReduit) = 0;
  // Reads back what EcrireDansFlux wrote: in place (the stored base reads itself), or merged
  // into the base (records kept by ident, the absent ones deleted).
  virtual void LireDepuisFlux(TStream* AFlux, bool AEnPlace) = 0;
  // Takes the given file as the users base, saved under the store's own name; the store's own
  // file is loaded again whatever happened. Raises when the file did not open, could not be
  // saved under the store's name, or the reload failed.
  virtual bool Remplacer(const String& ANomFichier) = 0;
  // Writes the whole base to its file: True, or True without writing when the file is not open
  // for writing; False when the write failed.
  virtual bool Enregistrer() = 0;
  // Merges the base read from AFormatter into the users base.
  virtual void FusionnerDepuisFormatter(IBinaryFormatter* AFormatter) = 0;
  // The stream of the open file; nil when the stored base has no open file.
  virtual TStream* GetFluxFichier() = 0;
};

// The store published under IGestionNetBaseUtilisateurs; nil when none is.
inline TRef<IGestionNetBaseUtilisateurs> GetGestionNetBaseUtilisateurs() {
  return Supports<IGestionNetBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionNetBaseUtilisateurs::IID));
}

}  // namespace qv
