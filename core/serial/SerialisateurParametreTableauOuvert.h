// The serialiser of open arrays: a TypeTableauOuvert (the address of the first element and the
// count minus one) over consecutive elements.
//
// Written form: the count minus one (Int32; -1 for an empty array), then each element in its
// own form. Reading keeps the elements read in the container's storage, to which the value then
// points; a count read is bounded by what the stream still holds.
// Copier copies the two words; Vider with ALiberer empties every element.
#pragma once

#include "core/serial/SerialisateurParametreTableau.h"

namespace qv {

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  QV_CLASSE(TSerialisateurParametreTableauOuvert)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

  TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override { return static_cast<Integer>(sizeof(TypeTableauOuvert)); }
  void ConstruireValeur(void* AAdresse) override { new (AAdresse) TypeTableauOuvert(); }
  void DetruireValeur(void*) override {}
  Int64 TailleMinimaleEcrite() override { return 4; }
};

}  // namespace qv
