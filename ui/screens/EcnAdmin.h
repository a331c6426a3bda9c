// The users administration screen: the groups of the users base in two lists (modification and
// administration groups, consultation groups), each group followed by its users, the rights of
// the selected group by category, and the import of users from another users file. Every change
// goes through the users-base services, called through the helpers below, which answer False
// when the service raises; the lists are rebuilt from the users base after every change.
//
// The password column shows a fixed mark when a password is set, never its length, and the
// password editor opens empty: a cancel keeps the stored password. The option
// autoriser_motdepasseadminvide lifts the 8-character rule in developer builds only.
#pragma once

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "ui/screens/VltAffDroitFonctionnel.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVFormArrondie.h"
#include "users/VltAdmin.h"

class QEventLoop;
class QLabel;
class QScrollArea;

namespace qv {

class TKrTCustomAbstractList;
class TQVSkinCheckBox;
class TQVSkinGroupBox;
class TQVSkinListe;
class TQVbsSkinButton;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

// ---- Users-base helpers: True when the service did it, False when it raised ----------------

bool CreerGroupeUtilisateurs(const String& ANom, TypeGenreAutorisation AGenre, const TBytes& ADroits,
                             Cardinal& ANumero);
bool RenommerGroupeUtilisateurs(Cardinal AGroupe, const String& ANom);
// False, calling nothing, for a missing group, one of that kind already or of kind GA_Admin.
bool ModifierAutorisationsGroupe(Cardinal AGroupe, TypeGenreAutorisation AGenre);
// The group's assignments (every profile) and users that may be deleted, then the group, then
// those users in number order; stops at the first error, keeping what was done.
bool SupprimerGroupeUtilisateurs(Cardinal AGroupe, bool AAvecUtilisateurs);
bool AffecterUtilisateurAuGroupe(Cardinal AUtilisateur, Cardinal AGroupe, Cardinal AProfil);
bool CreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre, Cardinal& ANumero);
bool RenommerUtilisateur(Cardinal AUtilisateur, const String& ANom);
bool ModifierLoginUtilisateur(Cardinal AUtilisateur, const TypeLoginCrypte& ALogin);
// Only for an existing user, when AForce or his MDPModifiable.
bool ModifierMotDePasseUtilisateur(Cardinal AUtilisateur, const TypeMotDePasseCrypte& AMotDePasse, bool AForce);
bool SupprimerUtilisateur(Cardinal AUtilisateur);

// The message of an import from its four counts.
String MessageRecuperationUtilisateurs(Integer AGroupesCrees, Integer AGroupesModifies, Integer AUtilisateursCrees,
                                       Integer AUtilisateursModifies);

enum TypeColonneAdmin : int { ColCode = 0, ColNom = 1, ColMdp = 2 };

class TFicheAdministrationUtilisateurs : public TQVSkinFormArrondie {
 public:
  // An in-place editor over a cell: the text it opens with in ATexte, the text typed on return;
  // False when cancelled.
  using TSaisieCellule = std::function<bool(TKrTCustomAbstractList* AListe, int ACol, int ARow, QString& ATexte,
                                            int ALongueurMax, bool AMotDePasse)>;
  // The import's source: a users file's bytes and the two options; False when cancelled.
  using TChoixSource = std::function<bool(TBytes& AFichier, bool& AAjouter, bool& AMettreAJour)>;

  explicit TFicheAdministrationUtilisateurs(QWidget* AParent);
  ~TFicheAdministrationUtilisateurs() override;

