// What a product changes in the users base when it is read: the default rights of an
// administration group, the conversion of a group's rights and of a server profile read from an
// older file, and a last step once the whole base is read. The stored users base calls it with
// the version of the file it read. TInterventionsBaseUtilisateurs does nothing; a product
// derives from it.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Version.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

struct IInterventionsBaseUtilisateurs : virtual IInterface {
  // The rights every administration group receives.
  virtual void GetDroitsParDefaut(TBytes& ADroits) = 0;
  // A group's rights, read from a base of AVersion, brought to the program's rights.
  virtual void ConvertirDroitsGroupe(const TypeVersion& AVersion, TBytes& ADroits) = 0;
  // A server profile read from a base of AVersion.
  virtual void ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) = 0;
  // Once the base of AVersion is read.
  virtual void ApresLectureBase(const TypeVersion& AVersion) = 0;
};

// The interface has no GUID: it is never asked of an object, only held (TRef) by the stored base.
class TInterventionsBaseUtilisateurs : public TObjetInterfacable, public virtual IInterventionsBaseUtilisateurs {
 public:
  explicit TInterventionsBaseUtilisateurs(bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique) {}

  // Nothing here.
  void GetDroitsParDefaut(TBytes&) override {}
  void ConvertirDroitsGroupe(const TypeVersion&, TBytes&) override {}
  void ConvertirProfilServeur(const TypeVersion&, TypeProfilServeur&) override {}
  void ApresLectureBase(const TypeVersion&) override {}
};

}  // namespace qv
