/*
 * Builds the update window and plugs it into the update check through a factory of
 * IFenetreMiseAJour objects. The check talks to a small adapter, which owns the form, forwards
 * texts, address and mode to it, then centres it and runs ShowModal. The mode and the address
 * together decide whether the link shows, whichever is set first. A click on the link comes in
 * through the event filter and reaches the browser only if AdresseOuvrable accepts the address.
 */
#include "ui/widgets/FicheSkinneeMAJAuto.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
}  // namespace

bool AdresseOuvrable(const String& AAdresse) {
  const QString A = VersQString(AAdresse).trimmed();
  return A.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
         A.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

TFicheSkinMAJAuto::TFicheSkinMAJAuto(QWidget* AParent) : TFicheModale(AParent) {
  SetCaption(Texte(SCaptionMiseAJourAutomatique));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(520);
  SetClientHeight(195);
  QWidget* C = Client();
  LabelVersionDisponible = new QLabel(VersQString(Texte(SNouvelleMiseAJourDisponible)), C);
  QFont Gras = LabelVersionDisponible->font();
  Gras.setBold(true);
  LabelVersionDisponible->setFont(Gras);
  LabelVersionDisponible->setGeometry(10, 12, 500, 20);
  LabelDateMaj = new QLabel(VersQString(Texte(SMiseAJourDisponibleDepuis)), C);
  LabelDateMaj->setWordWrap(true);
  LabelDateMaj->setGeometry(10, 40, 500, 34);
  LienHypertexte = new QLabel(VersQString(Texte(SLienAmeliorations)), C);
  LienHypertexte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LienHypertexte->setStyleSheet(QStringLiteral("color: blue;"));
  LienHypertexte->setCursor(Qt::PointingHandCursor);
  LienHypertexte->setGeometry(10, 78, 500, 18);
  // The link is a plain QLabel, so its hover and click are caught by the form's eventFilter.
  LienHypertexte->installEventFilter(this);
  LienHypertexte->setAttribute(Qt::WA_Hover);
  // Stays hidden until DefinirUrlDetail receives an address that is not empty.
  LienHypertexte->hide();
  LabelIndicationMenuAssistance = new QLabel(VersQString(Texte(SIndicationMenuAssistance)), C);
  LabelIndicationMenuAssistance->setAutoFillBackground(true);
  LabelIndicationMenuAssistance->setStyleSheet(QStringLiteral("background: white;"));
  LabelIndicationMenuAssistance->setGeometry(10, 102, 500, 20);
  CBAlerteMaj = new TQVSkinCheckBox(C);
  CBAlerteMaj->SetCaption(Texte(SAlerteAuLancement));
  CBAlerteMaj->move(10, 128);
  // The choice is written as soon as it changes.
  CBAlerteMaj->OnClick = [this](QWidget*) { EcrireAlerteMAJ(CBAlerteMaj->Checked()); };
  PanelBouton = new QWidget(C);
  // The button strip takes the last 41 pixels of the 195 high client area, so its top is at 154;
  // DefinirMode repeats this sum with the shorter height.
  PanelBouton->setGeometry(0, 195 - 41, 520, 41);
  btnAnnuler = new TQVbsSkinButton(PanelBouton);
  btnAnnuler->SetCaption(u"Fermer");
  btnAnnuler->Cancel = true;
  btnAnnuler->SetDefault(true);
  btnAnnuler->setGeometry(520 - 75 - 8, 8, 75, 25);
  btnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
}

void TFicheSkinMAJAuto::AfficherVersionDisponible(const String& ATexte) { LabelVersionDisponible->setText(VersQString(ATexte)); }
void TFicheSkinMAJAuto::AfficherDateMAJ(const String& ATexte) { LabelDateMaj->setText(VersQString(ATexte)); }

void TFicheSkinMAJAuto::DefinirUrlDetail(const String& AAdresse) {
  FUrlDetail = AAdresse;
  // The mode is tested here as well, so an address that arrives after mode 3 was set does not
  // bring the link back.
  LienHypertexte->setVisible(!AAdresse.empty() && FMode != 3);
}

// Mode 3 is the only one that changes the layout; for any other value the number is stored and the
// constructor's layout stands.
void TFicheSkinMAJAuto::DefinirMode(Byte AMode) {
  FMode = AMode;
  if (AMode != 3) return;
  // Up to date: no date, link or menu hint, and the window 70 pixels shorter.
  LabelDateMaj->hide();
  LienHypertexte->hide();
  LabelIndicationMenuAssistance->hide();
  // The box takes the place of the hidden lines: its top goes from 128 to 58, the client height
  // from 195 to 125 and the button strip's top from 154 to 84. The three values must change
  // together.
  CBAlerteMaj->move(10, 128 - 70);
  SetClientHeight(195 - 70);
  PanelBouton->move(0, 195 - 70 - 41);
}

void TFicheSkinMAJAuto::OuvrirLien() {
  // The address is trimmed again because AdresseOuvrable judges the trimmed text but does not
  // change the string. An address it refuses does nothing.
  if (AdresseOuvrable(FUrlDetail)) QDesktopServices::openUrl(QUrl(VersQString(FUrlDetail).trimmed()));
}

// Underlines the link while the pointer is over it and opens it when the left button is released.
// Hover events still go on to the base class; only the release that opened the link is consumed.
bool TFicheSkinMAJAuto::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == LienHypertexte) {
    QFont F = LienHypertexte->font();
    if (AEvent->type() == QEvent::Enter || AEvent->type() == QEvent::Leave) {
      F.setUnderline(AEvent->type() == QEvent::Enter);
      LienHypertexte->setFont(F);
    } else if (AEvent->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
      OuvrirLien();
      return true;
    }
  }
  return TFicheModale::eventFilter(AObjet, AEvent);
}

