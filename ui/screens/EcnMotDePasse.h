// The screen that asks for the initial password of a base whose school password is not the one
// the server expects: the opening goes on only when the operator types the base's own password.
// The typed text is upper-cased and compared with the stored passwords without regard to case.
// Each wrong password disables "Valider" for a delay that doubles from one second; the fifth
// closes the screen as "Annuler" and is journalled under "Sécurité". Without a display the
// answer is no, journalled.
#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>

#include "core/base/ResourceString.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

QV_RESOURCESTRING(SCaptionMotDePasseInitial, u"Saisie du mot de passe initial")
QV_RESOURCESTRING(SMotDePasseIncorrect, u"Mot de passe incorrect !")
QV_RESOURCESTRING(SPasAutorisationOuvrirBase, u"Vous n'avez pas les autorisations nécessaires pour ouvrir cette base.")
QV_RESOURCESTRING(SMotDePasseInitialRefuse,
                  u"Ouverture de la base refusée : cinq mots de passe initiaux incorrects ont été saisis.")
QV_RESOURCESTRING(SMotDePasseInitialSansAffichage,
                  u"Ouverture de la base refusée : son mot de passe initial ne peut pas être demandé sans affichage.")

// The screen's modes; this program opens it in the initial-password mode only.
enum TypeModeMotDePasse : Byte { MMP_MotDePasseInitial };

// The kinds of person whose password is asked.
constexpr Byte GP_Etablissement = 0, GP_Personnel = 2, GP_Professeur = 3;

// The stored passwords, deciphered, that the typed text must match: for a teacher his own login
// record's first, then the teacher-edition credential's of the person; and whether the logged-in
// identity may open a base (no identity, or the identity 1, always may).
struct TypeMotsDePasseAttendus {
  bool AvecConnexion = false;
  String MotDePasseConnexion;
  String MotDePasseDastrel;
  bool DroitOuvrirBase = true;
};
// What the base gives for a person (kind, record number).
using TSourceMotsDePasse = std::function<TypeMotsDePasseAttendus(Byte AGenre, Integer ANumero)>;

class TFicheMotDePasse : public TFicheModale {
 public:
  static constexpr Cardinal CRefusMaximum = 5;
  static constexpr Int64 CPremierDelai = 1000;  // ms, doubled after each refusal

  explicit TFicheMotDePasse(QWidget* AParent = nullptr);

  TypeModeMotDePasse Mode = MMP_MotDePasseInitial;
  Byte GenrePersonne = GP_Etablissement;
  Integer NumeroPersonne = 0;
  TypeMotsDePasseAttendus Attendus;

  // The clock of the delays, in milliseconds (a steady clock by default); the one it replaces.
  using THorloge = std::function<Int64()>;
  static THorloge DefinirHorloge(THorloge AHorloge);
  // "Valider" enabled again once the delay has passed and the field is not empty.
  void ActualiserDelai();
  Cardinal Refus() const { return FRefus; }
  // When "Valider" may be pressed again (clock time; 0 without a delay).
  Int64 FinDelai() const { return FFinDelai; }

  TQVSkinPanel *PanelVerification, *PanelPassword, *PanelBouton;
  QLabel *Label5, *Label6, *Label7, *LabelPassword;
  TQVbsSkinPasswordEdit* Password;
  TQVbsSkinButton *BtnCancel, *BtnOk;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void PasswordChange();
  void BtnOkClick();
  void Refuser();
  bool EnDelai() const;
  Cardinal FRefus = 0;
  Int64 FFinDelai = 0;
  QTimer FMinuterie;
};

// The screen in that mode for that person, the passwords taken from ASource; true when it
// closed with OK and the logged-in identity may open a base.
bool AfficherFicheMotDePasse(TypeModeMotDePasse AMode, Byte AGenre, Integer ANumero, const TSourceMotsDePasse& ASource);
}  // namespace qv
