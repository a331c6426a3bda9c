// The base of objects that a formatter writes and reads and that are created from the name of
// their class's meta-information.
#pragma once

#include "core/serial/FSComplet.h"
#include "core/objets/Instanciateur.h"

namespace qv {

class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSComplet,
                           public virtual IAvecMetaInfoClasse {
  QV_CLASSE(TObjetSerialisable)
  QV_INTERFACES(TObjetInterfacable, IFSComplet, IAvecMetaInfoClasse)
 public:
  // The virtual constructor: no container, the given self-destroy flag. Classes always
  // handled through interfaces force the flag true.
  explicit TObjetSerialisable(bool ALiberationAutomatique) : TObjetInterfacable(ALiberationAutomatique) {}

  // The complete content: nothing here.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Class operation: attaches a TInstanciateurObjetSerialisable of the class under
  // IInstanciateur, and another under IInstanciateurObjetSerialisable.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);

  // The meta-information of the object's class (declared on the way when it is not yet).
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The marker with which several contents begin: a Boolean false; its value is ignored.
  static void EcrireMarqueur(IFormatter* AFormatter);
  static void LireMarqueur(IFormatter* AFormatter);
};

// The factory of a serialisable class: its virtual constructor, not self-destroying through
// IInstanciateur, with the flag given through IInstanciateurObjetSerialisable.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable {
  QV_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjetPossede Instancier() override;
  TObjetPossede Instancier(bool ALiberationAutomatique) override;
};

}  // namespace qv
