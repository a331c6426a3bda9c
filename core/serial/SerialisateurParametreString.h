// The serialiser of strings (String: UTF-16 text).
//
// Written form: a string (the formatter's: in the binary form, a 4-byte byte count then the
// bytes in the formatter's encoding). Serialised form: nothing more than its class.
#pragma once

#include "core/serial/SerialisationGenerique.h"

namespace qv {

// What the serialisers of String values share (TSerialisateurParametreString and
// TSerialisateurParametreWideString): copying, emptying, writing and reading a String. Each
// class still names its own container and its own class descriptor.
class TSerialisateurParametreValeurString : public TSerialisateurParametre {
 public:
  using TSerialisateurParametre::TSerialisateurParametre;

  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  bool LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) override;
  Integer Taille() override { return static_cast<Integer>(sizeof(String)); }
  void ConstruireValeur(void* AAdresse) override { new (AAdresse) String(); }
  void DetruireValeur(void* AAdresse) override { static_cast<String*>(AAdresse)->~String(); }
  Int64 TailleMinimaleEcrite() override { return 4; }

 private:
  // Reads a string into AValeur; false when the read fails, AValeur then unchanged.
  static bool LireChaineDans(String& AValeur, IFormatter* AFormatter);
};

class TSerialisateurParametreString : public TSerialisateurParametreValeurString {
  QV_CLASSE(TSerialisateurParametreString)
 public:
  explicit TSerialisateurParametreString(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr)
      : TSerialisateurParametreValeurString(ALiberationAutomatique, AInfoType) {}

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
};

}  // namespace qv
