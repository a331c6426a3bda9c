// The serialiser of object references (T*, T a class deriving from IInterface).
//
// Written form: the object (its class name or "NIL", then its complete content); with
// AContenuSeul only its content, nothing for none. Reading without AContenuSeul replaces the
// reference by the object read (an object of another class is freed and the former value
// stays); with AContenuSeul the content is read into the object held, if any.
// Copier and Vider free the object that the destination loses when asked (ALiberer).
// Serialised form: nothing more than its class.
#pragma once

#include "core/serial/SerialisationGenerique.h"

namespace qv {

// Final: a call's end tells its object slots by this exact class (ProxyGeneriqueServiceInvocable.cpp).
class TSerialisateurParametreObject final : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreObject)
 public:
  explicit TSerialisateurParametreObject(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr)
      : TSerialisateurParametre(ALiberationAutomatique, AInfoType) {}

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override { return static_cast<Integer>(sizeof(void*)); }
  Int64 TailleMinimaleEcrite() override { return 4; }

 private:
  const TInfoType& Info();
};

}  // namespace qv