  TQVSkinListe* ListeGroupes(int ATag) const { return ATag == 2 ? FListeGroupesConsult : FListeGroupesModif; }
  TQVSkinListe* ListeCategories() const { return FListeCategories; }
  QWidget* PanelAutorisations() const { return FPanelAutorisations; }
  QWidget* PanelMessage() const { return FPanelMessage; }
  QWidget* PanelDroits() const { return FPanelDroits; }
  QLabel* LabelInformations() const { return FLabelInformations; }
  TKrTPanel* PanelTitreAutorisations() const { return FPanelTitreAutorisations; }
  TQVbsSkinButton* BtnGroupes(int ATag) const { return ATag == 2 ? FBtnGroupesConsult : FBtnGroupesModif; }
  TQVbsSkinButton* BtnRecupere() const { return FBtnRecupere; }
  TQVbsSkinButton* BtnFermer() const { return FBtnFermer; }
  TGestionAdministrationUtilisateurs& Gestion() { return FGestion; }
  const TypeDroitsFonctionnels& Droits() const { return FDroits; }
  Cardinal GroupeSelectionne() const { return FGroupeSelectionne; }
  Cardinal UtilisateurSelectionne() const { return FUtilisateurSelectionne; }
  bool EstLigneUtilisateur() const { return FEstUtilisateur; }
  bool CreationUtilisateur() const { return FCreationUtilisateur; }
  bool CreationGroupe() const { return FCreationGroupe; }

  // The rows of a list (1 modification, 2 consultation), in display order.
  const std::vector<TypeAffichageUtilisateur>& Lignes(int ATag) const { return FLignes[ATag == 2 ? 1 : 0]; }
  // The rank (from 1) of a group's or a user's row in a list; 0 when none.
  int RangDe(int ATag, TypeGenreAdministre AGenre, Cardinal ANumero) const;
  // The text of a cell of a row (rank from 1).
  QString TexteCellule(int ATag, int ARang, int ACol) const;

  // Selects the row of that rank (0: none) and handles the selection.
  void SelectionnerLigne(int ATag, int ARang);
  void SelectionnerCategorie(int ARang);
  // The cell's edit, as a double click on it starts it.
  void EditerCellule(int ATag, int ARang, int ACol);
  // A right's control changed (a check box "SB<key>" or arrows "UP<key>").
  void SBClick(QObject* ASender);
  void BtnCreerGroupesClick(int ATag);
  void BtnRecupereClick();
  // A row given up by a list, dropped on a row of a list (ATagCible 0: outside both lists).
  void DeposerLigne(int ATagSource, int ARangSource, int ATagCible, int ARangCible);
  // The list and the rank under a point of the screen: a point above the first row is the first
  // row, below the last the last; 0 outside both lists.
  int ListeSousPoint(QPoint AGlobal, int& ARang) const;
  // The ghost of a dragged row: its text, and its colours over one of the lists or elsewhere.
  QString TexteFantome(int ATag, int ARang) const;
  static void CouleursFantome(bool ASurUneListe, QColor& AFond, QColor& AForme);

  // The users bases changed: shown and no user being created, everything is read again.
  void SurChangementsBasesUtilisateurs();
  // The display tables rebuilt, both lists refilled and their selections handled.
  void ToutReconstruire();

  Integer ShowModal();
  TSaisieCellule Saisie;
  TChoixSource ChoisirSource;
  // The window's busy check: nothing is created while it answers True.
  std::function<bool()> EstOccupe;

 private:
  void hideEvent(QHideEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void ConstruireControles();
  void Disposer();
  void DisposerAutorisations();
  void RemplirListe(int ATag);
  void GererSelection(int ATag);
  void PreparerCategories(TypeGenreAutorisation AGenre);
  void ActualiserPanelDroits();
  void AfficherCategorie();
  void Reselectionner(int ATag, TypeGenreAdministre AGenre, Cardinal ANumero);
  int TagDeGroupe(Cardinal AGroupe) const;
  bool Saisir(int ATag, int ARang, int ACol, QString& ATexte, int ALongueurMax, bool AMotDePasse);
  void EditerLogin(int ATag, Cardinal AUtilisateur);
  void EditerNom(int ATag, Cardinal AUtilisateur);
  void EditerMotDePasse(int ATag, Cardinal AUtilisateur);
  void EditerNomGroupe(int ATag, Cardinal AGroupe);
  void AjouterUtilisateur(int ATag, Cardinal AGroupe);
  // The five calls with the form disabled.
  bool SyncCreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin, Cardinal& ANumero);
  bool SyncSupprimerUtilisateurNumero(Cardinal AUtilisateur);
  bool SyncCreerGroupeUtilisateurs(const String& ANom, TypeGenreAutorisation AGenre, Cardinal& ANumero,
                                   const TBytes& ADroits);
  bool SyncSupprimerGroupeUtilisateursNumero(Cardinal AGroupe);
  bool SyncAffecterUtilisateurAuProfilUtilPourPrfSrv(Cardinal AUtilisateur, Cardinal AGroupe);
  void Abonner(bool AAbonner);

