#include "app/GestionnaireFichier.h"

#include "core/objets/DictionnaireExtensions.h"
#include "store/ExceptionsNet.h"
#include "store/NetBase.h"

namespace qv {

TGestionnaireFichier::TGestionnaireFichier(const String& ANomFichier, TNetBase* ANetBase,
                                           const TRef<IIHMGestionFichier>& AIHMGestionFichier)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FIHMGestionFichier(AIHMGestionFichier) {}

std::unique_ptr<TGestionnaireFichier> TGestionnaireFichier::CreerDepuisApplication(
    const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) {
  const TRef<IInstanciateurGestionnaireFichier> Instanciateur = GetInstanciateurGestionnaireFichier();
  return Instanciateur ? Instanciateur->CreerGestionnaireFichier(ANomFichier, ANetBase, AIHMGestionFichier) : nullptr;
}

TRef<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier() {
  return Supports<IInstanciateurGestionnaireFichier>(
      TSingletonDictionnaireExtensions::GetExtension(IInstanciateurGestionnaireFichier::IID));
}

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  TRef<IProgression> Progression;
  if (FIHMGestionFichier) Progression = FIHMGestionFichier->CreerProgression(Texte(SEnregistrementEnCours), 0);
  try {
    TRef<IErreur> Erreur;
    FNetBase->Enregistrer(0, 0, Erreur, nullptr, 1, Progression.get());
    if (!Erreur) return true;
    if (FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Erreur->GetMessage(), {});
  } catch (Exception& E) {
    if (FIHMGestionFichier) FIHMGestionFichier->TraiterException(E);
  }
  return false;
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const String& ARepertoire) {
  if (!FIHMGestionFichier) return false;
  const auto Infos = FIHMGestionFichier->GetInfosEnregistrerSous(ARepertoire);
  if (!Infos) return false;
  try {
    TRef<IErreur> Erreur;
    FNetBase->EnregistrerSous({}, nullptr, Erreur, nullptr, Infos.get(), true, false,
                              TNetBase::GetExtensionsFichiersAnnexes(), 0, 0);
    FNomFichier = FNetBase->GetNomFichier();
    return true;
  } catch (EExceptionAbandonUtilisateur&) {
    return false;
  } catch (Exception& E) {
    FIHMGestionFichier->TraiterException(E);
    return false;
  }
}

bool TGestionnaireFichier::ConfirmerFermeture(bool) { return true; }

void TGestionnaireFichier::TraiterApresLecture(bool ANettoyage, const String&) {
  if (!ANettoyage) RafraichirAffichage();
}

}  // namespace qv
