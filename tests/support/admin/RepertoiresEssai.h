// A folder manager of the tests: the folders by code, nothing saved, paths left as they are.
#pragma once

#include <map>

#include "core/systeme/I_GestionnaireRepertoire.h"

namespace qv::test {

// Holds folder paths in a map in memory, which adding and removing change and GetChemin reads. The
// remaining overrides do nothing or return their input or an empty value, and a test can also fill
// or inspect the map directly.
class TRepertoiresEssai : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
  QV_INTERFACES(TObjetInterfacable, IGestionnaireRepertoire)
 public:
  TRepertoiresEssai() : TObjetInterfacable(true) {}
  void AjouterRepertoire(const String& ACode, const String&, Boolean, const String& AChemin) override {
    // Adding a code that is already present replaces its path; the two unnamed arguments are
    // dropped.
    FChemins[ACode] = AChemin;
  }
  void SupprimerRepertoire(const String& ACode) override { FChemins.erase(ACode); }
  String GetChemin(const String& ACode) override {
    // Uses find rather than operator[], so asking for an unknown code gives an empty String
    // without adding an entry.
    const auto Trouve = FChemins.find(ACode);
    return Trouve == FChemins.end() ? String() : Trouve->second;
  }
  String GetCodeCategorie(const String&) override { return {}; }
  String DecoderChemin(const String& A) override { return A; }
  String EncoderChemin(const String& A) override { return A; }
  void GetContenuXML(const TStringDynArray&, String&) override {}
  void Charger() override {}
  std::map<String, String> FChemins;
};

}  // namespace qv::test
