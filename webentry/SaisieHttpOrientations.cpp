/*
 * Applies a pupil's wishes in two passes over the request. The first turns each element into a
 * TVoeu with its numbers checked; the second finds the stored row by pupil, kind and rank, then
 * deletes, creates or rewrites it. The pupil is checked before either pass begins.
 */
#include "webentry/SaisieHttpOrientations.h"

#include <vector>

#include "school/services/assessment/AppelsGardesOrientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpOrientations::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  VerifierEleveDuMembre(P, Eleve);
  // Every wish read before anything is written: a hostile one refuses the whole request.
  struct TVoeu {
    TypeGenreOrientation Genre;
    Cardinal Ordre, Orientation, Specialite, Option;
    String Commentaire;
  };
  std::vector<TVoeu> Voeux;
  for (const TNoeudXml& O : ElementsVerifies(Racine, u"OrientationEleve")) {
    TVoeu V{};
    U.GetGenreEnum(V.Genre, O, u"");
    V.Orientation = NumeroVerifie(*FXmlDonnee->FOrientation, O, u"Orientation");
    V.Specialite = NumeroVerifie(*FXmlDonnee->FSpecialite, O, u"Specialite");
    V.Option = NumeroVerifie(*FXmlDonnee->FOption, O, u"Option");
    U.GetString(V.Commentaire, O, u"Commentaire");
    CardinalVerifie(V.Ordre, O, u"Ordre", 0xFFFFFFFFu);
    Voeux.push_back(std::move(V));
  }
  auto& Table = *FBaseXi->Table<TXiOrientationEleve>();
  for (const TVoeu& V : Voeux) {
    Cardinal Voeu = Table.GetNumeroParEleveGenreEtOrdre(Eleve, V.Genre, V.Ordre);
    // Specialite and Option do not count here: a wish with Option 12 but no orientation and no
    // comment is a deletion.
    if (V.Orientation == 0 && V.Commentaire.empty()) {
      if (Voeu != 0) SupprimerOrientationEleve(Voeu);
      continue;
    }
    if (Voeu == 0) {
      if (!CreerOrientationEleve(Eleve, V.Genre, V.Ordre, OSO_Internet)) continue;
      // The creation hands back no number, so it is taken from the table's current record; nothing
      // may move that record in between.
      Voeu = Table.Courant().NumeroArticleCourant();
    }
    TypeOrientationEleve R{};
    // The whole record is read first so that the fields not set below go back unchanged.
    if (!Table.LireSiExiste(Voeu, R)) continue;
    R.NumeroOrientation = V.Orientation;
    R.NumeroSpecialite = V.Specialite;
    R.NumeroOption = V.Option;
    R.AvisConseil = AVO_Aucun;
    R.Commentaire = V.Commentaire;
    ModifierOrientationEleve(Voeu, R);
  }
}

}  // namespace qv
