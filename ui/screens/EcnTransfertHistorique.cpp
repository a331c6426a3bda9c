#include "ui/screens/EcnTransfertHistorique.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

constexpr int cLargeurColonne1 = 190, cHauteurLigne = 20, cLargeurFiche = 440;

}  // namespace

TFicheTransfertHistorique::TFicheTransfertHistorique(QWidget* AParent) : TFicheModale(AParent) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Texte(STitreTransfertHistorique));
  const int Hauteur = 8 + 22 + 8 + 18 + 4 + 7 * cHauteurLigne + 4 + 12 + 25 + 8;
  SetClientWidth(cLargeurFiche);
  SetClientHeight(Hauteur);
  QWidget* C = Client();
  PanelTitre = new QLabel(C);
  PanelTitre->setGeometry(8, 8, cLargeurFiche - 16, 22);
  QFont Gras = PanelTitre->font();
  Gras.setBold(true);
  PanelTitre->setFont(Gras);
  Separateur = new QLabel(VersQString(Texte(SSeparateurTransfertHistorique)), C);
  Separateur->setGeometry(8, 38, cLargeurFiche - 16, 18);
  Liste = new QTableWidget(7, 2, C);
  Liste->setGeometry(8, 60, cLargeurFiche - 16, 7 * cHauteurLigne + 4);
  Liste->horizontalHeader()->hide();
  Liste->verticalHeader()->hide();
  Liste->verticalHeader()->setDefaultSectionSize(cHauteurLigne);
  Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Liste->setSelectionMode(QAbstractItemView::NoSelection);
  Liste->setColumnWidth(0, cLargeurColonne1);
  Liste->setColumnWidth(1, FLargeurColonne2);
  BoutonValider = new TQVbsSkinButton(C);
  BoutonValider->SetCaption(u"Valider");
  BoutonValider->setGeometry(cLargeurFiche - 2 * 85 - 8, Hauteur - 33, 80, 25);
  BoutonValider->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrOk); };
  BoutonAnnuler = new TQVbsSkinButton(C);
  BoutonAnnuler->SetCaption(u"Annuler");
  BoutonAnnuler->Cancel = true;
  BoutonAnnuler->setGeometry(cLargeurFiche - 85 - 4, Hauteur - 33, 80, 25);
  BoutonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
}

void TFicheTransfertHistorique::InitialiserImport(const TInfosTransfertHistorique& AInfos) {
  PanelTitre->setText(VersQString(TitrePanneauTransfertHistorique(AInfos)));
  const TLignesTransfertHistorique Lignes = LignesTransfertHistorique(AInfos);
  const QColor Clair = palette().color(QPalette::AlternateBase);
  int Largeur = 0;
  for (int R = 0; R < int(Lignes.size()); ++R) {
    auto* Titre = new QTableWidgetItem(VersQString(Lignes[size_t(R)].Titre));
    QFont Gras = Titre->font();
    Gras.setBold(true);
    Titre->setFont(Gras);
    Titre->setBackground(Clair);
    Liste->setItem(R, 0, Titre);
    auto* Valeur = new QTableWidgetItem(VersQString(Lignes[size_t(R)].Valeur));
    Valeur->setToolTip(VersQString(IndiceValeurTransfertHistorique(Lignes[size_t(R)].Valeur)));
    Liste->setItem(R, 1, Valeur);
    Largeur = std::max(Largeur, QFontMetrics(Valeur->font()).horizontalAdvance(Valeur->text()) + 5);
  }
  FLargeurColonne2 = Largeur;
  Liste->setColumnWidth(1, FLargeurColonne2);
}

bool ConfirmerTransfertHistorique(const TInfosTransfertHistorique& AInfos) {
  const std::unique_ptr<TFicheTransfertHistorique> Fiche(new TFicheTransfertHistorique());
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->InitialiserImport(AInfos);
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  Fiche->BoutonValider->setFocus();
  return Fiche->ShowModal() == mrOk;
}

}  // namespace qv
