// An in-memory stream that travels as an object: written as its class name, its bytes and its
// position, read back as a new stream. Its interfaces are not counted: whoever creates it
// frees it, as any stream.
//
// Content (complete form, after the class name; binary formatters only):
//   size       4   signed
//   bytes      size   the whole stream from its start
//   position   8   signed, the position when it was written
#pragma once

#include "core/serial/BinaryFormatter.h"
#include "core/serial/FSComplet.h"
#include "core/base/Flux.h"
#include "core/objets/Instanciateur.h"

namespace qv {

class TFluxSerialisable : public TMemoryStream, public virtual IFSComplet, public virtual IAvecMetaInfoClasse {
 public:
  TFluxSerialisable() = default;

  HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // Raise EIntfCastError with a formatter that is not a binary one.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Appends the bytes read at the current position; a position read outside the stream is
  // refused with the read error.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Class operation: attaches a TInstanciateurFluxSerialisable under IInstanciateur.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

  static const TClasse& Classe();
  virtual const TClasse& ClasseObjet() const;
  // The virtual constructor: an empty stream.
  template <class T>
  static IInterface* ConstruireVirtuel(bool) {
    return new T();
  }
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjetPossede Instancier() override;
};

}  // namespace qv
