// The pupils' orientation's rules: the whole changes keeping the stored ident, and the carry-over
// of a stage's entries onto another stage, rank by rank.
#include "school/services/assessment/ServicesOrientationEleve.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_CommentaireOrientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

// ---- Entries

void TServiceOrientationEleve::Modifier(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve) {
  ModifierSurModeleGardantIdent(FTable, ANumeroOrientationEleve, AOrientationEleve);
}

// Each pupil in a level of its own: the k-th entry of stage 1 (in rank order) is copied onto the
// entry of stage 2 and rank k, created when missing; the stage-2 entries of higher ranks and the
// stage-1 entries stay. A pupil that fails leaves none of his entries changed. No pupil counts a
// success.
TRef<IResultat> TServiceOrientationEleve::ReporterOrientationTableauElevesDeType1VersType2(
    const TCardinalDynArray& ATableauEleves, TypeGenreOrientation AType1, TypeGenreOrientation AType2,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Modification, ATableauEleves, AOption,
      [&](Cardinal P) {
        TCardinalDynArray Sources;
        for (const Cardinal N : FTable->OrientationsDEleve(P))
          if (FTable->Lire(N).GenreOrientation == AType1) Sources.push_back(N);
        Cardinal K = 1;
        for (const Cardinal S : Sources) {
          Cardinal Cible = FTable->GetNumeroParEleveGenreEtOrdre(P, AType2, K);
          if (Cible == 0) {
            TypeOrientationEleve Vide;
            FTable->InitialiserContenu(Vide);
            Vide.NumeroEleve = P;
            Vide.GenreOrientation = AType2;
            Vide.Ordre = K;
            CreerSurModele(Vide, Cible);
          }
          const TypeOrientationEleve Source = FTable->Lire(S);
          TypeOrientationEleve R = FTable->Lire(Cible);
          R.NumeroOrientation = Source.NumeroOrientation;
          R.NumeroSpecialite = Source.NumeroSpecialite;
          R.NumeroEtablissement = Source.NumeroEtablissement;
          R.NumeroOption = Source.NumeroOption;
          R.Commentaire = Source.Commentaire;
          R.NumeroZone = Source.NumeroZone;
          R.AvisConseil = Source.AvisConseil;
          R.OrigineSaisie = Source.OrigineSaisie;
          R.AvisDetaille = Source.AvisDetaille;
          Modifier(Cible, R);
          ++K;
        }
      },
      false);
}

// ---- Statistics models, comments

// A built-in model may be rewritten whole.
void TServiceModeleOrientation::Modifier(Cardinal ANumeroModeleOrientation, const TypeModeleOrientation& AModeleOrientation) {
  ModifierSurModeleGardantIdent(FTable, ANumeroModeleOrientation, AModeleOrientation);
}

void TServiceCommentaireOrientation::ModifierSurModele(Cardinal ANumeroCommentaireOrientation,
                                                       const TypeCommentaireOrientation& ACommentaireOrientation) {
  ModifierSurModeleGardantIdent(FTable, ANumeroCommentaireOrientation, ACommentaireOrientation);
}

QV_SERVICE_LOCAL(TServiceOrientationEleve)
QV_SERVICE_LOCAL(TServiceModeleOrientation)
QV_SERVICE_LOCAL(TServiceCommentaireOrientation)
QV_SERVICE_LOCAL(TServiceAvisOrientation)

}  // namespace qv
