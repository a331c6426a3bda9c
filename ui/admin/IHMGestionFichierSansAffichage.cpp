/*
 * Answers the base-file manager's prompts where no window can be displayed. Errors and questions
 * go through AfficherMessage and its answer is turned into the manager's own result type, while
 * the request for a new base name is declined at once. TraiterException relies on AfficherErreur
 * to drop empty texts.
 */
#include "ui/admin/IHMGestionFichierSansAffichage.h"

#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

// The qv:: prefix is needed: inside the class, the bare name would find this method instead of the
// free function.
TRef<IProgression> TIHMGestionFichierSansAffichage::CreerProgression(const String& AMessage, Byte AOptions) {
  return TRef<IProgression>(qv::CreerProgression(AMessage, AOptions).get());
}

bool TIHMGestionFichierSansAffichage::TraiterException(Exception& AException) {
  String Texte;
  if (auto* Net = dynamic_cast<EExceptionNet*>(&AException)) {
    if (TRef<IResultat> R = Net->GetResultat()) Texte = R->GetMessage();
  } else {
    Texte = AException.Message();
  }
  AfficherErreur(Texte, {});
  // The exception counts as handled even when its text was empty and nothing was reported.
  return true;
}

void TIHMGestionFichierSansAffichage::AfficherErreur(const String& AMessage, const String& ATitre) {
  if (AMessage.empty()) return;
  // The initializer reads the current number at this declaration, so it must stay ahead of the
  // call that sets it to 0.
  struct TRestaurer {
    Integer Numero = GetNumeroBaseCourante();
    ~TRestaurer() { SetNumeroBaseCourante(Numero); }
  } Restaurer;
  SetNumeroBaseCourante(0);
  AfficherMessage(true, AMessage, ATitre, GBM_Information, BM_Valider, nullptr, true);
}

bool TIHMGestionFichierSansAffichage::DemanderNomNouvelleBase(String& AFichier, const String&, const String&) {
  AFichier.clear();
  return false;
}

bool TIHMGestionFichierSansAffichage::ConfirmerRemplacement() {
  // Only an explicit yes allows the replacement; any other answer keeps the existing file.
  return AfficherMessage(true, u"Le fichier existe déjà, voulez-vous le remplacer ?", {}, GBM_Confirmation, BM_Oui | BM_Non,
                         nullptr, true) == mrYes;
}

std::unique_ptr<TInfosFichierEnregistrerSous> TIHMGestionFichierSansAffichage::GetInfosEnregistrerSous(
    const String& ARepertoireInitial) {
  auto R = std::make_unique<TInfosFichierEnregistrerSous>();
  R->InitChoixUtilisateur(ARepertoireInitial);
  return R;
}

TypeReponseQuestionFichier TIHMGestionFichierSansAffichage::PoserQuestion(const String& AMessage, const String& ATitre,
                                                                     bool AAvecAnnuler) {
  const Integer Reponse = AfficherMessage(true, AMessage, ATitre, GBM_Confirmation,
                                          BM_Oui | BM_Non | (AAvecAnnuler ? BM_Annuler : 0), nullptr, true);
  if (Reponse == mrYes) return RQF_Oui;
  // An answer that is neither yes nor no means cancel when that button was offered, and no
  // otherwise.
  return AAvecAnnuler && Reponse != mrNo ? RQF_Annuler : RQF_Non;
}

}  // namespace qv
