// The management window of the server's messaging profiles: the list of their names sorted
// without regard to case, a creation line, and the frame of the selected profile's server part.
// Nothing reaches the server before "Valider": then the deletions, the creations and the
// modifications are sent, and the failures counted and shown.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/screens/FicheParametresInternetQt.h"

namespace qv {

QV_RESOURCESTRING(SCaptionGestionProfils, u"Gestion des profils de messagerie")
QV_RESOURCESTRING(SNouveauProfilMessagerie, u"Nouveau profil de messagerie")
QV_RESOURCESTRING(SSelectionnerProfil, u"Sélectionner un profil de messagerie dans la liste")
QV_RESOURCESTRING(SProfilExisteDeja, u"Un profil de messagerie existe déjà avec ce nom")
QV_RESOURCESTRING(SEchecsProfils, u"%d échec(s)")

enum TypeStatutModificationProfil : Byte { SMP_NonModifie, SMP_Cree, SMP_Modifie };

struct TypeAffProfilMessagerie {
  TypeProfilMessagerie Profil;
  TypeStatutModificationProfil Statut = SMP_NonModifie;
};

class TFicheGestionProfilsMessagerie : public TFicheModale {
 public:
  explicit TFicheGestionProfilsMessagerie(const TArrayProfilMessagerie& AProfils, QWidget* AParent = nullptr);

  // The rows in the list's order (by name).
  const std::vector<TypeAffProfilMessagerie>& Lignes() const { return FLignes; }
  const std::vector<String>& ASupprimer() const { return FASupprimer; }
  // -1 when none is selected.
  Integer Selection() const { return FSelection; }
  void Selectionner(Integer ARang);
  // False (after the message) when the name is already in the table.
  bool Creer(const String& ANom);
  bool Renommer(Integer ARang, const String& ANom);
  void Supprimer(Integer ARang);
  // "Valider": the frame's values kept, the window closed with OK.
  void Valider();
  // Sends the changes; the failures' messages.
  std::vector<String> Appliquer(IServiceProfilsMessagerie& AService) const;

  QListWidget* Liste;
  QLineEdit* EditNouveauProfil;
  QLabel* TitrePanneau;
  TFrameParametresMessagerieQt* Frame;
  TQVbsSkinButton *BtnSupprimer, *BtnAnnuler, *BtnValider;

 private:
  void RemplirListe();
  Integer Rang(const String& ANom, Integer AExclu) const;
  // The frame's values into the selected row when they differ.
  void ConserverFrame();
  std::vector<TypeAffProfilMessagerie> FLignes;
  std::vector<String> FASupprimer;
  Integer FSelection = -1;
  TFrameParametresMessagerie FModeleFrame;
};

// Opened from the window's menu: the server's profiles, edited, then sent (nothing without the store).
void AfficherGestionProfilsMessagerie();

}  // namespace qv
