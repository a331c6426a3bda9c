// The construction and file-finding screens' display-free half: the notice shown before a
// timetable construction or recovery (its texts by kind), and the state of the file-finding
// screen after each folder change, tick or box click: which banner shows with which text, whether
// the main button acts, and which of the data boxes are usable. The rows are the dBASE import
// driver's items (imports/timetable/exchange/DBase2Veltrac.h).
#pragma once

#include <array>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/bases/ImportEnCours.h"

namespace qv {

QV_RESOURCESTRING(SBandeauBaseTrouveeComplete, u"BASE TROUVEE COMPLETE")
QV_RESOURCESTRING(SBandeauRecuperationToutes, u"Récupération de toutes les données")
QV_RESOURCESTRING(SBandeauFichierIndispensable, u"Un fichier indispensable est manquant")
QV_RESOURCESTRING(SBandeauAucuneDonnee, u"Aucune donnée sélectionnée")
QV_RESOURCESTRING(SBandeauDonneesManquantes, u"Certaines données sélectionnées sont manquantes")
QV_RESOURCESTRING(SBandeauCochezDonnees, u"Cochez les données que vous souhaitez récupérer")
QV_RESOURCESTRING(SBandeauFichiersManquants, u"Certains fichiers sélectionnés sont manquants")

// One row of the driver's table as the state needs it.
struct TLigneFichierOuDonneeKrT {
  bool EstFichier = false;
  bool Actif = false;      // a datum: chosen; a file: present
  String Nom;
  bool Manquant = false;   // a datum lacking one of its required files
  TypeDonneeImportKRT Genre = I_KRT_Tout;
};

struct TEtatFicheBasesKrT {
  bool BandeauPartiel = false;
  String TextePartiel;
  bool BandeauComplet = false;
  String TexteComplet;
  bool BoutonActif = false;
};

// The state after a change, from the state shown before (its banners' texts are kept where the
// screen keeps them) for kind AGenre (GenreImportEnCours), the rows in the table's order, the files
// found by the last search and the data chosen. Nothing for kinds 0, 1, 4, 11 and 12.
TEtatFicheBasesKrT EtatFicheBasesKrT(Byte AGenre, const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                     Cardinal AFichiersTrouves, const TypeSetDonneeImportKRT& ASelection,
                                     TEtatFicheBasesKrT AAvant);
// The banners' texts when the screen opens.
TEtatFicheBasesKrT EtatInitialFicheBasesKrT(Byte AGenre);

// The six data boxes (timetable, new teachers, teachers' update, new pupils, pupils' update,
// class councils): each usable unless its kind has rows none of which is ticked. All usable when
// no file was found.
std::array<bool, 6> BoitesUtilisablesFicheBasesKrT(const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                                    Cardinal AFichiersTrouves);

// The driver's table as the screen's rows.
std::vector<TLigneFichierOuDonneeKrT> LignesFichiersOuDonneesKrT();

// The notice shown before a construction (kinds 2, 3) or a recovery (5, 6): caption and four
// messages, the second hidden when empty.
struct TTextesMessageConstruireBaseKrT {
  String Caption;
  std::array<String, 4> Messages;
};
TTextesMessageConstruireBaseKrT TextesMessageConstruireBaseKrT(Byte AGenre);

// The screen's caption, its main button's caption and the name of the per-user value that
// remembers the kind's folder (empty for none).
String CaptionFicheBasesKrT(Byte AGenre);
String BoutonFicheBasesKrT(Byte AGenre);
String ValeurDossierFicheBasesKrT(Byte AGenre);

}  // namespace qv
