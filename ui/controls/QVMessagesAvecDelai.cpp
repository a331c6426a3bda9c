/*
 * Builds message boxes and, having no display, journals their text and answers them on the spot.
 * Both entries, AfficherMessage and AppelerAfficheurMessage, go through a replaceable function
 * that receives the default displayer when found empty. The defaults build a box with
 * CreerBoiteMessage and call ShowModal, which closes it with its escape answer and translates that
 * button into a modal result. A box's state is its answer and its closed flag; expiry sets the
 * flag alone.
 */
#include "ui/controls/QVMessagesAvecDelai.h"

#include <algorithm>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "ui/controls/QVUtilitairesAffichage.h"

namespace qv {

// A box that expired unanswered still holds QVBAucun and so gives mrNone, as do QVBCreer and
// QVBInterrompre.
Integer TraduireReponse(Integer ABouton) {
  switch (ABouton) {
    case QVBYes: return mrYes;
    case QVBYesToAll: return mrYesToAll;
    case QVBNo: return mrNo;
    case QVBNoToAll: return mrNoToAll;
    case QVBCancel: return mrCancel;
    case QVBOK: case QVBFermer: case QVBExporter: return mrOk;
    case QVBRetry: return mrRetry;
    default: return mrNone;
  }
}

String LibelleBouton(TQVBDBouton ABouton) {
  // Indexed by the ordinal of TQVBDBouton: a button added to the enumeration needs its caption at
  // the same place here, and NOMBRE_BOUTONS_BOITE raised.
  static const char* const Libelles[NOMBRE_BOUTONS_BOITE] = {
      "", "&Oui", "Oui pour tous", "&Non", "Non pour tous", "&Annuler", "&Valider", "&Réessayer", "&Fermer", "&Créer",
      "&Interrompre", "&Exporter"};
  return ABouton < NOMBRE_BOUTONS_BOITE ? Utf8VersString(Libelles[ABouton]) : String();
}

TQVBDBoutons BoutonsDepuisFlags(TypeBoutonsMessage ABoutons) {
  TQVBDBoutons R;
  if (ABoutons & BM_Oui) R.Inclure(QVBYes);
  if (ABoutons & BM_Non) R.Inclure(QVBNo);
  if (ABoutons & BM_Annuler) R.Inclure(QVBCancel);
  // Compares the whole byte, not two bits: 12 gives QVBCancel and QVBOK, but 13, with BM_Oui
  // added, gives QVBYes, QVBCancel and QVBFermer.
  if (ABoutons & BM_Valider) R.Inclure(ABoutons == (BM_Annuler | BM_Valider) ? QVBOK : QVBFermer);
  if (ABoutons & BM_Reessayer) R.Inclure(QVBRetry);
  if (ABoutons & BM_OuiPourTous) R.Inclure(QVBYesToAll);
  if (ABoutons & BM_NonPourTous) R.Inclure(QVBNoToAll);
  return R;
}

Integer ReponseParDefaut(TypeGenreBoiteMessage AGenre) {
  return AGenre == GBM_InformationOk || AGenre == GBM_MrFiche ? mrOk : mrYes;
}

Integer LargeurMessageAjustee(const String& AMessage, const String& ATitre) {
  TPolice Police;
  Police.Taille = 9;
  Integer Largeur = 0;
  String Ligne;
  // Runs one step past the end so that the last line, which no break closes, is measured too.
  for (size_t I = 0; I <= AMessage.size(); ++I) {
    const bool Fin = I == AMessage.size() || AMessage[I] == u'\r' || AMessage[I] == u'\n';
    if (!Fin) {
      Ligne += AMessage[I];
      continue;
    }
    Largeur = std::max(Largeur, TQVRetaillageObjet::LargeurTexteSelonPolice(Police, Ligne));
    Ligne.clear();
    if (I + 1 < AMessage.size() && AMessage[I] == u'\r' && AMessage[I + 1] == u'\n') ++I;  // CR LF is one break
  }
  // The margin is added before the minimum applies: a widest line of 250 gives 300, and a bold
  // title of 320 then raises the result to 350.
  Largeur = std::max(Largeur + 30, 300);
  Police.Gras = true;
  return std::max(Largeur, TQVRetaillageObjet::LargeurTexteSelonPolice(Police, ATitre) + 30);
}

TQVCustomBoiteDeDialogue::TQVCustomBoiteDeDialogue(TypeGenreBoiteMessage AGenre, TQVBDBoutons ABoutons,
                                                   const String& ACaption)
    : Caption(ACaption), FGenre(AGenre) {
  SetBoutons(ABoutons);
}

void TQVCustomBoiteDeDialogue::SetBoutons(TQVBDBoutons ABoutons) {
  ABoutons.Exclure(QVBAucun);
  FBoutons = TQVBDBoutons();
  // The mask is 0xFFF, bits 0 to 11: higher bits of the word are dropped, so the set holds only
  // ordinals that have a caption and an OnClick slot.
  FBoutons.FBits = ABoutons.FBits & Word((1u << NOMBRE_BOUTONS_BOITE) - 1);
}

std::vector<String> TQVCustomBoiteDeDialogue::Libelles() const {
  std::vector<String> R;
  for (Integer B = 1; B < NOMBRE_BOUTONS_BOITE; ++B)
    if (FBoutons.Contient(TQVBDBouton(B))) R.push_back(LibelleBouton(TQVBDBouton(B)));
  return R;
}

TQVBDBouton TQVCustomBoiteDeDialogue::ReponseEchappement() const {
  for (TQVBDBouton B : {QVBCancel, QVBNoToAll, QVBNo})
    if (FBoutons.Contient(B)) return B;
  // Returned even when the box has no such button: a box with only QVBYes and QVBRetry escapes as
  // mrOk, not as mrYes.
  return QVBFermer;
}

void TQVCustomBoiteDeDialogue::CliquerBouton(TQVBDBouton ABouton) {
  if (ABouton >= NOMBRE_BOUTONS_BOITE) return;
  // The answer is set before the handler runs and the closed flag after it, so a handler reads
  // this button in Reponse() while Fermee() is still false on a box not yet closed. A button
  // missing from the set still answers, but runs no handler.
  FReponse = ABouton;
  if (FBoutons.Contient(ABouton) && OnClick[ABouton]) OnClick[ABouton]();
  FFermee = true;
}

void TQVCustomBoiteDeDialogue::Fermer(TQVBDBouton AReponse) {
  FReponse = AReponse;
  FFermee = true;
}

// Leaves FReponse as it was, so ShowModal can tell an expired box (mrNone) from an answered one.
void TQVCustomBoiteDeDialogue::Expirer() { FFermee = true; }

Integer TQVCustomBoiteDeDialogue::ShowModal() {
  // A box already closed is not journalled; its existing answer is just translated.
  if (!FFermee) {
    const String Titre = TitreMessage.empty() ? Caption : TitreMessage;
    AfficherMessageTexte(Titre, TexteMessage,
                         FGenre == GBM_Confirmation || FGenre == GBM_Dialogue || FGenre > GBM_MrFiche
                             ? TypeGenreMessage::CompteRendu
                             : TypeGenreMessage::Information);
    Echap();
  }
  return TraduireReponse(FReponse);
}

std::unique_ptr<TQVCustomBoiteDeDialogue> CreerBoiteMessage(const String& AMessage, const String& ATitre,
                                                            TypeGenreBoiteMessage AGenre, TypeBoutonsMessage ABoutons) {
  const bool UnSeulFermer = AGenre == GBM_Information || AGenre == GBM_InformationOk || AGenre == GBM_MrFiche;
  const TQVBDBoutons Boutons = UnSeulFermer ? TQVBDBoutons{QVBFermer} : BoutonsDepuisFlags(ABoutons);
  String Caption;
  if (AGenre == GBM_Information || AGenre == GBM_InformationOk)
    Caption = u"Information";
  else if (AGenre == GBM_Confirmation)
    Caption = u"Confirmation";
  else
    Caption = ATitre;
  auto Boite = std::make_unique<TQVCustomBoiteDeDialogue>(AGenre, Boutons, Caption);
  // Kinds 0, 1 and 3 have a fixed caption, so the caller's title goes inside the box; for the
  // others it is already the caption.
  if (AGenre <= GBM_InformationOk && AGenre != GBM_Dialogue) Boite->TitreMessage = ATitre;
  Boite->TexteMessage = AMessage;
  return Boite;
}

TAfficheurMessage& AfficheurMessage() {
  // Allocated once and not destroyed, so the displayer can still be called while other static
  // objects are being destroyed at exit.
  static auto* A = new TAfficheurMessage();
  return *A;
}

TAfficheurMessageAvecDelai& AfficheurMessageAvecDelai() {
  static auto* A = new TAfficheurMessageAvecDelai();
  return *A;
}

Integer AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre, Byte ABoutons,
                        IControleAffichage* AControle, bool AModal) {
  // Also tested on later calls: storing an empty function brings the default back at the next
  // message.
  if (!AfficheurMessage()) AfficheurMessage() = AfficheurMessageParDefaut;
  return AfficheurMessage()(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, false, AModal);
}

