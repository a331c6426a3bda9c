// The serialiser of fixed-size arrays (TTableau<T, N>, TTableauIndexe<E, T>): the elements
// follow each other in memory, each of its element's size.
//
// Written form: the elements in order, with no count. Serialised form: the element
// description, then the element count (Int32).
#pragma once

#include "core/serial/SerialisateurParametreTableau.h"

namespace qv {

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  QV_CLASSE(TSerialisateurParametreTableauTailleFixe)
 public:
  explicit TSerialisateurParametreTableauTailleFixe(bool ALiberationAutomatique = true,
                                                    const TInfoType* AInfoType = nullptr, Integer ANombre = 0);

  Integer NombreElements() const { return FNombre; }

  TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  Int64 TailleMinimaleEcrite() override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  Byte* ElementA(const void* AAdresse, Integer AIndice);

  Integer FNombre;
};

}  // namespace qv
