// The serialiser of wide strings. A wide string of the original build is a String here, so it
// is copied, written and read as a string (converted to a string and back, which changes
// nothing). Serialised form: nothing more than its class.
#pragma once

#include "core/SerialisationGenerique.h"

namespace qv {

class TSerialisateurParametreWideString : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreWideString)
 public:
  explicit TSerialisateurParametreWideString(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr)
      : TSerialisateurParametre(ALiberationAutomatique, AInfoType) {}

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override { return static_cast<Integer>(sizeof(String)); }
  void ConstruireValeur(void* AAdresse) override { new (AAdresse) String(); }
  void DetruireValeur(void* AAdresse) override { static_cast<String*>(AAdresse)->~String(); }
  Int64 TailleMinimaleEcrite() override { return 4; }
};

}  // namespace qv
