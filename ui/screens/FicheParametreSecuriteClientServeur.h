// The security settings page of the main window: the privileged, controlled (forbidden or
// authorised), web front end and relay address ranges, the management by interdiction or by
// authorisation, the applications filter and the security level, edited as the server's
// settings text and written back at every change; on its second tab the security control panel.
// While the server is active no setting can be changed.
//
// The settings text (items ended by ";"): "version 1.0", "NiveauSecurite:<1-4>",
// "BOOLEAN:GererParInterdiction:<0|1>", "BOOLEAN:FiltrageDesApplications:<0|1>", then
// "IP:<first>:<last>:<kind>:<restriction>" per range (kinds and restrictions by their
// enumeration names) and per "Interdire ces adresses pour le client" box checked, then an
// empty item. The range table is emptied before each reading, so that a range deleted
// elsewhere does not come back; a level that is no whole number keeps the level shown and is
// journalled.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Interface.h"
#include "net/BlackListageClientServeur.h"
#include "ui/screens/PagesServeurPrincipal.h"
#include "ui/widgets/QVFrame.h"

class QLabel;

namespace qv {

class TFichePanneauControleSecuriteClientServeur;
class TKrTCustomAbstractList;
class TKrTCustomPanel;
class TQVSkinCheckBox;
class TQVSkinCheckBoxGroupBox;
class TQVSkinGroupBox;
class TQVSkinListe;
class TQVSkinPanelTitre;
class TQVSkinRadioButton;
class TQVbsSkinPageControl;
class TQVbsSkinSlider;
struct IAdminParametresSecuriteClientServeur;
struct IServeur;

struct TypeEnregistrementParametreSecuriteClientServeur {
  String IP1;
  String IP2;
  Cardinal TypeAdresse = ParametreSecuriteClientServeur_Erreur;
  Cardinal Interdiction = ParametreSecuriteClientServeur_Aucune;
  friend bool operator==(const TypeEnregistrementParametreSecuriteClientServeur&,
                         const TypeEnregistrementParametreSecuriteClientServeur&) = default;
};

class TFicheParametreSecuriteClientServeur : public TQVSkinFrame, public IPageServeur {
 public:
  // A cell's text entry: the text it starts from in ATexte, the text confirmed on return; False
  // when left without confirming.
  using TSaisieCellule = std::function<bool(TKrTCustomAbstractList* AListe, int ACol, int ARow, QString& ATexte, int ALongueurMax)>;

  // The settings and the server from the dictionary of extensions; without the settings the
  // page shows nothing and changes nothing.
  explicit TFicheParametreSecuriteClientServeur(QWidget* AOwner);
  ~TFicheParametreSecuriteClientServeur() override;

  // Other sources than the dictionary's (then refreshes).
  void SetInterfaces(TRef<IAdminParametresSecuriteClientServeur> AParametres, TRef<IServeur> AServeur);
  void Actualiser() override;

  // The settings text of the controls and the table.
  String ConstruireParametres() const;
  // Reads a settings text into the controls and the table (the table emptied first).
  void LireParametres(const String& AParametres);

  // The list of a kind (2 controlled, 3 privileged, 4 forbidden, 6 web front end, 7 relay; the
  // controlled list answers for 2 and 4).
  TQVSkinListe* ListeDeGenre(Cardinal AGenre) const;
  // The records of a list's kind with restriction 1, in order.
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> Plages(const TQVSkinListe* AListe) const;
  const std::vector<TypeEnregistrementParametreSecuriteClientServeur>& Table() const { return FTable; }
  // The colour of a list's ranges.
  QColor CouleurPlages(const TQVSkinListe* AListe) const;
  const String& PremiereAdresse() const { return FPremiereAdresse; }

  // The entry in a list's input row, from that column (0 the first address, 1 the last).
  void SaisirPlage(TQVSkinListe* AListe, int ACol);
  // Deletes the range of that rank (from 1) of the list.
  void SupprimerPlage(TQVSkinListe* AListe, int ARang);
  void ChangerLeNiveauDeSecurite(int ANiveau);
  void SurCheckBoxClick();
  void SurModificationCheckBox();
  // Shows the tab (0 "Gestion des adresses", 1 "Voir les connexions").
  void ChoisirOnglet(int AIndex);

  TQVSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
  TQVbsSkinPageControl* PageControlSecurite() const { return FPageControl; }
  TQVbsSkinSlider* TrackBarNiveauSecurite() const { return FSlider; }
  TQVSkinRadioButton* RadioInterdiction() const { return FRadioInterdiction; }
  TQVSkinRadioButton* RadioAutorisation() const { return FRadioAutorisation; }
  TQVSkinCheckBoxGroupBox* GroupBoxFiltrage() const { return FGroupBoxFiltrage; }
  TQVSkinCheckBox* InterdireClientVeltracNet() const { return FInterdireNet; }
  TQVSkinCheckBox* InterdireClientRelais() const { return FInterdireRelais; }
  TQVSkinGroupBox* GroupBoxNiveauSecurite() const { return FGroupBoxNiveau; }
  TKrTCustomPanel* TexteNiveau(int ANiveau) const { return FTextesNiveaux[std::clamp(ANiveau, 1, 4) - 1]; }
  QLabel* TitreTexteNiveauSecurite() const { return FLabelTitreNiveau; }
  QLabel* LigneNiveau(int ALigne) const { return FLignesNiveau[std::clamp(ALigne, 0, 2)]; }
  TFichePanneauControleSecuriteClientServeur* PanneauControle() const { return FPanneau; }
  // Every control a setting is changed with.
  std::vector<QWidget*> ControlesDeReglage() const;

  TSaisieCellule Saisie;

 private:
  void resizeEvent(QResizeEvent* AEvent) override;
  void Disposer();
  TQVSkinListe* CreerListe(QWidget* AParent, const char* ANom, int ATag);
  void ReconstruireListes();
  void Sauver(bool AReconstruire);
  void MettreAJourFiltrage();
  void ChangerGenreControlees();
  void AfficherEtatPanneau();
  int Niveau() const;

  TRef<IAdminParametresSecuriteClientServeur> FParametres;
  TRef<IServeur> FServeur;
  std::vector<TypeEnregistrementParametreSecuriteClientServeur> FTable;
  String FPremiereAdresse;
  bool FSauvegardeActive = false;

  TQVSkinPanelTitre* FPanelTitre;
  TQVbsSkinPageControl* FPageControl;
  QWidget* FOngletAdresses;
  QWidget* FOngletConnexions;
  TQVSkinGroupBox* FGroupBoxPrivilegiees;
  TQVSkinGroupBox* FGroupBoxControlees;
  TQVSkinCheckBoxGroupBox* FGroupBoxFiltrage;
  TQVSkinGroupBox* FGroupBoxNiveau;
  TQVSkinListe* FListePrivilegiees;
  TQVSkinListe* FListeControlees;
  TQVSkinListe* FListeNet;
  TQVSkinListe* FListeRelais;
  TQVSkinRadioButton* FRadioInterdiction;
  TQVSkinRadioButton* FRadioAutorisation;
  QLabel* FLabelNet;
  QLabel* FLabelRelais;
  TQVSkinCheckBox* FInterdireNet;
  TQVSkinCheckBox* FInterdireRelais;
  TQVbsSkinSlider* FSlider;
  TKrTCustomPanel* FTextesNiveaux[4];
  QLabel* FLabelTitreNiveau;
  QLabel* FLignesNiveau[3];
  TFichePanneauControleSecuriteClientServeur* FPanneau;
};

}  // namespace qv
