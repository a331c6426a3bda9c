// The base-file manager's prompts in the program's tests: errors and titles kept in order, a
// save-as given the proposed folder with FNom (refused with FRefuser), no new base name and no
// replacement.
#pragma once

#include <memory>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/QVPath.h"
#include "store/I_IHMGestionFichier.h"

namespace qv::test {

// The prompts: a save-as is given the proposed folder with the base's own name, or refused.
class TIHMEssai : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMEssai() : TObjetInterfacable(true) {}
  TRef<IProgression> CreerProgression(const String&, Byte) override { return {}; }
  bool TraiterException(Exception& AException) override {
    FMessages.push_back(AException.Message());
    return true;
  }
  void AfficherErreur(const String& AMessage, const String& ATitre) override {
    FMessages.push_back(AMessage);
    FTitres.push_back(ATitre);
  }
  bool DemanderNomNouvelleBase(String&, const String&, const String&) override { return false; }
  bool ConfirmerRemplacement() override { return false; }
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String& ARepertoire) override {
    FDossiersProposes.push_back(ARepertoire);
    if (FRefuser) return {};
    auto Infos = std::make_unique<TInfosFichierEnregistrerSous>();
    Infos->InitChoixImpose(IncludeTrailingPathDelimiter(ARepertoire) + FNom, false);
    return Infos;
  }
  String FNom;
  bool FRefuser = false;
  std::vector<String> FDossiersProposes;
  std::vector<String> FMessages;
  std::vector<String> FTitres;
};

}  // namespace qv::test
