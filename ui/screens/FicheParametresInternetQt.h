// The windows of the messaging settings: the frame of the SMTP server part, the connection
// settings form over the display-free form (messaging/FicheParametresInternet.h), its two tests
// behind a wait window, and the hook through which a mail sent with incomplete settings opens
// the form first. The profiles offered are the server's own (the store in this process).
#pragma once

#include <QLabel>

#include "messaging/FicheParametresInternet.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

QV_RESOURCESTRING(SCaptionParametresConnexion, u"Paramètres de connexion")
QV_RESOURCESTRING(SConnexionSmtpEtablie, u"La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.")
QV_RESOURCESTRING(SConnexionSmtpEchouee, u"La connexion avec le serveur de messagerie a échoué")
QV_RESOURCESTRING(STestMessagerieEnCours, u"Test de la connexion au serveur de messagerie ...")
QV_RESOURCESTRING(STestSMSEnCours, u"Test de l'envoi de SMS ...")

// The trace file of a test run with Ctrl and Alt held, in the data folder.
inline constexpr char16_t CFichierTraceTestSmtp[] = u"TestParametresSmtp.log";

class TFrameParametresMessagerieQt : public QWidget {
 public:
  TFrameParametresMessagerieQt(TFrameParametresMessagerie& AModele, QWidget* AParent = nullptr);
  // The model into the controls, and back.
  void VersControles();
  void DepuisControles();
  // The controls checked (an empty port takes 25); false after the message, the focus on the field.
  bool Valider();
  TFrameParametresMessagerie& Modele() { return FModele; }

  TQVbsSkinEdit *EditServeur, *EditPort, *EditCompte;
  TQVbsSkinPasswordEdit* EditMotDePasse;
  TQVbsSkinSlider* RegletteTimeout;
  QLabel* LabelSecondes;
  TQVSkinCheckBox* CBAuthentification;
  QWidget* PanelCompte;
  TQVSkinRadioButton *RBImplicite, *RBStartTls, *RBNonChiffree;

 private:
  TFrameParametresMessagerie& FModele;
};

// Gives the focus to the field a failed check names, and shows its message.
void SignalerEchecValidation(const TypeEchecValidation& AEchec, QWidget* AChamp);

class TFicheParametresInternetQt : public TFicheModale {
 public:
  explicit TFicheParametresInternetQt(TFicheParametresInternet& AModele, QWidget* AParent = nullptr);
  void VersControles();
  void DepuisControles();
  // "Valider": the form checked, closed with OK when it passes.
  void Valider();
  // "Tester les paramètres de messagerie"; with ATrace the exchange goes into the trace file.
  void TesterMessagerie(bool ATrace);
  void TesterSMS();
  // The pop-up of the profiles, and the choice of one.
  void ChoisirProfil(size_t AIndice);

  TQVbsSkinEdit *EditNom, *EditAdresse, *EditReponse, *EditCopies;
  TQVSkinCheckBox* CBCopie;
  TQVbsSkinButton *BtnProfils, *BtnTesterMessagerie, *BtnTesterSMS, *BtnAnnuler, *BtnValider;
  TFrameParametresMessagerieQt* Frame;

 private:
  void Disposer();
  TFicheParametresInternet& FModele;
};

// The window on the display-free form: true when validated.
bool AfficherFicheParametresInternet(TFicheParametresInternet& AFiche);
// The store of this process offered as the profiles' service (none without a store).
TRef<IServiceProfilsMessagerie> ProfilsMessagerieLocaux();
// Edits the settings in the window (TDemandeParametresInternet::EditerParametres).
bool EditerParametresSmtp(TypeParametresSmtp& AParametres);
// Installs EditerParametresSmtp as the form of the incomplete settings (DefinirDemandeParametresSmtp).
void InstallerDemandeParametresSmtpQt();

}  // namespace qv
