/*
 * Couples the wait logic of TQVSkinPatience with a real window: each override runs the base
 * version first, then passes the change on to FFenetre. In the other direction, the window's
 * callbacks report an interruption or a hiding to the object.
 */
#include "program/ihm/PatienceQt.h"

#include "ui/controls/GestionSkin.h"

namespace qv {

TAffichagePatience AffichageSelonOptions(Byte AOptions) {
  TAffichagePatience A;
  A.JaugeInfinie = AOptions & OPT_JaugeInfinie;
  A.TexteInfo = AOptions & OPT_TexteInfo;
  A.BoutonInterrompre = AOptions & OPT_BoutonInterrompre;
  A.AfficheTexte = AOptions & OPT_AfficheTexte;
  A.AffichePourcentage = AOptions & OPT_AffichePourcentage;
  return A;
}

TQVSkinPatienceQt::TQVSkinPatienceQt(const String& AMessage, Byte AOptions, TQVbsSkinData* ASkinData)
    : TQVSkinPatience(AMessage, AOptions),
      FFenetre(std::make_unique<TQVCustomPatienceSkinnable>(AMessage, AffichageSelonOptions(AOptions), ASkinData)) {
  FFenetre->OnInterrompre = [this] { Interrompre(); };
  // Calls the base version by name: the virtual Masquer would ask the window to hide again from
  // within its own notification.
  FFenetre->OnMasquage = [this] { TQVSkinPatience::Masquer(); };
  // While the base constructor runs, virtual calls do not reach this class, so the window gets its
  // first bar values here.
  RafraichirBarre();
}

TQVSkinPatienceQt::~TQVSkinPatienceQt() = default;

void TQVSkinPatienceQt::SetMessage(const String& ATexte) {
  TQVSkinPatience::SetMessage(ATexte);
  FFenetre->SetMessage(ATexte);
}

void TQVSkinPatienceQt::SetTexteInfoProgression(const String& ATexte) {
  TQVSkinPatience::SetTexteInfoProgression(ATexte);
  FFenetre->SetTexteInfoProgression(ATexte);
}

void TQVSkinPatienceQt::SetOptions(Byte AOptions) {
  TQVSkinPatience::SetOptions(AOptions);
  FFenetre->AppliquerOptions(AffichageSelonOptions(AOptions));
}

void TQVSkinPatienceQt::Afficher() {
  TQVSkinPatience::Afficher();
  FFenetre->Afficher();
}

void TQVSkinPatienceQt::Masquer() {
  TQVSkinPatience::Masquer();
  FFenetre->Masquer();
}

void TQVSkinPatienceQt::RafraichirBarre() {
  TQVSkinPatience::RafraichirBarre();
  if (FFenetre) FFenetre->RafraichirBarre(ValeurMin(), ValeurMax(), ValeurAffichee(), TexteProgression());
}

TRef<IProgressionFenetre> CreerProgressionQt(const String& AMessage, Byte AOptions) {
  TQVbsSkinData* Skin = nullptr;
  // Without a skin manager, Skin stays null and the window is created with no skin data.
  if (const TRef<IGestionSkin> Gestion = GetGestionSkin()) Skin = Gestion->GetSkinDataPrincipale();
  return Creer<TQVSkinPatienceQt>(AMessage, AOptions, Skin);
}

}  // namespace qv