  TQVSkinListe* FListeGroupesModif = nullptr;
  TQVSkinListe* FListeGroupesConsult = nullptr;
  TQVSkinListe* FListeCategories = nullptr;
  QWidget* FPanelGroupes = nullptr;
  QWidget* FPanelGroupesModif = nullptr;
  QWidget* FPanelGroupesConsult = nullptr;
  TKrTPanel* FPanelTitreModif = nullptr;
  TKrTPanel* FPanelTitreConsult = nullptr;
  QWidget* FPanelAutorisations = nullptr;
  TKrTPanel* FPanelTitreAutorisations = nullptr;
  QLabel* FLabelInformations = nullptr;
  TQVSkinGroupBox* FGBDroits = nullptr;
  QScrollArea* FDefilementDroits = nullptr;
  QWidget* FPanelDroits = nullptr;
  QWidget* FPanelMessage = nullptr;
  QWidget* FPanelBoutons = nullptr;
  TQVbsSkinButton* FBtnGroupesModif = nullptr;
  TQVbsSkinButton* FBtnGroupesConsult = nullptr;
  TQVbsSkinButton* FBtnRecupere = nullptr;
  TQVbsSkinButton* FBtnFermer = nullptr;

  std::vector<TypeAffichageUtilisateur> FLignes[2];
  Cardinal FGroupeSelectionne = 0;
  Cardinal FUtilisateurSelectionne = 0;
  bool FEstUtilisateur = false;
  TypeGenreAutorisation FGenreAffiche = GA_Modif;
  TypeDroitsFonctionnels FDroits;
  bool FCreationUtilisateur = false;
  bool FCreationGroupe = false;
  TGestionAdministrationUtilisateurs FGestion;
  bool FAbonne = false;
  Integer FResultat = 0;
  QEventLoop* FBoucle = nullptr;
};

// The import's source: a users file (*.profils) and the two options "Ajouter des utilisateurs"
// and "Mettre à jour des utilisateurs", both checked at first. "&Valider" is usable once a file
// is chosen. The sources of the previous years' bases and of the preparation archives are not
// offered: this server keeps none.
class TFicheChoixSourceBaseUtilisateurs : public TQVSkinFormArrondie {
 public:
  explicit TFicheChoixSourceBaseUtilisateurs(QWidget* AParent);
  void ChoisirFichier(const QString& AFichier);
  QString Fichier() const { return FFichier; }
  TQVSkinCheckBox* CBAjouterUtilisateurs() const { return FCBAjouter; }
  TQVSkinCheckBox* CBModifierUtilisateurs() const { return FCBModifier; }
  TQVbsSkinButton* BtnValider() const { return FBtnValider; }
  TQVbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  Integer ShowModal();

 private:
  void hideEvent(QHideEvent* AEvent) override;
  QString FFichier;
  QLabel* FLabelFichier;
  TQVSkinCheckBox* FCBAjouter;
  TQVSkinCheckBox* FCBModifier;
  TQVbsSkinButton* FBtnValider;
  TQVbsSkinButton* FBtnAnnuler;
  Integer FResultat = 0;
  QEventLoop* FBoucle = nullptr;
};

// The source dialog shown modally: on "&Valider", True with the chosen file's bytes (left as
// they were when it cannot be read) and the two options.
bool ChoisirSourceBaseUtilisateurs(QWidget* AParent, TBytes& AFichier, bool& AAjouter, bool& AMettreAJour);

// The screen shown modally; unless ADejaConnecte the administrator's login is asked first
// (IAdministrationAuthentification), and a refusal shows nothing.
void OuvrirAdministrationUtilisateurs(QWidget* AParent, bool ADejaConnecte);
// The screen shown, none otherwise.
TFicheAdministrationUtilisateurs* FicheAdministrationUtilisateursCourante();

}  // namespace qv
