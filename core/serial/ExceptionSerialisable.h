// The base of exceptions that travel between client and server: written as the name of their
// class's meta-information and their message, read back with their class, and raised again
// with their dynamic type (Lancer).
//
//   class EArgumentInvalide : public EExceptionSerialisable {
//     QV_CLASSE(EArgumentInvalide)
//     QV_EXCEPTION_MEMBRES(EArgumentInvalide, EExceptionSerialisable)
//   };
//   QV_DEFINIR_CLASSE(EArgumentInvalide, EExceptionSerialisable)   // in the .cpp,
//   QV_DEFINIR_EXCEPTION(EArgumentInvalide)                        // with its re-raise and clone
//
// Its interfaces are not counted (_AddRef and _Release answer 1): it lives as an exception.
#pragma once

#include "core/base/Exception.h"
#include "core/serial/FSComplet.h"
#include "core/objets/Instanciateur.h"

namespace qv {

class EExceptionSerialisable : public Exception, public virtual IFSComplet, public virtual IAvecMetaInfoClasse {
  QV_CLASSE(EExceptionSerialisable)
  QV_EXCEPTION_MEMBRES(EExceptionSerialisable, Exception)
 public:
  HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }
  // The interfaces of the class and its ancestors (extended with QV_INTERFACES).
  virtual bool ObtenirInterface(const TGUID& AIID, void** AObjet);

  // The content: the message.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Class operation: attaches a TInstanciateurExceptionSerialisable under IInstanciateur.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The virtual constructor: an empty message.
  template <class T>
  static IInterface* ConstruireVirtuel(bool) {
    return new T(String());
  }
};

// The factory of a serialisable exception class: its virtual constructor.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjetPossede Instancier() override;
};

}  // namespace qv
