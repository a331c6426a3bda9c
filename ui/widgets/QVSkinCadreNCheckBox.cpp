#include "ui/widgets/QVSkinCadreNCheckBox.h"

#include <algorithm>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
TPolice PoliceCadre(bool AGras) {
  TPolice P;
  P.Taille = 9;
  P.Gras = AGras;
  return P;
}

// A word-wrapped label of that width, as high as its text.
void AjusterLabel(QLabel* ALabel, int ALargeur) {
  ALabel->setMinimumWidth(ALargeur);
  ALabel->setMaximumWidth(ALargeur);
  ALabel->resize(ALargeur, ALabel->text().isEmpty() ? 0 : ALabel->heightForWidth(ALargeur));
}

bool Visible(const QWidget* AWidget) { return !AWidget->isHidden(); }
}  // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* AOwner) : TQVFrame(AOwner) {
  setFont(VersQFont(PoliceCadre(false)));
  resize(418, 279);
  FScrollBar = new TQVbsSkinScrollBar(this);
  FScrollBar->setOrientation(Qt::Vertical);
  FScrollBar->setRange(0, 100);
  FScrollBar->setSingleStep(1);
  FScrollBar->setPageStep(10);
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->resize(16, FScrollBar->height());
  QObject::connect(FScrollBar, &QScrollBar::valueChanged, FScrollBar,
                   [this](int APosition) { FPanelMessages->move(FPanelMessages->x(), -APosition); });
  FPanelMessages = new QWidget(this);
  for (size_t I = 0; I < 4; ++I) {
    FLabels[I] = new QLabel(FPanelMessages);
    FLabels[I]->setWordWrap(true);
    FLabels[I]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabels[I]->setFont(VersQFont(PoliceCadre(I % 2 == 0)));
    FLabels[I]->move(15, 0);
  }
  FPanelCheckBox = new QWidget(FPanelMessages);
  FPanelCheckBox->move(30, 0);
  FCheckBoxBas = new TQVSkinCheckBox(FPanelMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->move(7, 0);
  FPanelCheckBox->hide();
  FScrollBar->hide();
  FPanelMessages->move(0, 0);
  AjusterLargeurs();
  AfficherTextes();
  EmpilerEntrees();
  DisposerVerticalement();
}

void TFrameNCheckBox::SetTexte(size_t AIndex, const String& ATexte) {
  if (FTextes[AIndex] == ATexte) return;
  FTextes[AIndex] = ATexte;
  AfficherTextes();
  DisposerVerticalement();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const String& ATexte) {
  FCheckBoxBas->SetPolice(PoliceCadre(false));
  SetTexte(4, ATexte);
}

void TFrameNCheckBox::SetDimension(Integer& AChamp, Integer AValeur) {
  if (AChamp == AValeur) return;
  AChamp = AValeur;
  AjusterLargeurs();
  AfficherTextes();
  DisposerVerticalement();
}

void TFrameNCheckBox::ReplierEntree(TQVCustomCBRB* ACase) {
  const String Caption = ACase->Caption();
  ACase->SetCaption({});
  ACase->SetAutoSize(false);
  ACase->resize(FPanelCheckBox->width() - ACase->x(), ACase->height());
  ACase->SetAutoSize(true);
  ACase->SetCaption(Caption);
}

void TFrameNCheckBox::AjusterLargeurs() {
  const Integer S = Visible(FScrollBar) ? FScrollBar->width() + 2 : 0;
  const int W = int(FLargeur - 30 - S);
  setFixedWidth(int(FLargeur));
  setMinimumHeight(int(FHauteurMin));
  setMaximumHeight(int(FHauteurMax));
  FPanelMessages->resize(int(FLargeur - S), FPanelMessages->height());
  for (QLabel* L : FLabels) AjusterLabel(L, W);
  FCheckBoxBas->SetAutoSize(false);
  FCheckBoxBas->resize(W, FCheckBoxBas->height());
  FCheckBoxBas->SetAutoSize(true);
  FPanelCheckBox->resize(W - 15, FPanelCheckBox->height());
  for (auto& [Nom, Controle] : FEntrees)
    if (auto* Case = dynamic_cast<TQVCustomCBRB*>(Controle)) ReplierEntree(Case);
  if (!FEntrees.empty()) EmpilerEntrees();
}

void TFrameNCheckBox::AfficherTextes() {
  for (size_t I = 0; I < 4; ++I) {
    FLabels[I]->setText(VersQString(FTextes[I]));
    FLabels[I]->setVisible(!FTextes[I].empty());
    AjusterLabel(FLabels[I], FLabels[I]->maximumWidth());
  }
  FCheckBoxBas->SetCaption(FTextes[4]);
  FCheckBoxBas->setVisible(!FTextes[4].empty());
}

void TFrameNCheckBox::EmpilerEntrees() {
  int Y = 0;
  for (auto& [Nom, Controle] : FEntrees) {
    Controle->move(Controle->x(), Y);
    Y += Controle->height() + 4;
  }
  FPanelCheckBox->resize(FPanelCheckBox->width(), FEntrees.empty() ? 0 : Y - 2);
}

