/*
 * Shows and drives a progress form while the work runs in the same thread: percentage and text
 * changes pump the event queue, so repaints and button clicks are handled between two steps.
 * CreerFichePatience decides which rows appear, CalculerTaille derives the size from them, and
 * Disposer places them. The button and any hiding of the form just raise FInterrompu; stopping the
 * work is left to code that reads Interrompu. Terminer reuses that same flag to wait until the
 * form is closed.
 */
#include "ui/widgets/QVEcranPatience.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <new>

#include "core/base/Chaines.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
// Counted before the pump runs, so a handler called from inside it already sees the new number.
// The wait loop of Terminer adds to it as well.
Integer GTraitements = 0;
constexpr int BORD_PERE = 10;

QFont PoliceArial(int APixels, bool AGras) {
  QFont F(QStringLiteral("Arial"));
  F.setPixelSize(APixels);
  F.setBold(AGras);
  return F;
}
}  // namespace

// Handlers run inside this call, the button's click among them, so state such as FInterrompu may
// have changed by the time it returns.
void TraiterMessages() {
  ++GTraitements;
  QCoreApplication::processEvents();
}

Integer NombreTraitementsMessages() { return GTraitements; }

TFichePatience::TFichePatience(QWidget* AOwner) : TQVSkinFormArrondie(AOwner) {
  SetCaption(u"Patientez");
  Resizeable = true;
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Client()->setFont(PoliceArial(16, true));
  FPanelTexte = new QLabel(QStringLiteral("Chargement..."), Client());
  FPanelTexte->setFont(PoliceArial(11, true));
  FPanelTexte->setAlignment(Qt::AlignCenter);
  FPanelBouton = new QWidget(Client());
  FBouton = new TQVbsSkinButton(FPanelBouton);
  FBouton->SetCharteGraphique(false);
  FBouton->SetDefault(true);
  FBouton->SetNumGlyphs(2);
  FBouton->SetGroupeAlignement(taRightJustify);
  // Raises the flag and closes nothing: the form stays up until its owner acts on it.
  FBouton->OnClick = [this](TQVbsSkinButton*) { FInterrompu = true; };
  FPanelGauge = new QWidget(Client());
  FPanelPourcent = new QLabel(QStringLiteral("0%"), FPanelGauge);
  FPanelPourcent->setAlignment(Qt::AlignCenter);
  FBarre = new TQVbsSkinGauge(FPanelGauge);
  FBarre->setRange(0, 100);
  FBarre->setValue(0);
  FBarre->setTextVisible(false);
  FBarre->SetQVCouleur(0x33FF33);
  FPanelTrace = new QWidget(Client());
  FMemo = new TQVSkinMemo(FPanelTrace);
  FMemo->setFont(PoliceArial(11, false));
  FMemo->setReadOnly(true);
  FMemo->Arrondi().SetLargeurBordure(1);
  FMemo->Arrondi().GetCouleurBordure().SetCouleurActive(0xB3B3B3);
  FMemo->Arrondi().GetCouleurBordure().SetCouleurInactive(0xB3B3B3);
  FBarreTrace = new TQVbsSkinScrollBar(FPanelTrace);
  FBarreTrace->resize(19, FBarreTrace->height());
  FBarreTrace->hide();
  FMemo->SetVScrollBar(FBarreTrace);
  // FormCreate.
  FBouton->SetCaption(u"&Interrompre");
  // A starting size only; CalculerTaille replaces it when the form is created through
  // CreerFichePatience or shown.
  SetClientWidth(587);
  SetClientHeight(450);
  Disposer();
}

// The focus is dropped while the form is still whole, because the child controls are only deleted
// later, in the QWidget destructor.
TFichePatience::~TFichePatience() {
  if (QWidget* F = QApplication::focusWidget(); F && isAncestorOf(F)) F->clearFocus();
}

// Text goes at the top, the button and then the gauge are stacked up from the bottom, and the
// trace takes what is left between. The tests use isHidden, not isVisible, because children of a
// form not yet shown are never visible even when they are wanted.
void TFichePatience::Disposer() {
  QWidget* C = Client();
  const QRect R = C->rect().adjusted(BORD_PERE, BORD_PERE, -BORD_PERE, -BORD_PERE);
  // QRect::bottom is the last row inside the rectangle, so one is added to get an exclusive edge
  // to subtract heights from.
  int Haut = R.top(), Bas = R.bottom() + 1;
  FPanelTexte->setGeometry(R.left(), Haut, R.width(), 41);
  Haut += 41;
  if (!FPanelBouton->isHidden()) {
    Bas -= 45;
    FPanelBouton->setGeometry(R.left(), Bas, R.width(), 45);
    FBouton->setGeometry(4, 6, std::max(R.width() - 8, 0), 32);
  }
  if (!FPanelGauge->isHidden()) {
    Bas -= 44;
    FPanelGauge->setGeometry(R.left(), Bas, R.width(), 44);
    FPanelPourcent->setGeometry(4, 4, std::max(R.width() - 8, 0), 26 - 4);
    FBarre->setGeometry(4, 26, std::max(R.width() - 8, 0), 16);
  }
  FPanelTrace->setGeometry(R.left(), Haut, R.width(), std::max(Bas - Haut, 0));
  // While the scroll bar is hidden the memo takes over its column.
  const int LB = FBarreTrace->isHidden() ? 0 : FBarreTrace->width();
  FMemo->setGeometry(4, 4, std::max(FPanelTrace->width() - 8 - LB, 0), std::max(FPanelTrace->height() - 8, 0));
  FBarreTrace->setGeometry(FPanelTrace->width() - 4 - FBarreTrace->width(), 4, FBarreTrace->width(),
                           std::max(FPanelTrace->height() - 8, 0));
}

