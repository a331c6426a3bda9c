/*
 * Asks for a password in a modal window and slows down repeated errors. AfficherFicheMotDePasse
 * gets the expected passwords, fills the window's public fields, runs it, then checks the right to
 * open the base. In the window, BtnOkClick compares and either closes with mrOk or calls Refuser,
 * which starts a delay. PasswordChange decides whether "Valider" is enabled, from the field and
 * the delay together, and the timer calls it again once the delay is over.
 */
#include "ui/screens/EcnMotDePasse.h"

#include <QScreen>
#include <chrono>

#include "core/config/JournalEvenements.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVMessages.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {

// One clock shared by all the windows, created at first use. A steady clock does not follow
// changes of the system time, which would shorten or lengthen a delay.
TFicheMotDePasse::THorloge& HorlogeMotDePasse() {
  static TFicheMotDePasse::THorloge H = [] {
    return Int64(std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count());
  };
  return H;
}


// Both sides are upper-cased, so "ABC" matches a stored "Abc".
bool EgauxMotDePasse(const QString& ATape, const String& AStocke) { return ATape.toUpper() == VersQString(AStocke).toUpper(); }

TQVSkinPanel* PanneauMotDePasse(QWidget* AParent, int AHauteur) {
  auto* P = new TQVSkinPanel(AParent);
  P->resize(P->width(), AHauteur);
  return P;
}

}  // namespace

// An empty AHorloge leaves the clock in place and just returns it. Passing the returned function
// back later restores the former clock.
TFicheMotDePasse::THorloge TFicheMotDePasse::DefinirHorloge(THorloge AHorloge) {
  THorloge Ancienne = HorlogeMotDePasse();
  if (AHorloge) HorlogeMotDePasse() = std::move(AHorloge);
  return Ancienne;
}

TFicheMotDePasse::TFicheMotDePasse(QWidget* AParent) : TFicheModale(AParent) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  setMinimumSize(100, 100);
  const int Largeur = 420;
  PanelVerification = PanneauMotDePasse(Client(), 135);
  Label5 = new QLabel(QStringLiteral("Attention :"), PanelVerification);
  Label6 = new QLabel(QString::fromUtf8("Cette base a été enregistrée avec un mot de passe établissement différent de "
                                        "votre mot de passe actuel !"),
                      PanelVerification);
  Label7 = new QLabel(QStringLiteral("Pour ouvrir cette base, veuillez entrer le mot de passe initial :"),
                      PanelVerification);
  Label6->setWordWrap(true);
  Label7->setWordWrap(true);
  Label5->setGeometry(16, 12, Largeur - 32, 18);
  Label6->setGeometry(16, 36, Largeur - 32, 44);
  Label7->setGeometry(16, 86, Largeur - 32, 40);

  PanelPassword = PanneauMotDePasse(Client(), 69);
  LabelPassword = new QLabel(QStringLiteral("Mot de passe :"), PanelPassword);
  LabelPassword->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LabelPassword->setGeometry(72, 24, 100, 21);
  Password = new TQVbsSkinPasswordEdit(PanelPassword);
  Password->setMaxLength(12);
  Password->setGeometry(176, 24, 160, 21);
  // textEdited is emitted for the user's typing and not for setText, so the correction does not
  // call this handler again. setText sends the cursor to the end, hence the saved position.
  QObject::connect(Password, &QLineEdit::textEdited, Password, [this](const QString& T) {
    // The field upper-cases what is typed.
    const QString Majuscules = T.toUpper();
    if (Majuscules != T) {
      const int Curseur = Password->cursorPosition();
      Password->setText(Majuscules);
      Password->setCursorPosition(Curseur);
    }
  });
  QObject::connect(Password, &QLineEdit::textChanged, Password, [this](const QString&) { PasswordChange(); });

  PanelBouton = PanneauMotDePasse(Client(), 48);
  BtnCancel = new TQVbsSkinButton(PanelBouton);
  BtnCancel->SetCaption(u"Annuler");
  BtnCancel->Cancel = true;
  BtnCancel->setGeometry(Largeur - 2 * 95 - 8, 10, 90, 25);
  BtnCancel->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnOk = new TQVbsSkinButton(PanelBouton);
  BtnOk->SetCaption(u"Valider");
  BtnOk->setGeometry(Largeur - 95 - 4, 10, 90, 25);
  BtnOk->OnClick = [this](TQVbsSkinButton*) { BtnOkClick(); };

  // The panels of the other modes stay hidden: the client is the three panels, top to bottom.
  int Y = 0;
  // The heights add up to 135 + 69 + 48 = 252, which becomes the client height.
  for (TQVSkinPanel* P : {PanelVerification, PanelPassword, PanelBouton}) {
    P->setGeometry(0, Y, Largeur, P->height());
    Y += P->height();
  }
  SetClientWidth(Largeur);
  SetClientHeight(Y);
  FMinuterie.setInterval(100);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { ActualiserDelai(); });
}

