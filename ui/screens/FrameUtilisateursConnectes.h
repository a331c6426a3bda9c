// The list of the client connections (the product's clients, the web front end, relays) with
// their machine, state, base, mode, user and duration, over a display table filled by an action
// object: a relay's connections hidden and shown again by a double click, the selected
// connections disconnected after a confirmation (the Delete key, or the context menu built when
// it pops up). Any screen that gives it an action can show it; the server's page binds it to the
// server (FrameUtilisateursConnectesServeur.h).
#pragma once

#include <functional>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "server/TableAff_UtilisateursConnectes.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/KrTListe.h"

class QMenu;

namespace qv {

class TQVSkinListe;

QV_RESOURCESTRING(SChargementBaseEnCours, u"Chargement base en cours ...")
QV_RESOURCESTRING(SEtatChoixDUneBase, u"Choix d'une base")
QV_RESOURCESTRING(SEtatConnecte, u"Connecté")
QV_RESOURCESTRING(SEtatConnecteModeExclusif, u"Connecté en mode exclusif")
QV_RESOURCESTRING(SEtatConsultationTemporaire, u"En consultation temporaire")
QV_RESOURCESTRING(SRelaisAucuneConnexion, u"Relais (aucune connexion)")
QV_RESOURCESTRING(SRelaisUneConnexion, u"Relais (1 connexion)")
QV_RESOURCESTRING(SRelaisConnexions, u"Relais (%d connexions)")
QV_RESOURCESTRING(SNonDisponible, u"Non disponible")
QV_RESOURCESTRING(SBaseAnnee, u"Année %s")
QV_RESOURCESTRING(SBaseArchive, u"Archive du %s")
QV_RESOURCESTRING(SBaseSauvegarde, u"Sauvegarde du %s")
QV_RESOURCESTRING(SModeAdministratif, u"Administratif")
QV_RESOURCESTRING(SModeEnseignant, u"Enseignant")
QV_RESOURCESTRING(SModeVieScolaire, u"Vie scolaire")
QV_RESOURCESTRING(SDureeJoursConnexion, u"%0:d jours")
QV_RESOURCESTRING(SDureeJourConnexion, u"%0:d jour")
QV_RESOURCESTRING(SSuffixeServeurNet, u".net")
QV_RESOURCESTRING(SIdentiteRelais, u"Relais")
QV_RESOURCESTRING(SHintModeExclusifVerrouille, u"L'état de la connexion de ce client empêche le passage en mode exclusif")
QV_RESOURCESTRING(SDeconnecterUtilisateur, u"Voulez-vous vraiment déconnecter l'utilisateur")
QV_RESOURCESTRING(SDeconnecterServeurHttp, u"Voulez-vous vraiment déconnecter le Serveur HTTP ?")
QV_RESOURCESTRING(SDeconnecterRelais, u"Voulez-vous vraiment déconnecter le Relais ?")
QV_RESOURCESTRING(SDeconnecterSelection, u"Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?")
QV_RESOURCESTRING(SMenuDeconnecter, u"déconnecter ")
QV_RESOURCESTRING(SMenuDeconnecterLe, u"le ")
QV_RESOURCESTRING(SMenuDeconnecterUtilisateur, u"l'utilisateur ")
QV_RESOURCESTRING(SMenuDeconnecterSelection, u"déconnecter les utilisateurs sélectionnés")

class TFrameUtilisateurConnecte : public TQVSkinFrame {
 public:
  explicit TFrameUtilisateurConnecte(QWidget* AOwner);
  ~TFrameUtilisateurConnecte() override;

  // Detaches the previous action, keeps this one (none: the list stays empty), refreshes.
  void SetActionAffichage(TRef<IActionAffichageUtilisateurConnecte> AAction);
  // The table refilled by the action, the row count set to the shown records.
  void Actualiser();

  TQVSkinPanel* PanelUtilisateursConnectes() const { return FPanel; }
  TQVSkinListe* ListeConnections() const { return FListe; }
  TAffichageListeUtilisateurConnecte& Table() { return FTable; }
  Cardinal IdentConnexionPropre() const { return FIdentPropre; }
  bool AutoriserDeconnexion = true;
  // The moment the durations are counted to (the clock unless a test sets it).
  std::function<TDateTime()> Maintenant = [] { return Now(); };

  // The record of a data row (from 1); its number, 0 when the row has none.
  Cardinal Enregistrement(int ALigne, TypeAffUtilisateurConnecte& AUtilisateur);
  // The texts a cell shows, the prefix of a relayed connection apart ("EtatCnx" outside the
  // progress bar).
  QString TexteCellule(const TypeAffUtilisateurConnecte& AUtilisateur, const QString& AColonne);
  QString TexteIdentite(const TypeAffUtilisateurConnecte& AUtilisateur) const;
  static QString TexteDuree(const TypeAffUtilisateurConnecte& AUtilisateur, TDateTime AMaintenant);
  // Whether the state cell is the progress bar of a base being received.
  static bool EnChargement(const TypeAffUtilisateurConnecte& AUtilisateur);
  bool EstDeconnectable(const TypeAffUtilisateurConnecte& AUtilisateur) const;
  // The hint of a cell and whether it shows even when the text fits.
  QString HintCellule(const TypeAffUtilisateurConnecte& AUtilisateur, const QString& AColonne) const;

  // A double click on a data row (from 1): a TCP relay's connections hidden or shown again.
  void BasculerRelais(int ALigne);
  // The selected rows disconnected after the confirmation.
  void DeconnecterSelection();
  // The context menu refilled for the selection.
  void ConstruireMenu(QMenu* AMenu);

 private:
  void DessinerTitre(TKrTStringList* AListe, int ACol, int ARow, QRect& ARect);
  void DessinerCellule(TKrTStringList* AListe, int ACol, int ARow, QRect& ARect, TListKrTDrawState AEtat);
  void DessinerChargement(TKrTStringList* AListe, const TypeAffUtilisateurConnecte& AUtilisateur, const QRect& ARect);
  void Detacher();
  // The data rows selected, first to last.
  std::vector<int> LignesSelectionnees() const;

  TQVSkinPanel* FPanel;
  TQVSkinListe* FListe;
  TAffichageListeUtilisateurConnecte FTable;
  TRef<IActionAffichageUtilisateurConnecte> FAction;
  Cardinal FIdentPropre = 0;
};

}  // namespace qv
