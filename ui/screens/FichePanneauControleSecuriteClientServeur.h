// The security control panel of the security settings page: the addresses that connected
// lately (their machine, whether they are suspended and how many times they were) and the
// moments the server was saturated in the last hour, as the server's state text reports them;
// "Rafraîchir" has the page read the state again, "Débloquer les IP suspendues" empties the
// server's black list first. It keeps no setting: the page gives it the level and the state.
//
// The state text: name and value pairs, each part ended by "?" ("IPPosteConnecte",
// "PosteConnecteIdentifie", "DateHeureSaturation"); inside a value, parts ended by ";". The
// addresses come in groups of six parts: state ("En Black-Liste" when suspended), address,
// machine (may be empty), moment, number of suspensions, black-list points. A number of
// suspensions that is no whole number reads 0; an address that is none reads 0.0.0.0.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "ui/widgets/QVFrame.h"

class QLabel;

namespace qv {

class TQVSkinListe;
class TQVbsSkinButton;

struct TypePointeurAffichageIPPosteConnecte {
  TDateTime Heure = 0;
  Cardinal IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
  String IdentifiantMachine;
  Boolean EnBlackListe = false;
  Cardinal NombreSuspension = 0;
  String PointBlackList;
};

// How an address cell is drawn.
struct TypeCelluleIPPosteConnecte {
  QString Texte;
  bool Gras = false;
  bool Italique = false;
  bool TexteRouge = false;
  bool FondRouge = false;
  bool Centre = false;
};

class TFichePanneauControleSecuriteClientServeur : public TQVSkinFrame {
 public:
  explicit TFichePanneauControleSecuriteClientServeur(QWidget* AOwner);

  // 1 to 4: the level the recall labels name.
  void SetNiveauSecurite(Integer ANiveau) { FNiveauSecurite = ANiveau; }
  // Both tables emptied, the text read into them, then the lists rebuilt.
  void AfficherEtat(const String& AEtat);
  void ConstruireListes();
  // Places the address list's sort cursor on the column of the sort (1 to 4), then rebuilds.
  void Trier(Integer ATri);
  // Does nothing: the page refreshes the panel itself.
  void Actualiser() {}

  // The records in the order of the current sort, and the saturation moments in order.
  const std::vector<TypePointeurAffichageIPPosteConnecte>& Adresses() const { return FAdresses; }
  const std::vector<TDateTime>& Saturations() const { return FSaturations; }
  Integer Tri() const { return FTri; }
  // The number of records with the same four numbers as the record of that rank (from 0).
  Integer NombreEnregistremenIPDansListeIPPosteConnecteCourant(size_t ARang) const;
  // An address cell of a row (rank from 0), column 0 to 3.
  TypeCelluleIPPosteConnecte CelluleIP(size_t ARang, int ACol) const;

  QLabel* LabelDerniereConnexion() const { return FLabelDerniereConnexion; }
  QLabel* LabelRappelNiveauSecurite() const { return FLabelRappelNiveauSecurite; }
  TQVSkinListe* ListeIPPosteConnecte() const { return FListeIP; }
  TQVSkinListe* ListeSaturation() const { return FListeSaturation; }
  TQVbsSkinButton* BoutonRafraichir() const { return FBtnRafraichir; }
  TQVbsSkinButton* BoutonViderListeIPSuspendues() const { return FBtnVider; }

  // The page's refresh: it reads the state again and gives it to the panel.
  std::function<void()> SurRafraichir;

  void KrTSpeedButtonRafraichirClick();
  void QVbsSkinButtonViderListeIPSuspendues1Click();

 private:
  void resizeEvent(QResizeEvent* AEvent) override;
  void Disposer();
  void Ordonner();

  Integer FNiveauSecurite = 3;
  Integer FTri = 1;
  String FEtatSaturations, FEtatIP, FEtatPostesIdentifies;
  std::vector<TypePointeurAffichageIPPosteConnecte> FAdresses;
  std::vector<TDateTime> FSaturations;
  QWidget* FPanelDerniereConnexion;
  QWidget* FPanelSaturation;
  QLabel* FLabelDerniereConnexion;
  QLabel* FLabelIPPosteConnecte;
  QLabel* FLabelTitreSaturation;
  QLabel* FLabelRappelNiveauSecurite;
  TQVSkinListe* FListeIP;
  TQVSkinListe* FListeSaturation;
  TQVbsSkinButton* FBtnRafraichir;
  TQVbsSkinButton* FBtnVider;
};

// The part of ATexte before the first ASeparateur, ATexte keeping what follows it; without the
// separator, the whole text, ATexte emptied.
String PartieSuivante(String& ATexte, StringView ASeparateur);

// A date and time in the format the server writes ("dd/mm/yyyy hh:nn:ss" with the settings'
// separators, either half alone); 0 when it is none.
TDateTime LireDateHeureEtat(const String& ATexte);

}  // namespace qv