void TFrameNCheckBox::DisposerVerticalement() {
  FPanelMessages->move(FPanelMessages->x(), 0);
  Integer Y = 0;
  for (QLabel* L : FLabels)
    if (Visible(L)) {
      L->move(L->x(), int(Y));
      Y += L->height() + 15;
    }
  if (Visible(FPanelCheckBox)) {
    if (Y != 0) Y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), int(Y));
    Y += FPanelCheckBox->height();
    if (FPanelCheckBox->height() != 0) Y += 5;
  }
  if (Visible(FCheckBoxBas)) {
    FCheckBoxBas->move(FCheckBoxBas->x(), int(std::max<Integer>(Y, FHauteurMin - FCheckBoxBas->height() - 4)));
    Y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  const bool Barre = Visible(FScrollBar);
  if ((Y <= FHauteurMax && Barre) || (Y > FHauteurMax && !Barre)) {
    FScrollBar->setVisible(!Barre);
    for (QLabel* L : FLabels) L->clear();
    FCheckBoxBas->SetCaption({});
    AjusterLargeurs();
    AfficherTextes();
    DisposerVerticalement();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), int(Y));
  resize(width(), int(std::clamp<Integer>(Y, FHauteurMin, std::max(FHauteurMin, FHauteurMax))));
  if (Visible(FScrollBar)) {
    FScrollBar->setGeometry(int(FLargeur - 18), 0, FScrollBar->width(), int(FHauteurMax));
    FScrollBar->setRange(0, int(Y - FHauteurMax));
    FScrollBar->setValue(0);
  }
}

void TFrameNCheckBox::AjouterEntree(QWidget* AControle, String ANom, Integer APosition, Integer ANiveau,
                                    const String& ATexte, bool AChecked, TNotifyEventQt AOnClick) {
  AControle->setParent(FPanelCheckBox);
  AControle->move(int(8 * ANiveau), 0);
  if (auto* Case = dynamic_cast<TQVCustomCBRB*>(AControle)) {
    Case->setFont(FPanelCheckBox->font());
    Case->CocherSansNotification(AChecked);
    if (AOnClick) Case->OnClick = std::move(AOnClick);
    Case->SetAutoSize(false);
    Case->resize(FPanelCheckBox->width() - Case->x(), Case->height());
    Case->SetAutoSize(true);
    Case->SetCaption(ATexte);
  } else if (auto* Bouton = dynamic_cast<TQVbsSkinButton*>(AControle)) {
    Bouton->SetCaption(ATexte);
    if (AOnClick) Bouton->OnClick = [E = std::move(AOnClick)](TQVbsSkinButton* B) { E(B); };
  }
  AControle->show();
  if (ANom.empty()) ANom = ATexte;
  if (APosition < 0 || APosition >= Integer(FEntrees.size()))
    FEntrees.emplace_back(ANom, AControle);
  else
    FEntrees.insert(FEntrees.begin() + APosition, {ANom, AControle});
  EmpilerEntrees();
  FPanelCheckBox->setVisible(!FEntrees.empty());
  DisposerVerticalement();
}

TQVSkinCheckBox* TFrameNCheckBox::AjouterCheckBox(const String& ATexte, const String& ANom, Integer APosition,
                                                  Integer ANiveau, bool AChecked, TNotifyEventQt AOnClick) {
  auto* Case = new TQVSkinCheckBox(FPanelCheckBox);
  Case->SetWordWrap(true);
  Case->QVSkinInformations().SetUseSkinFont(false);
  AjouterEntree(Case, ANom, APosition, ANiveau, ATexte, AChecked, std::move(AOnClick));
  return Case;
}

TQVSkinRadioButton* TFrameNCheckBox::AjouterRadioButton(const String& ATexte, const String& ANom, Integer APosition,
                                                        Integer ANiveau, bool AChecked, TNotifyEventQt AOnClick) {
  auto* Radio = new TQVSkinRadioButton(FPanelCheckBox);
  Radio->SetWordWrap(true);
  Radio->QVSkinInformations().SetUseSkinFont(false);
  AjouterEntree(Radio, ANom, APosition, ANiveau, ATexte, AChecked, std::move(AOnClick));
  return Radio;
}

TQVbsSkinButton* TFrameNCheckBox::AjouterBouton(const String& ATitre, const String& ANom, Integer APosition,
                                                TNotifyEventQt AOnClick) {
  auto* Bouton = new TQVbsSkinButton(FPanelCheckBox);
  Bouton->SetGroupeAlignement(taLeftJustify);
  AjouterEntree(Bouton, ANom, APosition, 0, ATitre, false, std::move(AOnClick));
  return Bouton;
}

void TFrameNCheckBox::SupprimerCheckBox(const String& ANom) {
  auto It = std::find_if(FEntrees.begin(), FEntrees.end(), [&](const auto& E) { return E.first == ANom; });
  if (It == FEntrees.end()) return;
  delete It->second;
  FEntrees.erase(It);
  FPanelCheckBox->setVisible(!FEntrees.empty());
}

QWidget* TFrameNCheckBox::EntreeParNom(const String& ANom) const {
  for (const auto& [Nom, Controle] : FEntrees)
    if (Nom == ANom) return Controle;
  return nullptr;
}

Integer TFrameNCheckBox::NbEntreesVisibles() const {
  return Integer(std::count_if(FEntrees.begin(), FEntrees.end(), [](const auto& E) { return Visible(E.second); }));
}

String TFrameNCheckBox::NomEntreeVisible(Integer AIndex) const {
  Integer N = 0;
  for (const auto& [Nom, Controle] : FEntrees)
    if (Visible(Controle) && ++N == AIndex) return Nom;
  return {};
}

}  // namespace qv
