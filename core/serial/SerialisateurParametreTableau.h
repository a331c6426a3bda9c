// The base of the array serialisers: the description of the element (named "Elements", full
// name that of the array followed by ".Elements"), owned by the serialiser.
// Serialised form: the element description.
#pragma once

#include <memory>

#include "core/serial/SerialisationGenerique.h"

namespace qv {

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreTableau)
 public:
  explicit TSerialisateurParametreTableau(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr);

  TInfoParametreServiceInvocable& Element() { return *FElement; }
  // The element container of one of this serialiser's containers.
  virtual TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) = 0;

  // A name without "." gives the element description; otherwise the element description
  // looks up what follows the first ".".
  TInfoParametreServiceInvocable* ChercherParametre(const String& ANomRelatif) override;
  void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  void ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // "SousParametreElements": the element description's trace.
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The element copied from AAdresse into its container, written, and the container emptied.
  void EcrireElement(const void* AAdresse, TConteneurParametre* AConteneurElement, IFormatter* AFormatter);
  // The element read straight into AAdresse when its kind allows (LireDans); otherwise read into
  // its container, copied to AAdresse, and the container emptied.
  void LireElement(void* AAdresse, TConteneurParametre* AConteneurElement, IFormatter* AFormatter);

  std::unique_ptr<TInfoParametreServiceInvocable> FElement;
};

}  // namespace qv
