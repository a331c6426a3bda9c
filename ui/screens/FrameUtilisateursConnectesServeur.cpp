#include "ui/screens/FrameUtilisateursConnectesServeur.h"

#include <QResizeEvent>

#include "core/objets/ObjetInterfacable.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVSkinPanel.h"

namespace qv {

TFrameUtilisateursConnectesServeur::TFrameUtilisateursConnectesServeur(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("TFrameUtilisateursConnectesServeur"));
  FPanel = new TQVSkinPanel(this);
  FPanel->setObjectName(QStringLiteral("PanelUtilisateursConnectes"));
  FTitre = new TQVSkinPanelTitre(FPanel);
  FTitre->setObjectName(QStringLiteral("PanelTitreConnections"));
  FTitre->SetTypeTitre(TT_Principal);
  TPolice Police = FTitre->Police();
  Police.Nom = u"Arial";
  Police.Taille = 10;  // 13 pixels
  Police.Gras = true;
  FTitre->SetPolice(Police);
  FTitre->SetCaption(Texte(STitreUtilisateursConnectes));
  FTitre->SurHauteurChange = [this](QWidget*, Integer, Integer) { Disposer(); };
  FPanelListe = new TQVSkinPanel(FPanel);
  FPanelListe->setObjectName(QStringLiteral("PanelListe"));

  FFrame = new TFrameUtilisateurConnecte(this);
  FFrame->hide();
  const TRef<IServeur> Serveur = GetServeur();
  if (Serveur)
    FFrame->SetActionAffichage(
        TRef<IActionAffichageUtilisateurConnecte>(Creer<TActionUtilisateursConnectesServeur>(Serveur, false).get()));
  FFrame->PanelUtilisateursConnectes()->setParent(FPanelListe);
  FFrame->PanelUtilisateursConnectes()->show();
  FPanel->OnPostResize = [this](QWidget*) { Disposer(); };
  resize(794, 542);
  Disposer();
}

TFrameUtilisateursConnectesServeur::~TFrameUtilisateursConnectesServeur() {
  // The list's panel goes back to its frame, which frees it with itself.
  FFrame->PanelUtilisateursConnectes()->setParent(FFrame);
  delete FFrame;
}

void TFrameUtilisateursConnectesServeur::Actualiser() { FFrame->Actualiser(); }

void TFrameUtilisateursConnectesServeur::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFrame::resizeEvent(AEvent);
  FPanel->setGeometry(rect());
  Disposer();
}

void TFrameUtilisateursConnectesServeur::Disposer() {
  FTitre->setGeometry(0, 0, FPanel->width(), FTitre->height());
  const int Haut = FTitre->geometry().bottom() + 1 + 6;
  FPanelListe->setGeometry(FTitre->x(), Haut, FTitre->width(), std::max(0, FPanel->height() - Haut));
  FFrame->PanelUtilisateursConnectes()->setGeometry(FPanelListe->rect());
  TKrTStringList* Liste = FFrame->ListeConnections()->Liste();
  Liste->SetLargeurColonneNom(QStringLiteral("EtatCnx"), std::max(Liste->LargeurColonneNom(QStringLiteral("EtatCnx")), 100));
}

}  // namespace qv