void TFicheMotDePasse::showEvent(QShowEvent* AEvent) {
  TFicheModale::showEvent(AEvent);
  SetCaption(Texte(SCaptionMotDePasseInitial));
  if (QScreen* Ecran = screen()) move(Ecran->availableGeometry().center() - rect().center());
  Password->setFocus();
  BtnOk->setEnabled(false);
  BtnOk->SetDefault(false);
  BtnCancel->SetDefault(true);
  PasswordChange();
}

// 0 means that no refusal has started a delay. At the exact end time the delay is already over.
bool TFicheMotDePasse::EnDelai() const { return FFinDelai != 0 && HorlogeMotDePasse()() < FFinDelai; }

void TFicheMotDePasse::PasswordChange() {
  const bool Vide = Password->text().isEmpty();
  BtnCancel->SetDefault(Vide);
  BtnOk->SetDefault(!Vide);
  // The delay is tested here too, otherwise typing one character after a refusal would enable the
  // button at once.
  BtnOk->setEnabled(!Vide && !EnDelai());
}

void TFicheMotDePasse::ActualiserDelai() {
  // Called every 100 ms while the timer runs, so the button comes back at most about that long
  // after the end of the delay.
  if (EnDelai()) return;
  FMinuterie.stop();
  PasswordChange();
}

void TFicheMotDePasse::Refuser() {
  ++FRefus;
  // The last refusal closes the window before a new delay is computed.
  if (FRefus >= CRefusMaximum) {
    AjouterEvenementSiPublie(u"Sécurité", u"Avertissement", Texte(SMotDePasseInitialRefuse), {}, 1);
    FermerAvec(mrCancel);
    return;
  }
  // The shift doubles the delay: refusals 1 to 4 give 1000, 2000, 4000 and 8000 ms. It is set
  // before the message, so the time spent reading the message counts.
  FFinDelai = HorlogeMotDePasse()() + (CPremierDelai << (FRefus - 1));
  BtnOk->setEnabled(false);
  FMinuterie.start();
  AfficherMessage(true, Texte(SMotDePasseIncorrect), u"", GBM_Information, 0);
  Password->setFocus();
}

void TFicheMotDePasse::BtnOkClick() {
  // Keeps the handler from comparing during a delay or with an empty field, however it was
  // reached.
  if (!BtnOk->isEnabled()) return;
  const QString Tape = Password->text();
  // For a teacher the same text must match both passwords, and without a login record it is
  // refused. Each failed attempt returns after one Refuser, so it counts once. Other kinds of
  // person go through the second comparison alone.
  if (GenrePersonne == GP_Professeur && (!Attendus.AvecConnexion || !EgauxMotDePasse(Tape, Attendus.MotDePasseConnexion))) {
    Refuser();
    return;
  }
  if (!EgauxMotDePasse(Tape, Attendus.MotDePasseDastrel)) {
    Refuser();
    return;
  }
  FermerAvec(mrOk);
}

bool AfficherFicheMotDePasse(TypeModeMotDePasse AMode, Byte AGenre, Integer ANumero, const TSourceMotsDePasse& ASource) {
  // Without a source the default record is used: no login record, and the right to open granted.
  const TypeMotsDePasseAttendus Attendus = ASource ? ASource(AGenre, ANumero) : TypeMotsDePasseAttendus{};
  if (!BoiteAffichable()) {
    AjouterEvenementSiPublie(u"Sécurité", u"Avertissement", Texte(SMotDePasseInitialSansAffichage), {}, 1);
    return false;
  }
  bool Resultat;
  {
    // The fields must be filled before ShowModal, because BtnOkClick reads them. The block
    // destroys the window before the message about rights appears.
    const std::unique_ptr<TFicheMotDePasse> Fiche(CreerFiche<TFicheMotDePasse>(nullptr, 1));
    Fiche->Mode = AMode;
    Fiche->GenrePersonne = AGenre;
    Fiche->NumeroPersonne = ANumero;
    Fiche->Attendus = Attendus;
    Resultat = Fiche->ShowModal() == mrOk;
  }
  if (Resultat && !Attendus.DroitOuvrirBase) {
    AfficherMessage(true, Texte(SPasAutorisationOuvrirBase), u"", GBM_Information, 0);
    Resultat = false;
  }
  return Resultat;
}

}  // namespace qv