namespace {

// Adapter between the update check's interface and the form. It is the form's only owner, so the
// form and its widgets last as long as the object the factory returned, and AlerteAuLancement can
// still be read after Afficher has ended.
class TFenetreMiseAJourQt : public IFenetreMiseAJour {
 public:
  TFenetreMiseAJourQt() : FFiche(CreerFiche<TFicheSkinMAJAuto>(nullptr, 1)) {}
  void AfficherVersionDisponible(const String& ATexte) override { FFiche->AfficherVersionDisponible(ATexte); }
  void AfficherDateMAJ(const String& ATexte) override { FFiche->AfficherDateMAJ(ATexte); }
  void DefinirUrlDetail(const String& AAdresse) override { FFiche->DefinirUrlDetail(AAdresse); }
  void DefinirMode(Byte AMode) override { FFiche->DefinirMode(AMode); }
  // Uses CocherSansNotification because a click on this box runs EcrireAlerteMAJ, and showing the
  // stored state should not write it again.
  void DefinirAlerteAuLancement(bool ACochee) override { FFiche->CBAlerteMaj->CocherSansNotification(ACochee); }
  bool AlerteAuLancement() override { return FFiche->AlerteAuLancement(); }
  Integer Afficher() override {
    // Subtracting the form's own centre gives its top left corner. For a 520 by 195 form on a 1920
    // by 1040 area at the origin: (959, 519) minus (259, 97) is (700, 422). Without a screen the
    // position is left alone.
    if (QScreen* Ecran = FFiche->screen()) FFiche->move(Ecran->availableGeometry().center() - FFiche->rect().center());
    return FFiche->ShowModal();
  }

 private:
  std::unique_ptr<TFicheSkinMAJAuto> FFiche;
};

}  // namespace

void InstallerFenetreMiseAJourQt() {
  DefinirFabriqueFenetreMiseAJour([]() -> std::unique_ptr<IFenetreMiseAJour> { return std::make_unique<TFenetreMiseAJourQt>(); });
}

}  // namespace qv
