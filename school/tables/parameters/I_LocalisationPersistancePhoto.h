// The photo folders, as the server publishes them in the process-wide dictionary of extensions
// (admin/served/FichiersServeur.h implements them): one root, its "PHOTO" folder, one folder per base
// below it named by the base's identifier in decimal, and one folder per kind of person below
// that, "ELEVES", "ENSEIGNANTS" or "PERSONNEL". A person's photo is "<Ident>.jpg" in the folder
// of the person's kind (the school base's photo queries, Requetes_Photo.h).
#pragma once

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

// A base named for its photo folder: with CalculDepuisRangBase, the low 16 bits of the
// identifier of the base loaded at RangBase; else IdentificateurBase.
struct TypeIdentificationBase {
  Boolean CalculDepuisRangBase = false;
  Word IdentificateurBase = 0;
  Cardinal RangBase = 0;
};

struct ILocalisationPersistancePhoto : virtual IInterface {
  static constexpr TGUID IID = GUID("{2332FD34-A156-4292-87B6-1034BEA0A450}");
  virtual String GetRepertoire(bool AAvecPhoto) = 0;
  virtual void SetRepertoire(const String& ARepertoire) = 0;
  virtual String GetRepertoireBase(const TypeIdentificationBase& AIdentificationBase) = 0;
  virtual String GetRepertoireGenre(const TypeIdentificationBase& AIdentificationBase,
                                    TypeGenreRessourcePhoto AGenre) = 0;
  virtual bool RepertoireBaseExiste(const TypeIdentificationBase& AIdentificationBase) = 0;
};

}  // namespace qv
