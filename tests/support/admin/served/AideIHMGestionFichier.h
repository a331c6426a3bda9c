// The base-file manager's prompts in the program's tests: errors, questions and titles kept in
// order, a save-as given the proposed folder with FNom (refused with FRefuser), a new base named
// FNouveauNom, the replacement and the questions answered as set.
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
  bool DemanderNomNouvelleBase(String& AFichier, const String& ARepertoire, const String&) override {
    FDossiersProposes.push_back(ARepertoire);
    FNomsProposes.push_back(AFichier);
    if (FNouveauNom.empty()) return false;
    AFichier = FNouveauNom;
    return true;
  }
  bool ConfirmerRemplacement() override {
    ++FRemplacementsDemandes;
    return FRemplacer;
  }
  TypeReponseQuestionFichier PoserQuestion(const String& AMessage, const String& ATitre, bool) override {
    FQuestions.push_back(AMessage);
    FTitres.push_back(ATitre);
    return FReponse;
  }
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String& ARepertoire) override {
    FDossiersProposes.push_back(ARepertoire);
    if (FRefuser) return {};
    auto Infos = std::make_unique<TInfosFichierEnregistrerSous>();
    Infos->InitChoixImpose(IncludeTrailingPathDelimiter(ARepertoire) + FNom, false);
    return Infos;
  }
  String FNom;
  bool FRefuser = false;
  // The name given to a new base or a copy (none: refused), the answer to the replacement and
  // to every question.
  String FNouveauNom;
  bool FRemplacer = false;
  Integer FRemplacementsDemandes = 0;
  TypeReponseQuestionFichier FReponse = RQF_Non;
  std::vector<String> FNomsProposes;
  std::vector<String> FQuestions;
  std::vector<String> FDossiersProposes;
  std::vector<String> FMessages;
  std::vector<String> FTitres;
};

}  // namespace qv::test