void AppelerAfficheurMessage(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre, Byte ABoutons,
                             bool AModal) {
  if (!AfficheurMessageAvecDelai()) AfficheurMessageAvecDelai() = AfficheurMessageAvecDelaiParDefaut;
  AfficheurMessageAvecDelai()(AMessage, ATitre, ADelai, AGenre, ABoutons, AModal);
}

Integer AfficheurMessageParDefaut(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre,
                                  Byte ABoutons, IControleAffichage*, bool AAjusterLargeur, bool) {
  if (!AAfficher) return ReponseParDefaut(AGenre);
  auto Boite = CreerBoiteMessage(AMessage, ATitre, AGenre, ABoutons);
  // AfficherMessage passes false here, so Largeur stays 0 unless the displayer is called directly
  // with true.
  if (AAjusterLargeur) Boite->Largeur = LargeurMessageAjustee(AMessage, ATitre);
  return Boite->ShowModal();
}

void AfficheurMessageAvecDelaiParDefaut(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre,
                                        Byte ABoutons, bool) {
  auto Boite = CreerBoiteMessage(AMessage, ATitre, AGenre, ABoutons);
  if (ADelai > 0) Boite->SetDelai(ADelai);
  Boite->ShowModal();  // journalled and answered at once: nobody waits for the delay
}

}  // namespace qv