void TFichePatience::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

void TFichePatience::CalculerTaille() {
  // With all rows, 45 + 44 + 300 + 51 gives 440; Disposer then takes off the margins, the text
  // line and the two rows, which leaves the trace 290.
  const int Hauteur = (FBouton->isEnabled() ? 45 : 0) + (FPanelGauge->isHidden() ? 0 : 44) +
                      (FPanelTrace->isHidden() ? 0 : 300) + 51;
  const int Texte = QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->text()) + 2 * BORD_PERE + 10;
  SetClientHeight(Hauteur);
  // Without a trace, a text 100 pixels wide asks for 130 and gets the minimum of 250, while one of
  // 300 gets 330.
  SetClientWidth(std::max(Texte, FPanelTrace->isHidden() ? 250 : 590));
  Disposer();
}

void TFichePatience::showEvent(QShowEvent* AEvent) {
  // Shown above the others, which take no input meanwhile.
  setWindowModality(Qt::ApplicationModal);
  TQVSkinFormArrondie::showEvent(AEvent);
  CalculerTaille();
}

// A hidden form counts as interrupted. Terminer depends on this: without it, hiding the window
// would leave its loop waiting for a click that cannot come.
void TFichePatience::hideEvent(QHideEvent* AEvent) {
  TQVSkinFormArrondie::hideEvent(AEvent);
  FInterrompu = true;
}

// A Maximum of zero is ignored because it divides below; it must not be negative, since the clamp
// needs ordered bounds. Position 7 of 30 gives 700 / 30, so 23.
void TFichePatience::DefinirPosition(Integer APosition) {
  if (Maximum == 0) return;
  FPosition = std::clamp<Integer>(APosition, 0, Maximum);
  DefinirPourcentage(FPosition * 100 / Maximum);
}

void TFichePatience::DefinirPourcentage(Integer APourcentage) {
  APourcentage = std::clamp<Integer>(APourcentage, 0, 100);
  // Messages are pumped only when the whole percentage changes. With Maximum at 10000, positions
  // 100 to 199 all give 1 and only the first of them repaints and lets a click through.
  if (APourcentage == FBarre->value()) return;
  FBarre->setValue(int(APourcentage));
  FPanelPourcent->setText(VersQString(IntToStr(APourcentage) + u"%"));
  TraiterMessages();
}

void TFichePatience::DefinirTexte(const String& ATexte) {
  FPanelTexte->setText(VersQString(ATexte));
  CalculerTaille();
  TraiterMessages();
}

// No line end is added, so the text must bring its own. The whole memo is rewritten on each call,
// and painted at once without pumping messages.
void TFichePatience::AjouterTrace(const String& ATexte) {
  const QString Ancien = FMemo->toPlainText(), Nouveau = VersQString(ATexte);
  FMemo->setPlainText(TraceEnTete ? Nouveau + Ancien : Ancien + Nouveau);
  FMemo->repaint();
}

void TFichePatience::Terminer() {
  FTermine = true;
  // Cleared before the wait, or an interruption asked for during the work would end the loop
  // immediately. Call this while the form is visible, since a click or a hide is what ends it.
  FInterrompu = false;
  FBouton->setEnabled(true);
  FBouton->SetCaption(u"&Fermer");
  AjouterTrace(u"Fin de traitement\r\n");
  while (!FInterrompu) {
    ++GTraitements;
    // Sleeps until an event arrives instead of spinning.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

TFichePatience* CreerFichePatience(TQVbsSkinData* ASkinData, const String& ACaption, const String& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATraceEnTete) {
  TFichePatience* F = new (std::nothrow) TFichePatience(nullptr);
  if (!F) return nullptr;
  if (ASkinData) F->QVSkinInformations().SetQVSkinData(ASkinData);
  F->SetCaption(ACaption);
  // Set directly rather than through DefinirTexte, which would pump messages before the form is
  // fully set up.
  F->FPanelTexte->setText(VersQString(ATexte));
  F->FPanelGauge->setVisible(AAvecJauge);
  F->FBouton->setEnabled(AAvecInterruption);
  // A trace keeps the button row even without interruption, so that Terminer has a button to
  // enable for closing.
  F->FPanelBouton->setVisible(AAvecTrace || AAvecInterruption);
  F->FTermine = !AAvecInterruption;
  F->FPanelTrace->setVisible(AAvecTrace);
  F->TraceEnTete = ATraceEnTete;
  if (F->FTermine) F->FBouton->SetCaption(u"&Fermer");
  F->CalculerTaille();
  return F;
}

}  // namespace qv
