// The serialiser of dynamic arrays (std::vector<T>).
//
// Written form: the element count (Int32), then each element in its own form; an empty array
// writes 00 00 00 00 and reads back empty. A count read is bounded by what the stream still
// holds before any element is made.
// Copier copies the elements (the destination's objects freed first when asked); Vider empties
// the array (with ALiberer every element is emptied first, freeing its objects).
#pragma once

#include "core/serial/SerialisateurParametreTableau.h"

namespace qv {

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  QV_CLASSE(TSerialisateurParametreTableauDynamique)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

  TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override;
  void ConstruireValeur(void* AAdresse) override;
  Int64 TailleMinimaleEcrite() override { return 4; }

 private:
  const TInfoType& Info();
};

}  // namespace qv
