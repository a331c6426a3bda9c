// The serialiser of interface references (TRef<I>).
//
// Written form: the interface as an object (its class name or "NIL", then its complete
// content); with AContenuSeul only its content, nothing for none. Reading stores the object
// read only when it supports the serialiser's GUID (the former value stays otherwise, without
// error); with AContenuSeul the content is read into the object held, if any.
// Serialised form: the GUID (16 bytes).
#pragma once

#include "core/serial/SerialisationGenerique.h"

namespace qv {

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreInterface)
 public:
  explicit TSerialisateurParametreInterface(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr);

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override;
  void ConstruireValeur(void* AAdresse) override;
  Int64 TailleMinimaleEcrite() override { return 4; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  const TGUID& Guid() const { return FGuid; }

 protected:
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  // The descriptor's accessors, or the error of a serialiser read from a stream.
  const TInfoType& Info();

  TGUID FGuid;
};

}  // namespace qv
