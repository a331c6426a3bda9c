#include "ui/screens/Fiche_ChoixBasesAnneesPrecedentes.h"

#include <QLineEdit>
#include <QScreen>
#include <memory>

#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

constexpr int cLargeurChoix = 420, cHauteurBoutons = 41;

}  // namespace

TFicheChoixBasesAnneesPrecedentes::TFicheChoixBasesAnneesPrecedentes(QWidget* AParent) : TFicheModale(AParent) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(cLargeurChoix);
  QWidget* C = Client();
  Frame = new TFrameChoixBasesAnneesPrecedentes(C);
  Frame->move(0, 0);
  Frame->resize(cLargeurChoix, 60);
  PanelBoutons = new QWidget(C);
  PanelBoutons->resize(cLargeurChoix, cHauteurBoutons);
  BtnLancer = new TQVbsSkinButton(PanelBoutons);
  BtnLancer->setGeometry(cLargeurChoix - 2 * 85 - 8, 8, 80, 25);
  BtnLancer->OnClick = [this](TQVbsSkinButton*) { BtnLancerClick(); };
  BtnAnnuler = new TQVbsSkinButton(PanelBoutons);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->setGeometry(cLargeurChoix - 85 - 4, 8, 80, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  for (QLineEdit* E : {static_cast<QLineEdit*>(Frame->EditFichierOuRepertoire), static_cast<QLineEdit*>(Frame->EditFichierZIP)})
    QObject::connect(E, &QLineEdit::textChanged, this, [this] { Actualiser(); });
}

void TFicheChoixBasesAnneesPrecedentes::Configurer(const String& ACaption, const String& ABouton,
                                                   TTraitementChoix ATraitement,
                                                   const TypeConfigurationChoix& AConfiguration) {
  SetCaption(ACaption);
  BtnLancer->SetCaption(ABouton);
  FTraitement = std::move(ATraitement);
  Frame->Configurer([this] { Actualiser(); }, AConfiguration);
  Actualiser();
}

void TFicheChoixBasesAnneesPrecedentes::Actualiser() {
  PanelBoutons->move(0, Frame->height());
  SetClientHeight(Frame->height() + PanelBoutons->height());
  BtnLancer->setEnabled(Frame->EstValide());
}

void TFicheChoixBasesAnneesPrecedentes::BtnLancerClick() {
  if (!Frame->EstValide()) return;
  TypeChoixBaseAnneePrecedente Choix;
  if (FTraitement && Frame->GetChoix(Choix)) FTraitement(Choix);
  FermerAvec(mrOk);
}

bool ChoisirBaseAnneePrecedente(const String& ACaption, const String& ABouton,
                                TFicheChoixBasesAnneesPrecedentes::TTraitementChoix ATraitement,
                                const TypeConfigurationChoix& AConfiguration) {
  const std::unique_ptr<TFicheChoixBasesAnneesPrecedentes> Fiche(new TFicheChoixBasesAnneesPrecedentes());
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->Configurer(ACaption, ABouton, std::move(ATraitement), AConfiguration);
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  return Fiche->ShowModal() == mrOk;
}

}  // namespace qv
