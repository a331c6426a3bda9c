// Message boxes: the single entry AfficherMessage (information, confirmation, plain dialog,
// help-style message) and the entry of messages that close by themselves after a delay, both
// through a replaceable displayer.
//
// Without a display the default displayers show nothing: a box that was to be shown is written
// to the application's message journal (AfficherMessageTexte: title and text) and answered as
// closing it would, with its escape answer, so that no question is ever confirmed; a delayed
// message returns at once. With AAfficher false nothing is written and the kind's default answer
// comes back: mrOk for GBM_InformationOk and GBM_MrFiche, mrYes for every other kind.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "ui/controls/QVSkinnable.h"

namespace qv {

// Modal results.
constexpr Integer mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                  mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum TQVBDBouton : Byte {
  QVBAucun, QVBYes, QVBYesToAll, QVBNo, QVBNoToAll, QVBCancel, QVBOK, QVBRetry, QVBFermer, QVBCreer, QVBInterrompre, QVBExporter
};
constexpr Integer NOMBRE_BOUTONS_BOITE = 12;

// A set of buttons: bit b for the button of ordinal b.
struct TQVBDBoutons {
  Word FBits = 0;
  TQVBDBoutons() = default;
  TQVBDBoutons(std::initializer_list<TQVBDBouton> ABoutons) {
    for (TQVBDBouton B : ABoutons) Inclure(B);
  }
  bool Contient(TQVBDBouton B) const { return (FBits >> B) & 1; }
  void Inclure(TQVBDBouton B) { FBits |= Word(1u << B); }
  void Exclure(TQVBDBouton B) { FBits &= Word(~(1u << B)); }
  bool EstVide() const { return FBits == 0; }
  friend bool operator==(const TQVBDBoutons&, const TQVBDBoutons&) = default;
};

// Message kinds (any other value behaves as GBM_Dialogue).
using TypeGenreBoiteMessage = Byte;
constexpr TypeGenreBoiteMessage GBM_Information = 0, GBM_Confirmation = 1, GBM_Dialogue = 2, GBM_InformationOk = 3,
                                GBM_MrFiche = 4;
// Requested buttons, one byte of flags (bit 5 puts no button).
using TypeBoutonsMessage = Byte;
constexpr TypeBoutonsMessage BM_Oui = 1, BM_Non = 2, BM_Annuler = 4, BM_Valider = 8, BM_Reessayer = 16,
                             BM_OuiPourTous = 64, BM_NonPourTous = 128;

Integer TraduireReponse(Integer ABouton);
String LibelleBouton(TQVBDBouton ABouton);
// BM_Valider is "&Valider" when the byte is exactly BM_Annuler + BM_Valider, "&Fermer" otherwise.
TQVBDBoutons BoutonsDepuisFlags(TypeBoutonsMessage ABoutons);
// The kind's answer when no box is shown.
Integer ReponseParDefaut(TypeGenreBoiteMessage AGenre);
// The width of a box fitted to its text: the widest line + 30 (at least 300) against the title
// in bold + 30.
Integer LargeurMessageAjustee(const String& AMessage, const String& ATitre);

// A message box without a window: its buttons, its texts, how it is answered.
class TQVCustomBoiteDeDialogue {
 public:
  TQVCustomBoiteDeDialogue(TypeGenreBoiteMessage AGenre, TQVBDBoutons ABoutons, const String& ACaption);
  virtual ~TQVCustomBoiteDeDialogue() = default;

  TypeGenreBoiteMessage Genre() const { return FGenre; }
  TQVBDBoutons GetBoutons() const { return FBoutons; }
  // QVBAucun is never kept.
  void SetBoutons(TQVBDBoutons ABoutons);
  // The captions of the buttons in their order on the bar, left to right.
  std::vector<String> Libelles() const;
  String Caption;
  String TitreMessage;
  String TexteMessage;
  Integer Largeur = 0;
  std::function<void()> OnClick[NOMBRE_BOUTONS_BOITE];

  TQVBDBouton Reponse() const { return FReponse; }
  // QVBCancel, else QVBNoToAll, else QVBNo, else QVBFermer.
  TQVBDBouton ReponseEchappement() const;
  void CliquerBouton(TQVBDBouton ABouton);
  void Echap() { Fermer(ReponseEchappement()); }
  // The delay after which the box closes by itself, its answer left at QVBAucun; 0 removes it.
  void SetDelai(Cardinal AValeur) { FDelai = AValeur; }
  Cardinal GetDelai() const { return FDelai; }
  void Expirer();
  bool Fermee() const { return FFermee; }

  // Without a display: journals the box's title and text, answers it as closing it would.
  // Returns TraduireReponse of the answer.
  virtual Integer ShowModal();

 private:
  void Fermer(TQVBDBouton AReponse);
  TypeGenreBoiteMessage FGenre;
  TQVBDBoutons FBoutons;
  TQVBDBouton FReponse = QVBAucun;
  Cardinal FDelai = 0;
  bool FFermee = false;
};

// Builds the box AfficherMessage shows for a kind: information and help-style messages have
// "&Fermer" alone whatever the flags.
std::unique_ptr<TQVCustomBoiteDeDialogue> CreerBoiteMessage(const String& AMessage, const String& ATitre,
                                                            TypeGenreBoiteMessage AGenre, TypeBoutonsMessage ABoutons);

using TAfficheurMessage = std::function<Integer(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre,
                                                Byte ABoutons, IControleAffichage* AControle, bool AAjusterLargeur,
                                                bool AModal)>;
using TAfficheurMessageAvecDelai = std::function<void(const String& AMessage, const String& ATitre, Cardinal ADelai,
                                                      Byte AGenre, Byte ABoutons, bool AModal)>;

// The displayers (empty until first use; storing one replaces every message box).
TAfficheurMessage& AfficheurMessage();
TAfficheurMessageAvecDelai& AfficheurMessageAvecDelai();

Integer AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre, Byte ABoutons,
                        IControleAffichage* AControle = nullptr, bool AModal = true);
void AppelerAfficheurMessage(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre, Byte ABoutons,
                             bool AModal);
Integer AfficheurMessageParDefaut(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre,
                                  Byte ABoutons, IControleAffichage* AControle, bool AAjusterLargeur, bool AModal);
void AfficheurMessageAvecDelaiParDefaut(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre,
                                        Byte ABoutons, bool AModal);

}  // namespace qv
